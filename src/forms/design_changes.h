#pragma once
// Whether the design has changed since it was last saved or loaded (or since start-up),
// so that File, Exit and Load Data do not throw away typed work unasked: the design's
// revision against the one last saved or loaded. Undo back to that design makes it
// unchanged again. The settings of the data file (check marks, video mode, plot options)
// are not the design; Save Configuration keeps those.
//
//   if (!may_discard_design(pinaxel)) return;   // asked, and the user said No

namespace pinaxel::forms {

class program;

inline constexpr const char* discard_question = "The design has changed. Exit without saving?";

// True when the design may go: it has not changed, or the user answered Yes to
// "The design has changed. Exit without saving?" (No is the default answer).
bool may_discard_design(program& p);

}  // namespace pinaxel::forms

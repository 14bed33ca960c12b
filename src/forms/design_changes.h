#pragma once
// Whether the design has changed since it was last saved or loaded (or since start-up),
// so that File, Exit and Load Data do not throw away typed work unasked: the design's
// revision against the one last saved or loaded. Undo back to that design makes it
// unchanged again. The settings of the data file (check marks, video mode, plot options)
// are not the design; Save Configuration keeps those.
//
//   if (!may_discard_design(pinaxel, exit_question)) return;   // asked, and the user said No

#include <string>
#include <string_view>

namespace pinaxel::forms {

class program;

inline constexpr const char* exit_question = "The design has changed. Exit without saving?";
// "The design has changed. Load gear.dat and lose the changes?"
std::string load_question(std::string_view name);

// True when the design may go: it has not changed, or the user answered Yes to the
// question (No is the default answer).
bool may_discard_design(program& p, std::string_view question);

}  // namespace pinaxel::forms

#pragma once
// Whether the design on the forms has changed since it was last saved or loaded (or since
// start-up), so that File, Exit and Load Data do not throw away typed work unasked.
//
// "Changed" means that Save Data would now write another design than the one kept: the
// field texts, the records and tooth forms, the wire lists with their selected lines and
// the mould allowances. The other settings of the data file (check marks, video mode,
// plot options) are not the design; Save Configuration keeps those.
//
//   if (!may_discard_design(pinaxel, exit_question)) return;   // asked, and the user said No

#include <string>
#include <string_view>

namespace pinaxel::forms {

class program;

inline constexpr const char* exit_question = "The design has changed. Exit without saving?";
// "The design has changed. Load gear.dat and lose the changes?"
std::string load_question(std::string_view name);

class design_changes {
public:
    // The design as the forms hold it now is the unchanged one (after start-up, a save, a
    // load).
    void mark_unchanged(const program& p);
    bool changed(const program& p) const;

private:
    std::string kept_;  // the design as it would be saved, settings left out
};

// True when the design may go: it has not changed, or the user answered Yes to the
// question (No is the default answer).
bool may_discard_design(program& p, std::string_view question);

}  // namespace pinaxel::forms

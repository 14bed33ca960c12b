/*
 * Lets an unchanged design go silently; the question is put only when the design has changed.
 */
#include "forms/design_changes.h"

#include "forms/program.h"

namespace pinaxel::forms {

std::string load_question(std::string_view name) {
    return "The design has changed. Load " + std::string(name) + " and lose the changes?";
}

bool may_discard_design(program& p, std::string_view question) {
    return !p.state.design.changed() || p.io.ask_yes_no(question);
}

}  // namespace pinaxel::forms

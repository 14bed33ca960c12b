#include "forms/design_changes.h"

#include "forms/program.h"

namespace pinaxel::forms {

bool may_discard_design(program& p) {
    return !p.state.design.changed() || p.io.ask_yes_no(discard_question);
}

}  // namespace pinaxel::forms

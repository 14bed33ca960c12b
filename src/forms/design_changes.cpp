#include "forms/design_changes.h"

#include <new>

#include "forms/design_link.h"
#include "forms/program.h"
#include "platform/run_time_error.h"

namespace pinaxel::forms {

namespace {

// The data file text of the design alone: every setting but the allowances at its start
// value. Empty when the design cannot be written (a value that is not finite), which
// never matches a kept design, so such a design counts as changed.
std::string design_text(const program& p) {
    data_file design = capture_design(p);
    configuration settings;
    settings.cavity_expansion = design.settings.cavity_expansion;
    settings.electrode_overburn = design.settings.electrode_overburn;
    design.settings = settings;
    try {
        return data_file_text(design);
    } catch (const run_time_error&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace

void design_changes::mark_unchanged(const program& p) { kept_ = design_text(p); }

bool design_changes::changed(const program& p) const {
    const std::string now = design_text(p);
    return now.empty() || now != kept_;
}

std::string load_question(std::string_view name) {
    return "The design has changed. Load " + std::string(name) + " and lose the changes?";
}

bool may_discard_design(program& p, std::string_view question) {
    return !p.changes.changed(p) || p.io.ask_yes_no(question);
}

}  // namespace pinaxel::forms

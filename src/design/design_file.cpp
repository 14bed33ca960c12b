#include "design/design_file.h"

#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel::design {

data_file design_data_file(const design_model& d, const configuration& settings) {
    const design_state& s = d.state();
    data_file file;
    file.settings = settings;
    file.settings.cavity_expansion = d.gears().cavity_expansion;
    file.settings.electrode_overburn = d.gears().electrode_overburn;
    file.field_texts = s.texts;
    for (int k = 0; k < gear_count; ++k) {
        const std::size_t g = std::size_t(k);
        file.records[g] = d.record(k);
        file.increment[g] = stored_increment(d.record(k));
        file.generated[g] = s.generated[g];
        if (s.generated[g]) file.forms[g] = d.gears().forms[g];
        file.wire_listed[g] = s.wire_listed[g];
        if (s.wire_listed[g]) file.wire_lists[g] = s.wire_lists[g];
    }
    return file;
}

namespace {

// The text an allowance box shows for a value read; the value stays as read, so that the
// design saves the file it was loaded from. A value no text can show keeps the box's text.
void show_allowance(std::string& text, double& value, double read) {
    value = read;
    try {
        text = format_display(read);
    } catch (const run_time_error&) {
    }
}

}  // namespace

void load_design(design_model& d, const data_file& file) {
    design_state next;
    next.expansion_text = d.state().expansion_text;
    next.overburn_text = d.state().overburn_text;
    next.cavity_expansion = d.gears().cavity_expansion;
    next.electrode_overburn = d.gears().electrode_overburn;
    show_allowance(next.expansion_text, next.cavity_expansion, file.settings.cavity_expansion);
    show_allowance(next.overburn_text, next.electrode_overburn, file.settings.electrode_overburn);
    next.texts = file.field_texts;
    next.records = file.records;
    next.generated = file.generated;
    for (int k = 0; k < gear_count; ++k) {
        const std::size_t g = std::size_t(k);
        // A list only goes with a generated gear.
        next.wire_listed[g] = file.wire_listed[g];
        if (file.wire_listed[g]) next.wire_lists[g] = file.wire_lists[g];
    }
    d.replace(next, file.forms);
}

}  // namespace pinaxel::design

#include "forms/design_link.h"

#include <memory>

#include "forms/program.h"
#include "persistence/data_file_commands.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "platform/screen_named_files.h"
#include "toolkit/hourglass.h"

namespace pinaxel::forms {

namespace {

using box_array = toolkit::control_array<toolkit::check_box>;

// The line-option boxes of one kind, in the order of the configuration block.
std::array<const box_array*, line_option_count> line_boxes(const line_options_form& f) {
    return {&f.Chktcl, &f.Chkscl, &f.Chkpcir, &f.Chkodcir, &f.Chkrdcir, &f.Chkbcir};
}

// The data file's field f (after the pressure angle, field 0) is the form's text box
// text_fields[f - 1].
static_assert(gear_data_form::text_fields.size() == field_text_count - 1);

void put_lines(gear_data_form& g, int k, const wire_list_section& list) {
    toolkit::list_box& box = g.wire_lists(k);
    for (const std::string& line : list.lines) box.add_item(line);
    box.set_list_index(list.selected);
}

}  // namespace

configuration current_configuration(const program& p) {
    configuration c = p.main_form.current_configuration();
    c.increment = p.increment_options.increment_text();
    c.output_resolution = p.file_plot.increment_text.text();
    const auto boxes = line_boxes(p.line_options);
    for (int kind = 0; kind < line_option_count; ++kind) {
        for (int k = 0; k < gear_count; ++k)
            c.line_options[kind][k] = static_cast<std::int16_t>((*boxes[kind])(k).value());
    }
    return c;
}

void apply_configuration(program& p, const configuration& c) {
    p.main_form.apply_configuration(c);
    p.increment_options.set_increment_text(c.increment);
    p.file_plot.increment_text.set_text(c.output_resolution);
    const auto boxes = line_boxes(p.line_options);
    for (int kind = 0; kind < line_option_count; ++kind) {
        for (int k = 0; k < gear_count; ++k) (*boxes[kind])(k).set_value(c.line_options[kind][k]);
    }
}

data_file capture_design(const program& p) {
    const gear_data_form& g = p.gear_data;
    data_file d;
    d.settings = current_configuration(p);
    for (int k = 0; k < gear_count; ++k) {
        d.field_texts[field::pressure_angle][k] = g.pressure_angle_boxes(k).text();
        for (int f = 1; f < field_text_count; ++f)
            d.field_texts[f][k] = (g.*gear_data_form::text_fields[f - 1].boxes)(k).text();
        const gear_record& r = p.state.gears.records[k];
        d.records[k] = r;
        d.increment[k] = stored_increment(r);
        d.generated[k] = g.store.generated(k);
        if (d.generated[k]) d.forms[k] = p.state.gears.forms[k];
        d.wire_listed[k] = g.store.wire_list_present(k);
        if (d.wire_listed[k]) d.wire_lists[k] = {g.store.wire_lines(k), g.store.selected_line(k)};
    }
    return d;
}

void apply_design(program& p, const data_file& d) {
    gear_data_form& g = p.gear_data;
    // Every list emptied and every gear voided: a box given the text it already shows
    // sees no edit.
    for (int k = 0; k < gear_count; ++k) {
        g.store.unloadwire(k);
        g.wire_lists(k).clear();  // a hidden list may still hold the lines of a failed listing
    }

    apply_configuration(p, d.settings);
    if (const auto mode = graphics::screen_mode_from_number(d.settings.vidmode);
        mode && *mode <= p.state.bestmode)
        p.main_form.setvideo(*mode);
    g.overburn_text.set_text(format_display(d.settings.electrode_overburn));
    g.expansion_text.set_text(format_display(d.settings.cavity_expansion));

    // In file order, each an edit of its field: the value it reads as, the gear voided.
    for (int k = 0; k < gear_count; ++k)
        g.pressure_angle_boxes(k).set_text(d.field_texts[field::pressure_angle][k]);
    for (int f = 1; f < field_text_count; ++f) {
        for (int k = 0; k < gear_count; ++k)
            (g.*gear_data_form::text_fields[f - 1].boxes)(k).set_text(d.field_texts[f][k]);
    }

    for (int k = 0; k < gear_count; ++k) {
        p.state.gears.records[k] = d.records[k];
        if (d.generated[k]) {
            p.state.gears.forms[k] = d.forms[k];
            g.store.set_generated(k);
        }
        g.store.show_list(k, d.wire_listed[k]);
        if (d.wire_listed[k]) put_lines(g, k, d.wire_lists[k]);
        g.wire_lists(k).set_enabled(true);
    }
}

void bind_design_files(program& p, file_system& files) {
    p.main_form.use_files(files);
    // The name in the file name form is typed text; the file system gets it in UTF-8.
    auto typed = std::make_shared<screen_named_files>(files);
    p.file_names.savedata = [&p, typed](const std::string& name) {
        bool saved = false;
        {
            toolkit::hourglass busy(p.app);
            saved = savedata(*typed, name, capture_design(p), p.io);
        }
        if (saved) {
            p.changes.mark_unchanged(p);
            p.file_names.hide();
            p.gear_data.show_design_name(name);
            p.gear_data.status.show("Saved " + name);
        } else {
            p.file_names.name_text.set_focus();
        }
    };
    p.file_names.loaddata = [&p, typed](const std::string& name) {
        std::optional<data_file> design;
        {
            toolkit::hourglass busy(p.app);
            design = loaddata(*typed, name, p.io);
        }
        // Asked once the file is known to be good, before it replaces the design.
        if (!design || !may_discard_design(p, load_question(name))) {
            p.file_names.name_text.set_focus();
            return;
        }
        p.file_names.hide();
        {
            toolkit::hourglass busy(p.app);
            apply_design(p, *design);
            p.changes.mark_unchanged(p);
        }
        p.gear_data.show_design_name(name);
        p.gear_data.status.show("Loaded " + name);
        const std::string replaced =
            replaced_settings_message(name, design->replaced,
                                      graphics::screen_mode_number(p.state.vidmode));
        if (!replaced.empty()) p.io.message(replaced);
    };
    p.main_form.exit_allowed = [&p] { return may_discard_design(p, exit_question); };
    p.main_form.mnusavcfg.click = [&p, &files] {
        try {
            savecfg(files, current_configuration(p));
            p.gear_data.status.show(std::string("Saved ") + configuration_file_name);
        } catch (const run_time_error& e) {
            p.io.message(error_message(e.number()));
        }
    };
}

}  // namespace pinaxel::forms

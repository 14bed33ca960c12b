/*
 * Copies settings between the program's forms and a configuration or data file, and installs the
 * handlers that save and load. Saving gathers the forms' settings and the design into one value
 * and writes it; loading reads a whole file first, asks about a changed design, then replaces
 * settings and design. Both end by marking the design saved, which is what the later discard
 * question is measured against. The handlers keep references to the program and the file system,
 * so both must outlive them.
 */
#include "forms/design_link.h"

#include <memory>

#include "design/design_file.h"
#include "forms/program.h"
#include "persistence/data_file_commands.h"
#include "platform/run_time_error.h"
#include "platform/screen_named_files.h"
#include "toolkit/hourglass.h"

namespace pinaxel::forms {

namespace {

using box_array = toolkit::control_array<toolkit::check_box>;

// The line-option boxes of one kind, in the order of the configuration block.
std::array<const box_array*, line_option_count> line_boxes(const line_options_form& f) {
    // The position here is the first index of line_options, so reordering the list would swap
    // kinds when settings are read or written.
    return {&f.tooth_centre_boxes,   &f.space_centre_boxes, &f.pitch_circle_boxes,
            &f.outside_circle_boxes, &f.root_circle_boxes,  &f.base_circle_boxes};
}

}  // namespace

configuration current_configuration(const program& p) {
    // The main window supplies the base; the dialogs then overwrite the settings they hold.
    configuration c = p.main_form.current_configuration();
    c.increment = p.increment_options.increment_text();
    c.output_resolution = p.file_plot.resolution_text.text();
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
    p.file_plot.resolution_text.set_text(c.output_resolution);
    const auto boxes = line_boxes(p.line_options);
    for (int kind = 0; kind < line_option_count; ++kind) {
        for (int k = 0; k < gear_count; ++k) (*boxes[kind])(k).set_value(c.line_options[kind][k]);
    }
}

data_file saved_design(const program& p) {
    return design::design_data_file(p.state.design, current_configuration(p));
}

void load_saved_design(program& p, const data_file& d) {
    apply_configuration(p, d.settings);
    // An unknown mode number gives no mode and one above bestmode is refused; either way the
    // current video mode stays.
    if (const auto mode = graphics::screen_mode_from_number(d.settings.vidmode);
        mode && *mode <= p.state.bestmode)
        p.main_form.setvideo(*mode);
    design::load_design(p.state.design, d);
}

void bind_design_files(program& p, file_system& files) {
    p.main_form.use_files(files);
    // The name in the file name form is typed text; the file system gets it in UTF-8.
    auto typed = std::make_shared<screen_named_files>(files);
    p.file_names.savedata = [&p, typed](const std::string& name) {
        bool saved = false;
        {
            toolkit::hourglass busy(p.app);
            saved = savedata(*typed, name, saved_design(p), p.io);
        }
        if (saved) {
            p.state.design.mark_saved();
            p.file_names.hide();
            p.gear_data.show_design_name(name);
            p.gear_data.status.show("Saved " + name);
        } else {
            p.file_names.name_text.set_focus();
        }
    };
    p.file_names.loaddata = [&p, typed](const std::string& name) {
        // The file is held here apart from the design, so a failed read or a No changes nothing.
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
            load_saved_design(p, *design);
            // Must follow the load: marking earlier would leave the loaded design counted as
            // changed.
            p.state.design.mark_saved();
        }
        p.gear_data.show_design_name(name);
        p.gear_data.status.show("Loaded " + name);
        // Built after the load, so the mode number passed is the one now in force, not merely the
        // one read.
        const std::string replaced =
            replaced_settings_message(name, design->replaced,
                                      graphics::screen_mode_number(p.state.vidmode));
        if (!replaced.empty()) p.io.message(replaced);
    };
    p.main_form.exit_allowed = [&p] { return may_discard_design(p, exit_question); };
    p.main_form.save_configuration_item.click = [&p, &files] {
        try {
            // A run_time_error from savecfg skips the status line and becomes a message.
            savecfg(files, current_configuration(p));
            p.gear_data.status.show(std::string("Saved ") + configuration_file_name);
        } catch (const run_time_error& e) {
            p.io.message(error_message(e.number()));
        }
    };
}

}  // namespace pinaxel::forms

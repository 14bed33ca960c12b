#include "app/batch_design_file.h"

#include <ostream>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/stream_interaction.h"
#include "generation/generate_gear.h"
#include "persistence/data_file_commands.h"
#include "platform/cp437.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "design/wire_line.h"

namespace pinaxel {

namespace {

// The options that type or compute a gear; a loaded design brings its own (a wire list
// is computed for it from its stored record).
constexpr const char* typed_options[] = {
    "--teeth",
    "--diametral-pitch",
    "--pressure-angle",
    "--pitch-diameter",
    "--outside-diameter",
    "--root-diameter",
    "--fillet-radius",
    "--nctt",
    "--increment",
    "--calculate-values",
    "--max-fillet",
    "--sharp-tooth",
    "--mold",
    "--cavity-expansion",
    "--electrode-overburn",
};

// The record values behind pitch_diameter_text .. nctt_text, in field order.
constexpr double gear_record::*diameter_fields[] = {
    &gear_record::pitch_diameter, &gear_record::outside_diameter,
    &gear_record::root_diameter,  &gear_record::fillet_radius,
    &gear_record::nctt,
};

// The text a command leaves in a field it wrote: the display text of the value; a field
// nothing wrote stays empty.
std::string written_text(double v) { return v == 0 ? std::string() : format_display(v); }

// Wire List on a loaded gear, as the program runs it after File, Load Data: the list made
// from the stored record at the increment the gear was generated with, in place of a
// stored list. A list that cannot be made leaves the gear without one.
bool list_loaded_wires(data_file& d, int gear, interaction& io) {
    generation_context ctx;
    wire_table table;
    d.wire_listed[gear] = generate_wire_list(d.records[gear], ctx, table, io);
    d.wire_lists[gear] = {d.wire_listed[gear] ? wire_list_lines(table) : std::vector<std::string>{},
                          -1};
    return d.wire_listed[gear];
}

}  // namespace

void add_design_file_options(CLI::App& app, batch_request& q) {
    app.add_option("--save", q.save_file,
                   "after the run, write the whole gear set as a data file (replacing the file)");
    CLI::Option* load = app.add_option(
        "--load", q.load_file,
        "start from a saved data file, not typed values, and report its gear as saved");
    CLI::Option* teeth = app.get_option("--teeth");
    teeth->required(false);
    // Checked here rather than declared as exclusions, which --help would list on every
    // option and in one line of all sixteen at --load.
    app.parse_complete_callback([&app, teeth, load] {
        if (load->count() == 0 && teeth->count() == 0) throw CLI::RequiredError(teeth->get_name());
        if (load->count() == 0) return;
        for (const char* name : typed_options) {
            const CLI::Option* typed = app.get_option_no_throw(name);
            if (typed && typed->count() > 0)
                throw CLI::ExcludesError(load->get_name(), typed->get_name());
        }
    });
}

data_file batch_design(const batch_request& q, const gear_set& set, bool generated,
                       const std::vector<std::string>* wire_lines) {
    const int gear = q.gear - 1;
    const int typed = q.typed_gear();
    data_file d;
    // A program started without a configuration on a display with every mode: VGA.
    d.settings.vidmode = graphics::screen_mode_number(graphics::screen_mode::vga);
    d.settings.plot_colour = default_plot_colours;
    d.settings.increment = q.increment;
    d.settings.cavity_expansion = set.cavity_expansion;
    d.settings.electrode_overburn = set.electrode_overburn;

    for (int k = 0; k < gear_count; ++k) {
        const gear_record& r = set.records[k];
        auto& texts = d.field_texts;
        if (k == typed) {
            texts[field::pressure_angle][k] = q.pressure_angle;
            texts[field::diametral_pitch][k] = q.diametral_pitch;
            texts[field::tooth_count][k] = q.tooth_count;
        } else if (q.mold) {
            // Mold copies Gear 1's pressure-angle text and writes the rest as numbers.
            texts[field::pressure_angle][k] = q.pressure_angle;
            texts[field::diametral_pitch][k] = written_text(r.diametral_pitch);
            texts[field::tooth_count][k] = written_text(r.tooth_count);
        }
        const std::optional<std::string>* typed_texts[] = {
            &q.pitch_diameter, &q.outside_diameter, &q.root_diameter, &q.fillet_radius, &q.nctt};
        for (int i = 0; i < 5; ++i) {
            const double v = r.*diameter_fields[i];
            const std::optional<std::string>& text = *typed_texts[i];
            // A typed text stays unless a command wrote the field afterwards (Max. Fillet,
            // the truncation of a pointed tooth).
            texts[field::pitch_diameter + i][k] =
                k == typed && text && text_to_number(*text) == v ? *text : written_text(v);
        }
        d.records[k] = r;
        d.records[k].plot_colour = d.settings.plot_colour[k];
        d.increment[k] = stored_increment(r);
    }
    d.generated[gear] = generated;
    if (generated) d.forms[gear] = set.forms[gear];
    if (wire_lines) {
        d.wire_listed[gear] = true;
        d.wire_lists[gear].lines = *wire_lines;
    }
    return d;
}

bool save_batch_design(const std::string& name, const data_file& design, std::ostream& messages) {
    try {
        write_data_file(local_files(), name, design);
        return true;
    } catch (const run_time_error& e) {
        messages << error_message(e.number()) << '\n';
        return false;
    }
}

batch_outcome run_loaded_design(const batch_request& q, std::ostream& messages) {
    const int gear = q.gear - 1;
    batch_outcome out;
    const load_outcome loaded = load_data_file(local_files(), *q.load_file);
    if (!loaded.design) {
        messages << loaded.message << '\n';
        return out;
    }
    data_file d = *loaded.design;
    out.document = batch_document();
    // Settings the reader replaced are named, a line each; the PNG uses the mode asked for.
    std::string replaced =
        replaced_settings_message(*q.load_file, d.replaced,
                                  graphics::screen_mode_number(q.png.video_mode));
    for (std::size_t at; (at = replaced.find("\r\n")) != std::string::npos;) replaced.erase(at, 1);
    if (!replaced.empty()) messages << replaced << '\n';
    out.document["gear"] = record_json(d.records[gear]);
    out.document["generated"] = d.generated[gear];
    if (d.generated[gear]) out.document["tooth_form"] = form_json(d.forms[gear]);
    out.completed = true;
    // The wire list, plot files and screen plot come from the stored record, tooth form
    // and wire lines, without generating again.
    if (d.generated[gear]) {
        stream_interaction io(messages, false);
        if (q.wire_list) out.completed = list_loaded_wires(d, gear, io);
        plot_file_reports reports;
        if (!write_plot_files(q.plot_files, d.records[gear], d.forms[gear], io, local_files(),
                              &reports))
            out.completed = false;
        add_outline_json(out.document, reports);
        gear_set set;
        set.records = d.records;
        set.forms = d.forms;
        if (out.completed)
            out.completed = write_batch_png(q.png, set, gear, d.wire_lists[gear].lines,
                                            d.settings.increment, io);
    } else if (q.wire_list || q.plot_files.dxf || q.plot_files.svg || q.plot_files.tool_path ||
               q.png.file) {
        messages << "Gear " << q.gear << " is not generated in " << *q.load_file << '\n';
        out.completed = false;
    }
    if (d.wire_listed[gear]) {
        // The data file holds its texts in code page 437 (the PC's, where 0xF8 is the degree
        // sign); the document is UTF-8.
        nlohmann::ordered_json lines = nlohmann::ordered_json::array();
        for (const std::string& line : d.wire_lists[gear].lines)
            lines.push_back(cp437_text_to_utf8(line));
        out.document["wire_list"] = std::move(lines);
    }
    if (q.save_file && !save_batch_design(*q.save_file, d, messages)) out.completed = false;
    return out;
}

}  // namespace pinaxel

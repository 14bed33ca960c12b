#include "app/batch_design_file.h"

#include <ostream>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/stream_interaction.h"
#include "design/design_commands.h"
#include "design/design_file.h"
#include "persistence/data_file_commands.h"
#include "platform/cp437.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// The options that type or compute a gear; a loaded design brings its own (a wire list
// is computed for it from its stored record).
constexpr const char* typed_options[] = {
    "--teeth",
    "--diametral-pitch",
    "--module",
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
    const data_file& file = *loaded.design;
    design::design_model design;
    design::load_design(design, file);
    out.document = batch_document();
    // Settings the reader replaced are named, a line each; the PNG uses the mode asked for.
    std::string replaced =
        replaced_settings_message(*q.load_file, file.replaced,
                                  graphics::screen_mode_number(q.png.video_mode));
    for (std::size_t at; (at = replaced.find("\r\n")) != std::string::npos;) replaced.erase(at, 1);
    if (!replaced.empty()) messages << replaced << '\n';
    out.document["gear"] = record_json(design.record(gear));
    out.document["generated"] = design.generated(gear);
    if (design.generated(gear))
        out.document["tooth_form"] = form_json(design.gears().forms[std::size_t(gear)]);
    out.completed = true;
    // The wire list, plot files and screen plot come from the stored record, tooth form
    // and wire lines, without generating again; Wire List makes the list anew from the
    // stored record at the increment the gear was generated with.
    if (design.generated(gear)) {
        stream_interaction io(messages, false);
        if (q.wire_list) out.completed = design::make_wire_list(design, gear, io);
        plot_file_reports reports;
        if (!write_plot_files(q.plot_files, design.record(gear),
                              design.gears().forms[std::size_t(gear)], io, local_files(), &reports))
            out.completed = false;
        add_outline_json(out.document, reports);
        if (out.completed)
            out.completed =
                write_batch_png(q.png, design.gears(), gear, design.wire_list(gear).lines,
                                file.settings.increment, io);
    } else if (q.wire_list || q.plot_files.dxf || q.plot_files.svg || q.plot_files.tool_path ||
               q.png.file) {
        messages << "Gear " << q.gear << " is not generated in " << *q.load_file << '\n';
        out.completed = false;
    }
    if (q.inspection.requested()) {
        stream_interaction io(messages, false);
        if (!add_inspection(out.document, q.inspection, design.gears(), gear,
                            design.generated(gear), false, nullptr, io))
            out.completed = false;
    }
    if (design.wire_listed(gear)) {
        // The data file holds its texts in code page 437 (the PC's, where 0xF8 is the degree
        // sign); the document is UTF-8.
        nlohmann::ordered_json lines = nlohmann::ordered_json::array();
        for (const std::string& line : design.wire_list(gear).lines)
            lines.push_back(cp437_text_to_utf8(line));
        out.document["wire_list"] = std::move(lines);
    }
    if (q.save_file &&
        !save_batch_design(*q.save_file, design::design_data_file(design, file.settings), messages))
        out.completed = false;
    return out;
}

}  // namespace pinaxel

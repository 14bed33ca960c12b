/*
 * Turns typed gear texts into a generated gear and a JSON document that describes it, writing plot
 * files, a picture and a saved design on request. run_batch owns one design model and one message
 * stream: type_gear fills the model, the generation works on it, and the later steps read their
 * results from it. Failure is mostly detected by the stream's message count, so a step that speaks
 * counts as failed where that count is compared. Typing must come before generation, and
 * generation before the plots. The outcome's completed flag drops to false when a later step
 * fails, while the document keeps what was already gathered.
 */
#include "app/batch_run.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/batch_design_file.h"
#include "app/likely_fault.h"
#include "app/silent_end.h"
#include "app/stream_interaction.h"
#include "design/wire_line.h"
#include "design/design_commands.h"
#include "design/design_file.h"
#include "platform/escaped_error.h"
#include "platform/interaction.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {

nlohmann::ordered_json batch_document() { return {{"format", batch_document_format}}; }

nlohmann::ordered_json record_json(const gear_record& r) {
    return {
        {"pressure_angle", r.pressure_angle},
        {"diametral_pitch", r.diametral_pitch},
        {"tooth_count", r.tooth_count},
        {"pitch_diameter", r.pitch_diameter},
        {"outside_diameter", r.outside_diameter},
        {"root_diameter", r.root_diameter},
        {"fillet_radius", r.fillet_radius},
        {"nctt", r.nctt},
        {"tip_half_angle", r.tip_half_angle},
        {"form_base_height", r.form_base_height},
        {"fillet_top_row", r.fillet_top_row},
        {"start_roll_angle", r.start_roll_angle},
        {"increment_exponent", r.increment_exponent},
    };
}

// Each row becomes a two-number array [x, y]. Starting from an explicit array makes a form without
// rows come out as [] instead of null.
nlohmann::ordered_json form_json(const tooth_form& form) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const form_point& p : form.rows) rows.push_back({p.x, p.y});
    return rows;
}

void add_outline_json(nlohmann::ordered_json& document, const plot_file_reports& reports) {
    nlohmann::ordered_json outline = nlohmann::ordered_json::object();
    // A file without a report gets no member at all, so a reader tests for the key and not for
    // null.
    const auto put = [&](const char* file, const std::optional<outline_report>& r) {
        if (r) outline[file] = {{"pieces", r->pieces}, {"max_deviation", r->max_deviation}};
    };
    put("dxf", reports.dxf);
    put("svg", reports.svg);
    put("tool_path", reports.tool_path);
    if (!outline.empty()) document["outline"] = outline;
    if (!reports.wire) return;
    nlohmann::ordered_json passes = nlohmann::ordered_json::array();
    for (const pass_report& p : reports.wire->passes) {
        nlohmann::ordered_json left = nlohmann::ordered_json::array();
        for (const left_place& l : p.left) {
            // fmod keeps the sign of the angle, so a negative remainder is lifted by one turn:
            // -pi/2 gives -90 and is written as 270, while 5 pi/2 gives 450 and is written as 90.
            double degrees = std::fmod(l.angle * 180 / pi, 360);
            if (degrees < 0) degrees += 360;
            left.push_back({{"angle", degrees},
                            {"radius", l.radius},
                            {"curvature_radius", l.curvature_radius},
                            {"material", l.material},
                            {"corner", l.corner}});
        }
        passes.push_back({{"offset", p.offset},
                          {"pieces", p.pieces},
                          {"length", p.length},
                          {"max_deviation", p.max_deviation},
                          {"left", left}});
    }
    document["passes"] = passes;
    document["largest_clear_offset"] = reports.wire->largest_clear_offset;
}

namespace {

// The gear's typed values, each a field typed into the gear form, Calc. Values between
// the three that it starts from and the explicit values; Max. Fillet and Mold after them.
// False when a text could not be stored (its message was shown): the run stops there.
bool type_gear(design::design_model& d, const batch_request& q, stream_interaction& io) {
    const int k = q.typed_gear();
    // type_field's result is not used here; a text counts as refused when the message count moved
    // during the call.
    const auto type = [&](gear_field field, const std::string& text) {
        const int said = io.said();
        design::type_field(d, k, field, text, io);
        return io.said() == said;
    };
    // An option that was not given counts as success and leaves the field as it stands, including
    // a value that Calculate values has just put there.
    const auto type_given = [&](gear_field field, const std::optional<std::string>& text) {
        return !text || type(field, *text);
    };
    // The chain stops at the first refused text, so later fields stay untouched and one bad option
    // does not set off messages about the others.
    if (!type(gear_field::pressure_angle, q.pressure_angle) ||
        !type(gear_field::diametral_pitch, q.diametral_pitch) ||
        !type(gear_field::tooth_count, q.tooth_count))
        return false;
    if (q.calculate_values) design::calculate_values(d, k, io);
    if (!type_given(gear_field::pitch_diameter, q.pitch_diameter) ||
        !type_given(gear_field::outside_diameter, q.outside_diameter) ||
        !type_given(gear_field::root_diameter, q.root_diameter) ||
        !type_given(gear_field::fillet_radius, q.fillet_radius) ||
        !type_given(gear_field::nctt, q.nctt))
        return false;
    // Runs after the typed fillet radius is stored, so with both options given the computed radius
    // is the one that stays.
    if (q.max_fillet) design::maximum_fillet(d, k, io);
    if (!q.mold) return true;
    // Counted afresh here, so that messages from Calculate values or Max. Fillet, which do not
    // stop the run, are not taken for a failure of Mold.
    const int before_mold = io.said();
    design::type_allowance(d, allowance::cavity_expansion, q.cavity_expansion, io);
    design::type_allowance(d, allowance::electrode_overburn, q.electrode_overburn, io);
    design::mold(d, io);
    return io.said() == before_mold;  // Mold wrote nothing: Gears 2 and 3 stay empty
}

// The settings a design saved by the tool carries: those of a program started without a
// configuration on a display with every mode (VGA), with the increment of the run.
configuration batch_settings(const std::string& increment) {
    configuration c;
    c.vidmode = graphics::screen_mode_number(graphics::screen_mode::vga);
    c.plot_colour = default_plot_colours;
    c.increment = increment;
    return c;
}

}  // namespace

batch_outcome run_batch(const batch_request& q, std::ostream& messages) {
    stream_interaction io(messages, q.truncate_sharp_tooth);
    design::design_model design;
    // Options count gears from 1, the model from 0. Under Mold with gear 3, the texts go to index
    // 0 but index 2 is generated and reported.
    const int g = q.gear - 1;
    batch_outcome out;
    out.document = batch_document();
    out.document["gear"] = nullptr;  // first after the format, filled in at the end
    out.document["generated"] = false;

    // This early return skips the inspection and the design file as well; the document still shows
    // the record as far as it was filled.
    if (!type_gear(design, q, io)) {
        out.document["gear"] = record_json(design.record(g));
        return out;
    }

    // The wire list, when asked for, is made with the gear (its trace beside the sweep).
    const ucut_result generated =
        design::generate_gear(design, g, q.increment, io, false, q.wire_list);
    const gear_record& record = design.record(g);
    // The count covers the whole run, typing included. The silent-end line is therefore written
    // only if nothing was said before; after any message, likely_fault may add a line instead.
    if (!generated.completed && io.said() == 0) {
        io.message(silent_end_message(record));
    } else if (!generated.completed) {
        if (const auto fault = likely_fault(q, record)) io.message(*fault);
    }
    out.completed = generated.completed;
    out.document["generated"] = generated.completed;
    // Tested apart from completion, so a truncated diameter is reported even if the generation
    // stopped afterwards.
    if (generated.truncated) {
        out.document["truncated_outside_diameter"] = generated.truncated_outside_diameter;
    }
    if (generated.completed) {
        const tooth_form& form = design.gears().forms.at(std::size_t(g));
        out.document["tooth_form"] = form_json(form);
        if (q.wire_list) {
            // A wire list that could not be made leaves "generated" true but the run incomplete.
            // The plot files below are still written, the picture is not.
            out.completed = design.wire_listed(g);
            if (out.completed) out.document["wire_list"] = design.wire_list(g).lines;
        }
        plot_file_reports reports;
        if (!write_plot_files(q.plot_files, record, form, io, local_files(), &reports))
            out.completed = false;
        // Added even when a plot file failed, so the reports that were filled in still reach the
        // document.
        add_outline_json(out.document, reports);
        if (out.completed)
            out.completed = write_batch_png(q.png, design.gears(), g, design.wire_list(g).lines,
                                            q.increment, io);
    }
    // Also asked after a generation that stopped; the completed flag passed along tells
    // add_inspection which case it has.
    if (q.inspection.requested() && !add_inspection(out.document, q.inspection, design.gears(), g,
                                                    generated.completed, q.mold, nullptr, io))
        out.completed = false;
    // Replaces the null set at the start. The ordered document keeps a key at its first position,
    // so "gear" stays right after "format".
    out.document["gear"] = record_json(record);
    // The design is saved even when generation or an output failed, so the typed values are kept
    // for another run.
    if (q.save_file &&
        !save_batch_design(*q.save_file,
                           design::design_data_file(design, batch_settings(q.increment)), messages))
        out.completed = false;
    return out;
}

// An exception discards the document built so far, since the outcome returned from the handler is
// a fresh one.
batch_outcome run_batch_command(const batch_request& q, std::ostream& messages) {
    try {
        return q.load_file ? run_loaded_design(q, messages) : run_batch(q, messages);
    } catch (...) {
        const int number = escaped_error_number();
        messages << error_message(number) << '\n';
        return {};
    }
}

}  // namespace pinaxel

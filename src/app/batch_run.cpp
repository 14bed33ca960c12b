#include "app/batch_run.h"

#include <ostream>
#include <string>
#include <vector>

#include "app/batch_design_file.h"
#include "app/likely_fault.h"
#include "app/silent_end.h"
#include "app/stream_interaction.h"
#include "design/wire_line.h"
#include "generation/generate_all.h"
#include "geometry/gear_values.h"
#include "geometry/mold.h"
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

nlohmann::ordered_json form_json(const tooth_form& form) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const form_point& p : form.rows) rows.push_back({p.x, p.y});
    return rows;
}

void add_outline_json(nlohmann::ordered_json& document, const plot_file_reports& reports) {
    nlohmann::ordered_json outline = nlohmann::ordered_json::object();
    const auto put = [&](const char* file, const std::optional<outline_report>& r) {
        if (r) outline[file] = {{"pieces", r->pieces}, {"max_deviation", r->max_deviation}};
    };
    put("dxf", reports.dxf);
    put("svg", reports.svg);
    put("tool_path", reports.tool_path);
    if (!outline.empty()) document["outline"] = outline;
}

namespace {

// Stores the typed texts in the record as the form's change handlers do.
void type_fields(gear_record& r, const batch_request& q) {
    r.pressure_angle = text_to_number(q.pressure_angle);
    r.diametral_pitch = text_to_number(q.diametral_pitch);
    r.tooth_count = text_to_number(q.tooth_count);
}

void type_explicit_values(gear_record& r, const batch_request& q) {
    const auto put = [](double& field, const std::optional<std::string>& text) {
        if (text) field = text_to_number(*text);
    };
    put(r.pitch_diameter, q.pitch_diameter);
    put(r.outside_diameter, q.outside_diameter);
    put(r.root_diameter, q.root_diameter);
    put(r.fillet_radius, q.fillet_radius);
    put(r.nctt, q.nctt);
}

}  // namespace

batch_outcome run_batch(const batch_request& q, std::ostream& messages) {
    stream_interaction io(messages, q.truncate_sharp_tooth);
    gear_set set;
    const int g = q.gear - 1;
    const int typed = q.typed_gear();
    gear_record& typed_record = set.records.at(std::size_t(typed));
    gear_record& record = set.records.at(std::size_t(g));
    batch_outcome out;
    out.document = batch_document();
    out.document["gear"] = nullptr;  // first after the format, filled in at the end
    out.document["generated"] = false;

    try {
        type_fields(typed_record, q);
        if (q.calculate_values) {
            apply_as_displayed(set, calculate_values(typed_record, typed, q.pressure_angle, io));
        }
        type_explicit_values(typed_record, q);
        if (q.max_fillet) apply_as_displayed(set, max_fillet(typed_record, typed, io));
        if (q.mold) {
            set.cavity_expansion = text_to_number(q.cavity_expansion);
            set.electrode_overburn = text_to_number(q.electrode_overburn);
            const field_writes writes = derive_mold(set, io);
            if (writes.empty()) {  // the message was shown; Gears 2 and 3 stay empty
                out.document["gear"] = record_json(record);
                return out;
            }
            apply_as_displayed(set, writes);
        }
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        out.document["gear"] = record_json(record);
        return out;
    }

    wire_table table;
    bool listed = false;
    std::vector<std::string> lines;  // the wire list's lines, once listed
    tooth_form& form = set.forms.at(std::size_t(g));
    // The wire list, when asked for, is made with the gear (its trace beside the sweep).
    const generation_outcome outcome =
        generate_with_wire_list(record, form, q.increment, q.wire_list ? &table : nullptr, io);
    const ucut_result& generated = outcome.generated;
    if (!generated.completed && io.said() == 0) {
        io.message(silent_end_message(record));
    } else if (!generated.completed) {
        if (const auto fault = likely_fault(q, record)) io.message(*fault);
    }
    out.completed = generated.completed;
    out.document["generated"] = generated.completed;
    if (generated.truncated) {
        out.document["truncated_outside_diameter"] = generated.truncated_outside_diameter;
    }
    if (generated.completed) {
        out.document["tooth_form"] = form_json(form);
        if (q.wire_list) {
            out.completed = outcome.listed;
            if (out.completed) out.document["wire_list"] = lines = wire_list_lines(table);
            listed = out.completed;
        }
        plot_file_reports reports;
        if (!write_plot_files(q.plot_files, record, form, io, local_files(), &reports))
            out.completed = false;
        add_outline_json(out.document, reports);
        if (out.completed) out.completed = write_batch_png(q.png, set, g, lines, q.increment, io);
    }
    out.document["gear"] = record_json(record);
    if (q.save_file &&
        !save_batch_design(*q.save_file,
                           batch_design(q, set, generated.completed, listed ? &lines : nullptr),
                           messages))
        out.completed = false;
    return out;
}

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

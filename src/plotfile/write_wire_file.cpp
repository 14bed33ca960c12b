/*
 * Turns the typed choices of an offset path into a request in inches, has the program planned,
 * writes it and reports in the file's unit. Each refusal is a message and a false before
 * write_text_file is called, so the plan must stay ahead of the write. The offsets are kept twice,
 * in inches for the planning and as typed for the report, and the two lists must stay in step.
 */
#include "plotfile/write_wire_file.h"

#include <algorithm>

#include "platform/number_text.h"
#include "plotfile/tool_path.h"

namespace pinaxel {

namespace {

// A text that must read as a positive number; an empty one is `empty` when that is allowed.
std::optional<double> positive(const std::string& text, std::optional<double> empty) {
    // The fallback covers an empty text only: a tab left empty is 0, but a typed 0 is refused as
    // not positive.
    if (text.empty()) return empty;
    return read_positive_setting(text);
}

}  // namespace

std::optional<wire_request> read_wire_request(const wire_choices& wire, length_unit unit,
                                              interaction& io) {
    const double k = units_per_inch(unit);
    wire_request q;
    q.keep = wire.keep;
    q.alternate = wire.alternate;
    q.compensate = wire.compensate;
    q.start =
        wire.start.value_or(wire.keep == keep_side::gear ? start_land::tip : start_land::root);
    std::string_view rest = wire.passes;
    // Each turn takes one field: ".0085,.0065" gives two, and the missing second comma ends the
    // loop. A text of L characters has at most L + 1 fields, which is the bound. One bad field
    // refuses the whole list.
    for (std::size_t n = 0; n <= wire.passes.size(); ++n) {
        const std::size_t comma = rest.find(',');
        const std::optional<double> d = read_positive_setting(rest.substr(0, comma));
        if (!d) {
            io.message(bad_offset_message);
            return std::nullopt;
        }
        q.typed_offsets.push_back(*d);
        q.offsets.push_back(*d / k);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // The list cannot be empty here, since the loop adds an offset or returns. Typed values are
    // compared because the lead-in is typed in the same unit: offsets .0085 and .0065 give a
    // default lead-in of .085.
    const double largest = *std::max_element(q.typed_offsets.begin(), q.typed_offsets.end());
    // A lead arc of a third of the lead-in, over three times the offset: a controller that
    // compensates offsets it to two thirds of its radius without a tight corner anywhere.
    const std::optional<double> lead = positive(wire.lead_in, 10 * largest);
    if (!lead) {
        io.message(bad_lead_in_message);
        return std::nullopt;
    }
    q.lead_in = *lead / k;
    q.lead_in_typed = !wire.lead_in.empty();
    // Zero is allowed here, so the text is read as a plain number and tested for its sign
    // afterwards.
    const std::optional<double> overlap =
        wire.overlap.empty() ? std::optional<double>(0) : read_number(wire.overlap);
    if (!overlap || !(*overlap >= 0)) {
        io.message(bad_overlap_message);
        return std::nullopt;
    }
    q.overlap = *overlap / k;
    const std::optional<double> tab = positive(wire.tab, 0.0);
    if (!tab) {
        io.message(bad_tab_message);
        return std::nullopt;
    }
    q.tab = *tab / k;
    return q;
}

bool write_wire_file(file_system& files, std::string_view name, const path_choices& choices,
                     const read_path_values& values, const gear_record& gear,
                     const tooth_form& form, interaction& io, const wire_choices& wire,
                     int gear_index, wire_report* report) {
    if (choices.textformat == plot_format::xy) {
        io.message(offset_format_message);
        return false;
    }
    if (choices.plottype != path_plot::whole_od && choices.plottype != path_plot::whole_rd) {
        io.message(offset_plot_message);
        return false;
    }
    const std::optional<wire_request> request = read_wire_request(wire, values.unit, io);
    if (!request) return false;
    const double k = units_per_inch(values.unit);
    std::optional<outline_fit> fit = values.fit;
    // Only this copy goes to inches, to match the gear, the form and the resolution given to the
    // planner.
    if (fit) fit->tolerance /= k;
    const planned plan =
        plan_wire_program(*request, choices, values.resolution / k, fit, gear, form);
    if (!plan.plan) {
        io.message(plan.message);
        return false;
    }
    // Feed and resolution go in as typed, because the head holds them in the file's unit.
    program_head head;
    head.gear = &gear;
    head.gear_index = gear_index;
    head.feed = values.feed;
    head.format = choices.textformat;
    head.resolution = values.resolution;
    head.unit = values.unit;
    wire_report written;
    write_text_file(files, name, [&](const text_piece_writer& put) {
        written = write_wire_program(*plan.plan, head, form, put);
    });
    // Reported in the file's unit.
    for (std::size_t i = 0; i < written.passes.size(); ++i) {
        pass_report& p = written.passes[i];
        // The typed offset is put back instead of multiplying by k, which could return it with a
        // rounding error. This relies on the passes being in typed order.
        p.offset = request->typed_offsets[i];
        p.length *= k;
        p.max_deviation *= k;
        for (left_place& l : p.left) {
            l.radius *= k;
            l.curvature_radius *= k;
            l.material *= k;
        }
    }
    written.largest_clear_offset *= k;
    // Made after the conversion, so its lengths are in the file's unit, and before `written` is
    // moved from. A place left is only told: the result is still true.
    const std::string left = left_places_message(written);
    if (!left.empty()) io.message(left);
    if (report) *report = std::move(written);
    return true;
}

}  // namespace pinaxel

#include "plotfile/tool_path.h"

#include <algorithm>
#include <cmath>

#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "plotfile/cam_outline.h"
#include "plotfile/tool_path_walk.h"
#include "plotfile/tooth_batches.h"

namespace pinaxel {

std::optional<double> read_positive_setting(std::string_view text) {
    const std::optional<double> v = read_number(text);
    if (!v || !(*v > 0)) return std::nullopt;
    return v;
}

bool resolution_follows_teeth(double resolution, const gear_record& gear) {
    return resolution <= gear.outside_diameter / 2 - gear.root_diameter / 2;
}

namespace {

// One tooth's text, formatted on its own (see tool_path_text::continue_from).
struct tooth_text {
    std::string text;
    std::size_t g01_mark = tool_path_text::no_mark;
    move_kind exit = unknown_move;  // the last move's kind, when the tooth wrote one
    outline_report measured;
};

// Formats tooth `t` as it would follow tooth t - 1 (the first follows the start line).
void format_tooth(const tool_path_walk& walk, std::int32_t t, polar_point start, plot_format format,
                  double resolution, length_unit unit, std::optional<double> tolerance,
                  tooth_text& slot) {
    tooth_path tooth;
    walk.tooth(t, tooth);
    move_kind moves = unknown_move;
    plot_text text([&](std::string_view piece) { slot.text.append(piece); });
    tool_path_text gcode(format, resolution, unit, moves, text);
    if (tolerance) gcode.measure_within(*tolerance);
    gcode.continue_from(t == 1 ? start : walk.tooth_end(t - 1), slot.text);
    gcode.moves(tooth);
    text.finish();
    slot.g01_mark = gcode.g01_mark();
    slot.exit = moves;
    slot.measured = {.pieces = gcode.pieces(), .max_deviation = gcode.max_deviation()};
}

// The path; the teeth of a whole gear formatted in parallel, each into its own text, and
// handed on in order, so the bytes are those of one writer going round. What a tooth
// takes from the one before is only the last point written, which is its last point's
// (tooth_end), and the kind of the last move, which decides whether the first straight
// move of the modal format names G01: that is settled as the teeth are handed on.
outline_report write_path(const path_choices& choices, double resolution, const gear_record& gear,
                          const tooth_form& form, const flank_fit* fit,
                          std::optional<double> tolerance, move_kind& prevmove,
                          const text_piece_writer& out, length_unit unit) {
    const tool_path_walk walk(choices, gear, std::make_shared<const flank_points>(form), fit);
    const std::int32_t teeth = walk.repeats();
    plot_text text(out);
    tool_path_text gcode(choices.textformat, resolution, unit, prevmove, text);
    if (tolerance) gcode.measure_within(*tolerance);
    tooth_path tooth;
    if (teeth < 1) return {};
    walk.tooth(1, tooth);
    const polar_point start = walk.start(tooth);
    gcode.start_line(start);
    if (teeth < 2 || tooth_workers() < 2) {
        gcode.moves(tooth);
        for (std::int32_t t = 2; t <= teeth; ++t) {
            walk.tooth(t, tooth);
            gcode.moves(tooth);
        }
        text.finish();
        return {.pieces = gcode.pieces(), .max_deviation = gcode.max_deviation()};
    }
    text.finish();
    outline_report measured;
    move_kind last_move = prevmove;
    format_teeth<tooth_text>(
        1, teeth,
        [&](std::int32_t t, tooth_text& slot) {
            format_tooth(walk, t, start, choices.textformat, resolution, unit, tolerance, slot);
        },
        [&](std::int32_t, const tooth_text& slot) {
            const std::string_view written = slot.text;
            if (slot.g01_mark != tool_path_text::no_mark && last_move == move_kind::straight) {
                out(written.substr(0, slot.g01_mark));
                out(written.substr(slot.g01_mark + 3));  // "X..Y..": G01 is in force
            } else if (!written.empty()) {
                out(written);
            }
            if (slot.exit != unknown_move) last_move = slot.exit;
            measured.pieces += slot.measured.pieces;
            measured.max_deviation = std::max(measured.max_deviation, slot.measured.max_deviation);
        });
    prevmove = last_move;
    return measured;
}

}  // namespace

void format_tool_path(const path_choices& choices, double resolution, const gear_record& gear,
                      const tooth_form& form, move_kind& prevmove, const text_piece_writer& out,
                      length_unit unit) {
    write_path(choices, resolution, gear, form, nullptr, std::nullopt, prevmove, out, unit);
}

outline_report textplot_fitted(const path_choices& choices, double resolution,
                               const outline_fit& fit, const gear_record& gear,
                               const tooth_form& form, move_kind& prevmove,
                               const text_piece_writer& out, length_unit unit) {
    const double k = units_per_inch(unit);
    const flank_fit flank =
        fitted_flank(gear, form, outline_fit{.tolerance = fit.tolerance / k, .kind = fit.kind});
    return write_path(choices, resolution, gear, form, &flank, fit.tolerance, prevmove, out, unit);
}

}  // namespace pinaxel

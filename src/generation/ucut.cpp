#include "generation/ucut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "generation/progress_bar.h"
#include "generation/rack_positions.h"
#include "generation/safety_limits.h"
#include "generation/sweep_rows.h"
#include "generation/sweep_runs.h"
#include "geometry/row_grid.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

bool is_empty(const form_point& p) { return p.x == 0 && p.y == 0; }

// j / 10^e for every row j of the table, so the row loops of the sweep take each row
// height (j / 10^e + y0) and flank offset ((j - kT) / 10^e) without dividing again; the
// values are the same divisions, done once.
std::vector<double> row_offsets(std::int64_t last_row, const row_grid& grid) {
    std::vector<double> offsets;
    resize_table(offsets, last_row + 2);
    for (std::int64_t j = 0; j <= last_row + 1; ++j)
        offsets[j] = static_cast<double>(j) / grid.scale;
    return offsets;
}

// One rack position of the sweep, `p` at travel ctx.rack_travel; returns whether it cut a
// row and adds the rows it looked at to `visited`. A row index outside the table raises 9
// when the loop reaches it, as a checked table access would; the loops index directly and
// test the bounds once.
template <class Table>
bool cut_at_rack_position(const rack_position& p, const rack_geometry& g, gear_record& record,
                          Table& table, std::int64_t& visited) {
    const std::int64_t last_row = table.last_row();
    const double rf = g.fillet_radius;
    const form_point centre = p.centre;
    const form_point contact = p.contact;
    const std::int32_t k_p = p.k_p;
    const std::int32_t k_t = p.k_t;
    bool cut = false;
    if (k_p <= k_t) {
        if (k_p < 0) throw run_time_error(error::subscript_out_of_range);
        const std::int64_t arc_end = std::min<std::int64_t>(k_t, last_row);
        const edge_arc_cut arc{centre.x, centre.y, rf * rf, g.grid.base_height};
        const row_pass pass = scan_edge_arc(arc, table, k_p, arc_end, record.fillet_top_row);
        visited += pass.visited;
        cut = pass.cut;
        if (!pass.left_early && arc_end < k_t) {
            throw run_time_error(error::subscript_out_of_range);
        }
    }
    if (std::int64_t{k_t} + 1 <= last_row) {
        if (k_t + 1 < 0) throw run_time_error(error::subscript_out_of_range);
        const double flank_tan = p.flank_tan;
        if (flank_tan == 0) throw run_time_error(error::division_by_zero);
        const rack_flank_cut flank{flank_tan, contact.x, contact.y};
        const row_pass pass =
            scan_rack_flank(flank, table, k_t, k_t + 1, last_row, cut, record.fillet_top_row);
        visited += pass.visited;
        cut = cut || pass.cut;
    }
    return cut;
}

// Pointed tooth accepted: end the flank where it crosses the tooth centre line and lower
// the outside diameter to that height.
ucut_result truncate(gear_record& record, tooth_form& form, std::int64_t last_row) {
    std::int64_t r = last_row - 1;
    while (r >= 0 && (is_empty(form.rows[r]) || form.rows[r].x < 0)) --r;
    if (r < 0) throw run_time_error(error::subscript_out_of_range);
    std::int64_t r2 = r + 1;
    while (r2 <= last_row && is_empty(form.rows[r2])) ++r2;
    if (r2 > last_row) throw run_time_error(error::subscript_out_of_range);
    const form_point below = form.rows[r];
    const form_point above = form.rows[r2];

    resize_table(form.rows, r + 2);
    const double y_tip =
        checked::div((above.y - below.y) * (0 - below.x), above.x - below.x) + below.y;
    form.rows[r + 1] = {0, y_tip};
    const double outside_diameter = 2 * y_tip;
    record.outside_diameter = displayed_value(outside_diameter);
    record.tip_half_angle = 0;
    return {true, true, outside_diameter};
}

// The sweep over the table kept as `Table` (sweep_runs.h or sweep_rows.h).
template <class Table>
void sweep(generation_context& ctx, gear_record& record, tooth_form& form, const rack_geometry& g,
           const std::vector<double>& offsets, rack_positions_ahead& ahead, interaction& io) {
    const std::int64_t last_row = form.last_row();
    Table table(form, offsets.data());
    const double bar_span = ctx.outside_diameter - ctx.pitch_diameter;
    progress_bar bar(io);
    int bar_length = 0;

    ctx.rack_travel = 0;
    const std::int64_t position_limit = loop_limit(last_row + 1);
    const std::int64_t visit_limit = sweep_visit_limit(last_row + 1);
    std::int64_t visited = 0;
    const bool use_ahead = ahead.geometry() && same_geometry(*ahead.geometry(), g);
    try {
        for (std::int64_t positions = 1;; ++positions) {
            if (positions > position_limit || visited > visit_limit) {
                throw run_time_error(runaway_loop_error);
            }
            ctx.rack_travel = checked::finite(ctx.rack_travel + ctx.mean_step);
            const rack_position* ready =
                use_ahead ? ahead.ready(positions - 1, ctx.rack_travel) : nullptr;
            const bool cut = ready ? cut_at_rack_position(*ready, g, record, table, visited)
                                   : cut_at_rack_position(rack_position_at(g, ctx.rack_travel), g,
                                                          record, table, visited);
            if (ctx.rack_travel < bar_span) {
                bar_length = checked::to_int32(checked::div(ctx.rack_travel, bar_span) * 15) + 15;
            }
            bar.show(bar_length);
            if (!cut) break;
        }
    } catch (...) {
        ahead.stop();
        table.settle();  // the rows cut before the error stand
        throw;
    }
    ahead.stop();
    table.settle();
}

ucut_result sweep_and_trim(generation_context& ctx, gear_record& record, tooth_form& form,
                           rack_positions_ahead& ahead, interaction& io) {
    const std::int64_t last_row = form.last_row();
    const rack_geometry g = sweep_geometry(ctx, record, ctx.start_roll_angle, ctx.mean_step);
    const std::vector<double> offsets = row_offsets(last_row, g.grid);
    if (sweeps_by_runs(last_row + 1)) {
        sweep<run_table>(ctx, record, form, g, offsets, ahead, io);
    } else {
        sweep<sweep_table>(ctx, record, form, g, offsets, ahead, io);
    }

    // The flank through its two top rows (the point beyond the outside circle and the
    // highest row below it) meets the outside circle at the tip.
    const form_point last = form.rows[last_row];
    std::int64_t j = last_row - 1;
    while (j >= 0 && form.rows[j].x == 0) --j;
    if (j < 0) throw run_time_error(error::subscript_out_of_range);
    const form_point previous = form.rows[j];
    double x = last.x;
    double y = last.y;
    if (last.x - previous.x != 0) {
        const double m = checked::div(last.y - previous.y, last.x - previous.x);
        const double c = last.y - m * last.x;
        const double a = m * m + 1;
        const double b = 2 * m * c;
        const double d = c * c - (ctx.outside_diameter / 2) * (ctx.outside_diameter / 2);
        const double discriminant = b * b - 4 * a * d;
        // A line that misses the circle: its point nearest the gear centre.
        const double root = discriminant < 0 ? 0 : checked::sqrt(discriminant);
        x = checked::div(-b - root, 2 * a);
        y = m * x + c;
        if (y < x) {
            io.message(ucut_quad_flag_message);
            x = checked::div(-b + root, 2 * a);
            y = m * x + c;
        }
    }
    record.tip_half_angle = std::atan(checked::div(x, y));
    if (record.tip_half_angle < 0) {
        if (!io.ask_yes_no(sharp_tooth_question)) return {};
        return truncate(record, form, last_row);
    }
    resize_table(form.rows, j + 1);
    return {true, false, 0};
}

}  // namespace

ucut_result ucut(generation_context& ctx, gear_record& record, tooth_form& form,
                 rack_positions_ahead& ahead, interaction& io) {
    try {
        return sweep_and_trim(ctx, record, form, ahead, io);
    } catch (const run_time_error& e) {
        io.message(error_message(e.number(), "ucut"));
    } catch (const std::bad_alloc&) {
        io.message(error_message(error::out_of_memory, "ucut"));
    }
    return {};
}

}  // namespace pinaxel

#include "generation/wire_list.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "generation/progress_bar.h"
#include "generation/safety_limits.h"
#include "generation/step_control.h"
#include "geometry/rack.h"
#include "geometry/row_grid.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// The largest wire the list records: the single-precision 3.4e38.
constexpr double largest_wire_radius = 3.3999999521443642e38;

// Centres a trace keeps without knowing which of them lie in the fillet region: far more
// than a table of `capacity` entries takes from a trace of a real gear, whose centres below
// the fillet region are a small part of all.
std::int64_t most_unfiltered_centres(std::int64_t capacity) { return 4 * capacity + 1024; }

void set_size(wire_table& table, std::int64_t entries) {
    resize_table(table.diameter, entries);
    resize_table(table.centre_distance, entries);
}

void trace(generation_context& ctx, std::optional<std::int32_t> fillet_top_row, wire_trace& out) {
    const double pi_n = checked::div(pi, ctx.tooth_count);
    const double scale = checked::power_of_ten(ctx.increment_exponent);
    out.capacity =
        2 * std::int64_t{checked::to_int32(
                (ctx.outside_diameter / 2 - std::cos(pi_n) * ctx.root_diameter / 2) * scale)};
    // The table is made before the trace starts: a size it refuses ends the list there.
    if (out.capacity + 1 < 1) out.table_error = error::subscript_out_of_range;
    if (out.capacity + 1 > max_table_rows) out.table_error = error::out_of_memory;
    if (out.table_error != 0) return;

    compute_rack_values(ctx);
    const double lambda = pi / 2 - pi_n;
    const double y0 = std::sin(lambda) * ctx.root_diameter / 2;
    const double alpha = ctx.pressure_angle_rad;
    envelope_point point =
        tip_line_point(ctx.rack_corner_x + ctx.tip_flat_half_width, ctx.root_diameter / 2);
    ctx.rack_travel = ctx.tip_flat_half_width;

    std::int64_t entries = 0;  // centres above the fillet region, when it is known
    adaptive_step step{ctx, point};
    const std::int64_t iteration_limit = loop_limit(out.capacity + 1);
    for (std::int64_t iterations = 1;; ++iterations) {
        if (iterations > iteration_limit) throw run_time_error(runaway_loop_error);
        const double phi = roll_angle(ctx);
        const std::int32_t profile_row =
            checked::to_int32((point.rho * std::sin(point.theta - pi_n + phi) - y0) * scale);
        // The envelope point in the space-centred frame and the height at which its flank
        // normal crosses the space centre line: the centre of the wire touching it.
        const double cx = point.rho * std::cos(point.theta + phi);
        const double cy = point.rho * std::sin(point.theta + phi);
        const double h = checked::finite(cy - std::tan(phi + alpha) * cx);
        const std::int32_t key = checked::to_int32(scale * h);
        if (step.reached(ctx, point, key, iterations <= 2)) {
            // A sum of squares: the root of a number not below 0, so only its overflow is
            // left to check.
            out.centres.push_back({profile_row, h, std::sqrt((h - cy) * (h - cy) + cx * cx)});
            if (fillet_top_row) {
                if (*fillet_top_row <= profile_row && ++entries > out.capacity) return;
            } else if (static_cast<std::int64_t>(out.centres.size()) >
                       most_unfiltered_centres(out.capacity)) {
                out.cut_off = true;
                return;
            }
            step.accept(ctx, point, key);
        }
        envelope_step(ctx, point);
        if (2 * point.rho > ctx.outside_diameter) break;
    }
}

void fill(const wire_trace& trace, std::int32_t fillet_top_row, wire_table& table,
          interaction& io) {
    if (trace.table_error != 0) throw run_time_error(trace.table_error);
    table.diameter.clear();
    table.centre_distance.clear();
    set_size(table, trace.capacity + 1);
    counted_bar bar(io, static_cast<double>(trace.capacity), 30);
    std::int64_t entries = 0;
    for (const wire_trace::centre& c : trace.centres) {
        if (fillet_top_row <= c.profile_row) {
            const double r = checked::finite(c.radius);
            if (r > largest_wire_radius) {
                set_size(table, entries);
                return;
            }
            table.diameter[entries] = 2 * r;
            table.centre_distance[entries] = c.h;
            entries = entries + 1;
            if (entries > trace.capacity) return;
        }
        bar.show(entries);
    }
    if (trace.end_error != 0) throw run_time_error(trace.end_error);
    set_size(table, entries);
}

}  // namespace

wire_trace trace_wire_centres(generation_context& ctx, std::optional<std::int32_t> fillet_top_row) {
    wire_trace out;
    try {
        trace(ctx, fillet_top_row, out);
    } catch (const run_time_error& e) {
        out.end_error = e.number();
    } catch (const std::bad_alloc&) {
        // Only the list of centres grows here; traced again with the fillet region known,
        // it holds no more than the table would.
        if (fillet_top_row) {
            out.end_error = error::out_of_memory;
        } else {
            out.cut_off = true;
        }
    }
    return out;
}

bool fill_wire_list(const wire_trace& trace, std::int32_t fillet_top_row, wire_table& table,
                    interaction& io) {
    int number = 0;
    try {
        fill(trace, fillet_top_row, table, io);
        return true;
    } catch (const run_time_error& e) {
        number = e.number();
    } catch (const std::bad_alloc&) {
        number = error::out_of_memory;
    }
    io.message(error_message(number));
    table.diameter.assign(3, 0.0);
    table.centre_distance.assign(3, 0.0);
    return false;
}

bool compute_wire_list(generation_context& ctx, const gear_record& record, wire_table& table,
                       interaction& io) {
    return fill_wire_list(trace_wire_centres(ctx, record.fillet_top_row), record.fillet_top_row,
                          table, io);
}

}  // namespace pinaxel

/*
 * Traces the rack's envelope in steps and records, from the fillet top up, the wire that touches
 * the flank at each accepted point. Each pass turns the current point into a key, lets
 * adaptive_step accept it or put the trace back with a changed increment, and then steps on. The
 * trace changes rack_travel and increment in the caller's context, and it needs the record's
 * fillet_top_row set beforehand.
 */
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

void set_size(wire_table& table, std::int64_t entries) {
    resize_table(table.diameter, entries);
    resize_table(table.centre_distance, entries);
}

void trace_wires(generation_context& ctx, const gear_record& record, wire_table& table,
                 interaction& io) {
    const double pi_n = checked::div(pi, ctx.tooth_count);
    const double scale = checked::power_of_ten(ctx.increment_exponent);
    // Two entries per row between row 0 and the outside circle: 20 teeth, diameters 2 and 1.6 and
    // scale 1000 give about 210 rows, so about 420.
    const std::int64_t capacity =
        2 * std::int64_t{checked::to_int32(
                (ctx.outside_diameter / 2 - std::cos(pi_n) * ctx.root_diameter / 2) * scale)};
    table.diameter.clear();
    table.centre_distance.clear();
    set_size(table, capacity + 1);

    compute_rack_values(ctx);
    const double lambda = pi / 2 - pi_n;
    const double y0 = std::sin(lambda) * ctx.root_diameter / 2;
    const double alpha = ctx.pressure_angle_rad;
    envelope_point point =
        tip_line_point(ctx.rack_corner_x + ctx.tip_flat_half_width, ctx.root_diameter / 2);
    ctx.rack_travel = ctx.tip_flat_half_width;

    progress_bar bar(io);
    std::int64_t entries = 0;
    adaptive_step step{ctx, point};
    const std::int64_t iteration_limit = loop_limit(capacity + 1);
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
        // The first two points are taken whatever their key. After that, with 57 accepted last, 59
        // is rejected and 58 accepted.
        if (step.reached(ctx, point, key, iterations <= 2)) {
            // Points below the fillet top are not recorded but still accepted, so the trace moves
            // on.
            if (record.fillet_top_row <= profile_row) {
                const double r = checked::sqrt((h - cy) * (h - cy) + cx * cx);
                // Ends the list normally, keeping the entries found so far.
                if (r > largest_wire_radius) break;
                table.diameter[entries] = 2 * r;
                table.centre_distance[entries] = h;
                entries = entries + 1;
                // Index capacity has just been filled, so the table is full and needs no trimming.
                if (entries > capacity) return;
            }
            step.accept(ctx, point, key);
            bar.show(checked::to_int32(
                checked::div(static_cast<double>(entries), static_cast<double>(capacity)) * 30));
        }
        envelope_step(ctx, point);
        if (2 * point.rho > ctx.outside_diameter) break;
    }
    set_size(table, entries);
}

}  // namespace

bool compute_wire_list(generation_context& ctx, const gear_record& record, wire_table& table,
                       interaction& io) {
    int number = 0;
    try {
        trace_wires(ctx, record, table, io);
        return true;
    } catch (const run_time_error& e) {
        number = e.number();
    } catch (const std::bad_alloc&) {
        number = error::out_of_memory;
    }
    io.message(error_message(number));
    // Entries traced before the error are dropped for three zero rows.
    table.diameter.assign(3, 0.0);
    table.centre_distance.assign(3, 0.0);
    return false;
}

}  // namespace pinaxel

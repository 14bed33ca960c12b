#include "generation/flank.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "generation/progress_bar.h"
#include "generation/rack_positions.h"
#include "generation/safety_limits.h"
#include "generation/step_control.h"
#include "geometry/rack.h"
#include "geometry/row_grid.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// Half the angle of the root land: the rack tip flat seen from the pitch circle.
double start_roll_angle_of(const generation_context& ctx) {
    return checked::div(ctx.tip_flat_half_width, ctx.pitch_diameter) * 2;
}

// From the 15th accepted point on, the sweep's step (the mean of accepted steps 5 to 14)
// and everything else its rack positions depend on are known: they are worked out beside
// the rest of the trace.
void start_sweep_ahead(const generation_context& ctx, const gear_record& record,
                       rack_positions_ahead& ahead) {
    try {
        ahead.start(sweep_geometry(ctx, record, start_roll_angle_of(ctx), ctx.mean_step / 10));
    } catch (const run_time_error&) {
        // Raised again where the trace or the sweep meets it.
    }
}

// Rows below the start of the trace: the rack tooth outline at travel w, made of the root
// point R, the edge arc of centre C up to the flank contact point T, and the straight rack
// flank from T up to fillet_top_row.
void fill_root_region(generation_context& ctx, gear_record& record, tooth_form& form,
                      const row_grid& grid, double pi_n) {
    ctx.start_roll_angle = start_roll_angle_of(ctx);
    const double psi = ctx.start_roll_angle;
    const double alpha = ctx.pressure_angle_rad;
    const double rf = ctx.fillet_radius;
    const double beta = pi / 2 + (psi - pi_n);             // direction of the root point
    const double gamma = (pi / 2 + alpha) + (psi - pi_n);  // direction of the rack flank
    const double gamma_n = pi / 2 + gamma;                 // its normal, out of the rack
    const form_point root{std::cos(beta) * ctx.root_diameter / 2,
                          std::sin(beta) * ctx.root_diameter / 2};
    const std::int32_t k_root = grid.row_of(root.y);
    const form_point centre{std::cos(beta) * (ctx.root_diameter / 2 + rf),
                            std::sin(beta) * (ctx.root_diameter / 2 + rf)};
    const form_point contact{std::cos(gamma_n) * rf + centre.x, std::sin(gamma_n) * rf + centre.y};
    const std::int32_t k_t = grid.row_of(contact.y);

    for (std::int64_t j = 0; j <= k_root; ++j) row_at(form, j) = {};
    row_at(form, k_root) = root;
    for (std::int64_t j = std::int64_t{k_root} + 1; j <= k_t; ++j) {
        const double y = grid.height_of(static_cast<std::int32_t>(j));
        row_at(form, j) = {centre.x - checked::sqrt(rf * rf - (centre.y - y) * (centre.y - y)), y};
    }
    const double flank_tan = std::tan(gamma);
    for (std::int64_t j = k_t; j <= record.fillet_top_row; ++j) {
        const double u = static_cast<double>(j - k_t) / grid.scale;
        row_at(form, j) = {checked::div(u, flank_tan) + contact.x, u + contact.y};
    }
}

void trace_flank(generation_context& ctx, gear_record& record, tooth_form& form,
                 rack_positions_ahead& ahead, interaction& io) {
    const double pi_n = checked::div(pi, ctx.tooth_count);
    const double lambda = pi / 2 - pi_n;  // centre line of the tooth space
    const double scale = checked::power_of_ten(ctx.increment_exponent);
    const std::int32_t initial_rows = checked::to_int32(
        (ctx.outside_diameter / 2 - std::sin(lambda) * ctx.root_diameter / 2) * scale);
    // Twice the rows expected up to the outside circle, trimmed once at the end.
    recreate_table(form.rows, 2 * std::int64_t{initial_rows} + 1);
    record.form_base_height = std::sin(lambda) * ctx.root_diameter / 2;
    ctx.mean_step = 0;

    compute_rack_values(ctx);
    double& w = ctx.tip_flat_half_width;
    if (w < -1e-11) throw run_time_error(error::fillet_too_large);
    if (w < 1e-11) w = 0;  // the maximum fillet: a full-radius rack tip

    envelope_point point = tip_line_point(ctx.rack_corner_x + w, ctx.root_diameter / 2);
    ctx.rack_travel = w;
    record.start_roll_angle = roll_angle(ctx);

    const row_grid grid(record.form_base_height, ctx.increment_exponent);
    progress_bar bar(io);
    int accepted = 0;
    adaptive_step step{ctx, point};
    const std::int64_t step_limit = loop_limit(static_cast<std::int64_t>(form.rows.size()));
    for (std::int64_t steps = 1;; ++steps) {
        const double phi = roll_angle(ctx);
        const double theta_t = point.theta - pi_n + phi;
        const double y = point.rho * std::sin(theta_t);
        const std::int32_t k = grid.row_of(y);
        if (step.reached(ctx, point, k, accepted <= 1)) {
            accepted = accepted + 1;
            if (accepted == 2) {
                record.fillet_top_row = k;
                ctx.increment = ctx.increment * 4;
            }
            if (4 < accepted && accepted < 15) ctx.mean_step = ctx.mean_step + ctx.increment;
            if (accepted == 15) start_sweep_ahead(ctx, record, ahead);
            row_at(form, k) = {point.rho * std::cos(theta_t), y};
            step.accept(ctx, point, k);
            bar.show(checked::to_int32(checked::div(k, initial_rows) * 15));
        }
        if (steps > step_limit) throw run_time_error(runaway_loop_error);
        envelope_step(ctx, point);
        if (2 * point.rho > ctx.outside_diameter) break;
    }

    // The point beyond the outside circle, kept for the tip search of the undercut pass.
    const double theta_t = point.theta - pi_n + roll_angle(ctx);
    const double y = point.rho * std::sin(theta_t);
    const std::int32_t k = grid.row_of(y);
    row_at(form, k) = {point.rho * std::cos(theta_t), y};
    resize_table(form.rows, std::int64_t{k} + 1);

    // Rack step of the undercut sweep: the mean of accepted steps 5 to 14.
    if (accepted > 14) {
        ctx.mean_step = ctx.mean_step / 10;
    } else if (accepted >= 5) {
        ctx.mean_step = ctx.mean_step / (accepted - 4);
    } else {
        ctx.mean_step = ctx.increment;
    }
    if (accepted == 1) {
        ctx.mean_step = ctx.increment * 2;
        record.fillet_top_row = form.last_row();
    }

    fill_root_region(ctx, record, form, grid, pi_n);
}

}  // namespace

bool flank(generation_context& ctx, gear_record& record, tooth_form& form,
           rack_positions_ahead& ahead, interaction& io) {
    try {
        trace_flank(ctx, record, form, ahead, io);
        return true;
    } catch (const run_time_error& e) {
        io.message(e.number() == error::fillet_too_large ? std::string(fillet_too_large_message)
                                                         : error_message(e.number(), "flank"));
    } catch (const std::bad_alloc&) {
        io.message(error_message(error::out_of_memory, "flank"));
    }
    return false;
}

}  // namespace pinaxel

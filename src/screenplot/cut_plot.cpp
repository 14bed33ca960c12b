/*
 * Plots the curve a rack cuts in one tooth space. cutplot loads a gear's values into the shared
 * generation context and checks them, cut_plot takes over the display, and trace_cut steps the
 * envelope point outward, setting dots. The window is framed from the gear record but the trace
 * reads the context, so the copy in cutplot must come before cut_plot.
 */
#include "screenplot/cut_plot.h"

#include <algorithm>
#include <cmath>

#include "generation/generate_gear.h"
#include "generation/safety_limits.h"
#include "geometry/rack.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "screenplot/screen_plot.h"
#include "screenplot/video_modes.h"

namespace pinaxel {

// Each of the four tests adds one to count, so a single failed group prevents the plot. With 3
// teeth the message appears and count stays at 3 or less.
void cutplot(cut_plot_run& run, int k) {
    generation_context& ctx = run.ctx;
    copy_gear_values(run.gears.records[k], ctx);
    if (ctx.tooth_count < 4) run.io.message(cut_plot_too_few_teeth_message);
    int count = 0;
    if (ctx.tooth_count >= 4 && ctx.pressure_angle > 0) ++count;
    if (ctx.pitch_diameter > 0 && ctx.outside_diameter > 0) ++count;
    if (ctx.root_diameter > 0 && ctx.nctt > 0) ++count;
    if (ctx.fillet_radius > 0) ++count;
    if (count == 4) cut_plot(run, k);
}

namespace {

void trace_cut(cut_plot_run& run, int g) {
    graphics::framebuffer& screen = run.display.screen();
    const framed_gear framed = framed_of(run.gears.records[g]);
    run.plotwin = *framespace(std::span(&framed, 1));
    const plot_window& w = run.plotwin;
    screen.set_window(-w.half_width, w.bottom, w.half_width, w.top);

    // The increment setting as a single-precision value, and the row spacing it gives.
    generation_context& ctx = run.ctx;
    const auto inc = static_cast<float>(text_to_number(run.increment_text));
    // The exponent is minus the base-10 logarithm of the increment: .001 gives 3, and 10^-3 gives
    // the step back.
    ctx.increment_exponent = checked::div(checked::log(checked::div(1.0, inc)), std::log(10.0));
    ctx.increment = checked::power_of_ten(-ctx.increment_exponent);
    ctx.mean_step = 0;
    compute_rack_values(ctx);

    // From the rack tip corner at travel 0, one dot per step while inside the outside
    // circle. A trace that never gets there has run away on degenerate values.
    ctx.rack_travel = 0;
    const double rr = ctx.root_diameter / 2;
    envelope_point point = tip_line_point(ctx.rack_corner_x, rr);
    const double rows = checked::div(ctx.outside_diameter / 2 - rr, ctx.increment);
    // Clamped before the cast, since converting a double beyond the 64-bit range is undefined.
    // Diameters 4 and 3 at .001 give (2 - 1.5) / .001 = 500 rows.
    const std::int64_t limit = loop_limit(static_cast<std::int64_t>(std::clamp(rows, 0.0, 1e12)));
    const int colour = screen.foreground();
    for (std::int64_t steps = 0;; ++steps) {
        const double phi = roll_angle(ctx);
        screen.pset(static_cast<float>(std::cos(point.theta + phi) * point.rho),
                    static_cast<float>(std::sin(point.theta + phi) * point.rho), colour);
        if (steps > limit) throw run_time_error(runaway_loop_error);
        envelope_step(ctx, point);
        if (2 * point.rho > ctx.outside_diameter) break;
    }
}

}  // namespace

void cut_plot(cut_plot_run& run, int g) {
    run.host.hide_forms();
    try {
        run.display.enter_mode(run.vidmode);
        graphics::framebuffer& screen = run.display.screen();
        if (const auto viewport = plot_viewport(run.vidmode); viewport && screen.graphics()) {
            screen.set_viewport(*viewport);
            trace_cut(run, g);
        } else {
            print_no_graphics(screen);
        }
        // An error in the trace skips this wait, so the partial plot gives way to text mode at
        // once.
        run.display.wait_for_key(std::nullopt);
    } catch (const run_time_error&) {
        // Unusual gear values end the plot without a message.
    }
    run.display.text_mode();
    run.host.show_forms();
}

}  // namespace pinaxel

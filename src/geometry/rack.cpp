#include "geometry/rack.h"

#include <cmath>

#include "platform/checked_math.h"

namespace pinaxel {

void compute_rack_values(generation_context& ctx) {
    ctx.pressure_angle_rad = ctx.pressure_angle * pi / 180;
    const double alpha = ctx.pressure_angle_rad;
    ctx.flank_slope = std::tan(pi / 2 + alpha);
    const double m = ctx.flank_slope;
    // The cutting flank crosses the pitch line half the space width, (p - t) / 2, left of
    // the rack tooth centre; p is the circular pitch pi * PD / N.
    ctx.flank_intercept =
        ctx.pitch_diameter / 2 +
        ((checked::div(pi * ctx.pitch_diameter, ctx.tooth_count) - ctx.nctt) * m) / 2;
    ctx.rack_corner_x = checked::div(ctx.root_diameter / 2 - ctx.flank_intercept, m);
    // The edge arc touches the tip line rf / tan(half the corner angle) from the corner.
    ctx.tip_flat_half_width =
        checked::finite(-ctx.rack_corner_x -
                        checked::div(ctx.fillet_radius, std::tan((pi / 2 + alpha) / 2)));
}

double roll_angle(const generation_context& ctx) {
    return checked::div(2 * ctx.rack_travel, ctx.pitch_diameter);
}

double increment_angle(const generation_context& ctx) {
    return checked::div(2 * ctx.increment, ctx.pitch_diameter);
}

double carried_flank_slope(generation_context& ctx) {
    return ctx.carried_slope.of(pi / 2 - increment_angle(ctx) + ctx.pressure_angle_rad);
}

envelope_point tip_line_point(double x, double rr) {
    envelope_point p;
    p.theta = x == 0 ? pi / 2 : std::atan(checked::div(rr, x));
    if (p.theta < 0) p.theta = p.theta + pi;
    p.rho = checked::div(rr, std::sin(p.theta));
    return p;
}

void envelope_step(generation_context& ctx, envelope_point& point) {
    ctx.rack_travel = checked::finite(ctx.rack_travel + ctx.increment);
    const double delta = increment_angle(ctx);
    point.theta = point.theta - delta;
    double ex = point.rho * std::cos(point.theta);
    double ey = point.rho * std::sin(point.theta);
    const double carried = carried_flank_slope(ctx);
    const double b = ey - carried * ex;
    const double m = ctx.flank_slope;
    ex = checked::div((ctx.flank_intercept - m * ctx.rack_travel) - b, carried - m);
    ey = carried * ex + b;
    point.theta = std::atan(checked::div(ey, ex));
    if (point.theta < 0) point.theta = point.theta + pi;
    point.rho = checked::div(ey, std::sin(point.theta));
}

}  // namespace pinaxel

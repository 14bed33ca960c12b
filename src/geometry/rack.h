#pragma once
// The generating rack and its envelope.
//
// Glossary
//   rack               a straight-sided cutting tool with the gear's circular pitch; its
//                      teeth point down towards the gear, its pitch line at y = Rp (pitch
//                      radius), its tip line at y = Rr (root radius).
//   generating position  the rack travelled by s while the gear turned by s / Rp, the pitch
//                      circle rolling without slip on the rack pitch line.
//   envelope           the curve that touches every generating position of the rack flank:
//                      the tooth flank the rack cuts. Two neighbouring positions of the
//                      flank intersect on it.
//   fillet             the rounded root of the tooth space cut by the rack tooth's edge
//                      arc of radius fillet_radius.
//   undercut           material the rack tip removes from the lower flank of a gear with
//                      few teeth, below where the envelope starts.
//   pointed tooth      a tooth whose flanks meet below the outside circle.
//
// World frame: gear centre at the origin, +y through the pitch point; the rack tooth under
// study is centred on x = s. Angles are radians, counter-clockwise from +x.
// Symbols: N tooth_count, Rp pitch radius, Rr root radius, t nctt, rf fillet_radius,
// alpha pressure_angle_rad, m flank_slope, c0 flank_intercept, s rack_travel.

#include "geometry/gear_record.h"

namespace pinaxel {

// The rack values of the gear in the context, in this order: pressure_angle_rad alpha,
// flank_slope m = tan(pi/2 + alpha) (negative: the cutting flank rises to the upper left),
// flank_intercept c0 (where the cutting flank at s = 0 crosses the y axis), rack_corner_x
// (flank meets tip line, relative to s; negative for a usable gear) and
// tip_flat_half_width w (half the straight part of the tip line between the two edge
// arcs). No check of w: generation tests it, the wire list takes it as it is.
void compute_rack_values(generation_context& ctx);

// Gear rotation phi = 2 s / pitch_diameter for the current rack_travel.
double roll_angle(const generation_context& ctx);

// Gear rotation delta = 2 increment / pitch_diameter for one rack step.
double increment_angle(const generation_context& ctx);

// Slope tan(pi/2 - delta + alpha) of the previous flank position after the gear has turned
// on by one step.
double carried_flank_slope(generation_context& ctx);

// The envelope point held by a trace, in polar world coordinates.
struct envelope_point {
    double rho = 0;
    double theta = 0;
};

// Polar form of a start point (x, rr) on the rack tip line: theta = atan(rr / x), or pi/2
// when x is 0 (the point on the centre line); theta + pi when negative; rho = rr / sin theta.
envelope_point tip_line_point(double x, double rr);

// One envelope step: the rack advances by ctx.increment, the previous point is carried on
// with the gear, and the carried previous flank is intersected with the flank at the new
// travel. The trace ends when 2 rho exceeds the outside diameter (tested by the caller).
// Raises 11 or 6 for a degenerate step (parallel flanks, a point on an axis).
void envelope_step(generation_context& ctx, envelope_point& point);

}  // namespace pinaxel

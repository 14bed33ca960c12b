#include "measuring/involute_relations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "measuring/root_search.h"
#include "platform/checked_math.h"

namespace pinaxel::inspection {

namespace {

[[noreturn]] void illegal() { checked::raise(error::illegal_function_call); }

// acos that refuses an argument outside [-1, 1] with error 5.
double checked_acos(double v) {
    if (!(v >= -1 && v <= 1)) illegal();
    return std::acos(v);
}

double base_diameter(const involute_gear& g) { return 2 * g.base_radius(); }

// Half the angle a flank of thickness s subtends at radius r (at or above the base circle).
double half_angle_at(const involute_gear& g, double s, double r) {
    return s / g.pitch_diameter + involute(g.pressure_angle) -
           involute(checked_acos(g.base_radius() / r));
}

}  // namespace

double involute_gear::base_radius() const { return pitch_radius() * std::cos(pressure_angle); }

bool involute_gear::odd() const { return std::fmod(teeth, 2.0) == 1.0; }

std::optional<involute_gear> involute_gear_of(const gear_record& r) {
    involute_gear g;
    g.teeth = r.tooth_count;
    g.pitch_diameter = r.pitch_diameter > 0    ? r.pitch_diameter
                       : r.diametral_pitch > 0 ? r.tooth_count / r.diametral_pitch
                                               : 0;
    g.pressure_angle = r.pressure_angle * pi / 180;
    g.outside_radius = std::max(r.outside_diameter / 2, 0.0);
    if (!(g.teeth > 0 && g.pitch_diameter > 0 && r.pressure_angle > 0 && r.pressure_angle < 90) ||
        !std::isfinite(g.pitch_diameter))
        return std::nullopt;
    return g;
}

double involute(double a) { return std::tan(a) - a; }

double inverse_involute(double v) {
    if (!(v >= 0) || !std::isfinite(v)) illegal();
    // Newton from the cube-root start (inv(a) ~ a^3 / 3), kept inside its bracket by a
    // bisection step whenever it would leave it; inv is increasing on [0, pi / 2).
    double lo = 0, hi = pi / 2;
    double a = std::min(std::cbrt(3 * v), 1.5);
    for (int i = 0; i < bisection_limit; ++i) {
        const double f = involute(a) - v;
        if (f == 0) return a;
        (f < 0 ? lo : hi) = a;
        const double t = std::tan(a);
        double next = a - f / (t * t);
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        if (next == a || hi - lo <= 4 * std::numeric_limits<double>::epsilon() * hi) return next;
        a = next;
    }
    return a;
}

double wire_centre_radius(const involute_gear& g, double s, double d) {
    const double v =
        s / g.pitch_diameter + involute(g.pressure_angle) + d / base_diameter(g) - pi / g.teeth;
    return g.base_radius() / std::cos(inverse_involute(v));
}

double opposite_factor(const involute_gear& g) {
    return g.odd() ? std::cos(pi / (2 * g.teeth)) : 1.0;
}

double over_wires(const involute_gear& g, double s, double d) {
    return 2 * wire_centre_radius(g, s, d) * opposite_factor(g) + d;
}

double thickness_from_wires(const involute_gear& g, double m, double d) {
    const double centre = (m - d) / (2 * opposite_factor(g));
    if (!(centre > 0)) illegal();
    const double phi = checked_acos(g.base_radius() / centre);
    return g.pitch_diameter *
           (involute(phi) - involute(g.pressure_angle) - d / base_diameter(g) + pi / g.teeth);
}

double wires_sensitivity(const involute_gear& g, double s, double d) {
    const double phi = checked_acos(g.base_radius() / wire_centre_radius(g, s, d));
    return opposite_factor(g) * checked::div(std::cos(g.pressure_angle), std::sin(phi));
}

std::optional<double> wire_contact_radius(const involute_gear& g, double s, double d) {
    // The wire's normal to the flank is tangent to the base circle; from that tangent point
    // to the wire centre is Rb tan(phi), to the point of contact d / 2 less.
    const double rb = g.base_radius();
    const double phi = checked_acos(rb / wire_centre_radius(g, s, d));
    const double along = rb * std::tan(phi) - d / 2;
    if (along < 0) return std::nullopt;
    return std::hypot(rb, along);
}

double pitch_contact_wire(const involute_gear& g, double s) {
    // Contact on the pitch circle: d / Db = tan(phi) - tan(alpha), which turns the wire
    // relation into phi = alpha + pi / N - s / D.
    const double phi = g.pressure_angle + pi / g.teeth - s / g.pitch_diameter;
    return base_diameter(g) * (std::tan(phi) - std::tan(g.pressure_angle));
}

int usual_span_teeth(const involute_gear& g, double s) {
    // The tangent points lie on the pitch circle when W = Db tan(alpha).
    const double k =
        g.teeth / pi *
            (std::tan(g.pressure_angle) - involute(g.pressure_angle) - s / g.pitch_diameter) +
        1;
    // At most N - 1, and within an int whatever N.
    const double most = std::clamp(std::ceil(g.teeth) - 1, 1.0, 1e9);
    return static_cast<int>(std::clamp(checked::nearest(checked::finite(k)), 1.0, most));
}

double span(const involute_gear& g, double s, int k) {
    return base_diameter(g) *
           ((k - 1) * pi / g.teeth + s / g.pitch_diameter + involute(g.pressure_angle));
}

double thickness_from_span(const involute_gear& g, double w, int k) {
    return g.pitch_diameter *
           (w / base_diameter(g) - (k - 1) * pi / g.teeth - involute(g.pressure_angle));
}

double span_contact_radius(const involute_gear& g, double w) {
    return std::hypot(g.base_radius(), w / 2);
}

double chordal_height(const involute_gear& g, double s) {
    if (!(g.outside_radius > 0)) illegal();
    return g.outside_radius - g.pitch_radius() * std::cos(s / g.pitch_diameter);
}

double chordal_thickness(const involute_gear& g, double s, double h) {
    if (!(g.outside_radius > 0)) illegal();
    // The chord's ends lie where the flank reaches the height Ra - h on the tooth's centre
    // line, r cos(half angle) = Ra - h; that height grows with r from the base circle up
    // to the point where the flanks would meet.
    const double rb = g.base_radius();
    const double level = g.outside_radius - h;
    const double pointed =
        rb / std::cos(inverse_involute(s / g.pitch_diameter + involute(g.pressure_angle)));
    const auto height = [&](double r) { return r * std::cos(half_angle_at(g, s, r)); };
    if (!(level >= height(rb) && level <= pointed)) illegal();
    const double r = bisect(height, rb, pointed, level);
    return 2 * r * std::sin(half_angle_at(g, s, r));
}

double thickness_from_chordal(const involute_gear& g, double chord, double h) {
    if (!(g.outside_radius > 0)) illegal();
    const double level = g.outside_radius - h;
    const double r = chordal_contact_radius(g, chord, h);
    if (!(level > 0) || r < g.base_radius()) illegal();
    const double half = std::atan2(chord / 2, level);
    return g.pitch_diameter *
           (half - involute(g.pressure_angle) + involute(checked_acos(g.base_radius() / r)));
}

double chordal_contact_radius(const involute_gear& g, double chord, double h) {
    return std::hypot(g.outside_radius - h, chord / 2);
}

double rack_form_radius(const involute_gear& g, const gear_record& record) {
    const double rb = g.base_radius();
    if (!(record.root_diameter > 0)) return rb;
    const double sin_a = std::sin(g.pressure_angle);
    const double depth =
        g.pitch_radius() - record.root_diameter / 2 - record.fillet_radius * (1 - sin_a);
    const double along = rb * std::tan(g.pressure_angle) - depth / sin_a;
    return along > 0 ? std::hypot(rb, along) : rb;
}

}  // namespace pinaxel::inspection

/*
 * Turns vertices with bulges into lines and arcs, and measures, cuts and reverses those pieces. An
 * arc keeps its ends beside its centre, radius and angles, so the two descriptions must stay in
 * step. Parameters tie the functions together: parameter_of takes a point to t, point_at takes t
 * back to a point, and nearest_on and part_of build on them. Nothing is shared between calls.
 */
#include "contour/bulge_polyline.h"

#include <algorithm>
#include <numbers>

namespace pinaxel {

namespace {

constexpr double two_pi = 2 * std::numbers::pi;

point on_circle(point centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// The angle from `from` to `to` the way `sweep` turns, in [0, 2 pi).
double turned(double from, double to, double sweep) {
    // A clockwise sweep negates the difference, so both senses count forwards. fmod keeps the sign
    // of its first operand, hence the added turn: from 3 pi/2 to 0 counter-clockwise gives -3
    // pi/2, then pi/2.
    double a = std::fmod((to - from) * (sweep < 0 ? -1 : 1), two_pi);
    if (a < 0) a += two_pi;
    return a;
}

}  // namespace

piece make_line(point start, point end) {
    piece p;
    p.start = start;
    p.end = end;
    return p;
}

piece make_arc(point centre, double radius, double start_angle, double sweep) {
    piece p;
    p.centre = centre;
    p.radius = radius;
    p.start_angle = start_angle;
    p.sweep = sweep;
    p.start = on_circle(centre, radius, start_angle);
    p.end = on_circle(centre, radius, start_angle + sweep);
    return p;
}

piece piece_between(const vertex& a, const vertex& b) {
    const point s{a.x, a.y}, e{b.x, b.y};
    // A zero bulge would divide by zero below, and coincident ends leave no chord to set a centre
    // from.
    if (a.bulge == 0 || (s.x == e.x && s.y == e.y)) return make_line(s, e);
    // The centre lies off the chord's middle, to its left for a counter-clockwise arc:
    // (1 - b^2) / (4 b) chord lengths along the chord's left normal.
    const double f = (1 - a.bulge * a.bulge) / (4 * a.bulge);
    // With bulge 1 from (0, 0) to (2, 0), f is 0, the centre (1, 0), the radius 1, the start angle
    // pi and the sweep pi.
    const point chord = e - s;
    piece p;
    p.start = s;
    p.end = e;
    p.centre = 0.5 * (s + e) + f * left_of(chord);
    p.radius = distance(p.centre, s);
    p.start_angle = std::atan2(s.y - p.centre.y, s.x - p.centre.x);
    p.sweep = 4 * std::atan(a.bulge);
    return p;
}

double bulge_of(const piece& p) { return p.is_arc() ? std::tan(p.sweep / 4) : 0; }

point point_at(const piece& p, double t) {
    if (!p.is_arc()) return p.start + t * (p.end - p.start);
    // The stored ends are returned as they are, because recomputing them from the angle could
    // differ by rounding from the neighbour's end.
    if (t == 0) return p.start;
    if (t == 1) return p.end;
    return on_circle(p.centre, p.radius, p.start_angle + t * p.sweep);
}

point direction_at(const piece& p, double t) {
    if (!p.is_arc()) {
        const point d = p.end - p.start;
        const double n = norm(d);
        // A piece without length has no direction, so a fixed unit vector avoids dividing by zero.
        return n > 0 ? (1 / n) * d : point{1, 0};
    }
    const double a = p.start_angle + t * p.sweep;
    const point radial{std::cos(a), std::sin(a)};
    return p.sweep > 0 ? left_of(radial) : -1 * left_of(radial);
}

double length_of(const piece& p) {
    return p.is_arc() ? p.radius * std::abs(p.sweep) : distance(p.start, p.end);
}

piece part_of(const piece& p, double t0, double t1) {
    if (!p.is_arc()) return make_line(point_at(p, t0), point_at(p, t1));
    piece q = make_arc(p.centre, p.radius, p.start_angle + t0 * p.sweep, (t1 - t0) * p.sweep);
    // Uncut ends keep the original's exact coordinates instead of those make_arc computes.
    if (t0 == 0) q.start = p.start;
    if (t1 == 1) q.end = p.end;
    return q;
}

piece reversed(const piece& p) {
    if (!p.is_arc()) return make_line(p.end, p.start);
    piece q = p;
    q.start = p.end;
    q.end = p.start;
    q.start_angle = p.start_angle + p.sweep;
    q.sweep = -p.sweep;
    return q;
}

double parameter_of(const piece& p, point q) {
    if (!p.is_arc()) {
        const point d = p.end - p.start;
        const double dd = dot(d, d);
        return dd > 0 ? dot(q - p.start, d) / dd : 0;
    }
    const double a = std::atan2(q.y - p.centre.y, q.x - p.centre.x);
    const double along = turned(p.start_angle, a, p.sweep);
    const double sweep = std::abs(p.sweep);
    // Beyond the end: nearer the end (above 1) or nearer the start (below 0).
    if (along <= sweep) return along / sweep;
    // For a quarter arc from angle 0, a point at angle pi gives 2, and one at 3 pi/2 gives -1.
    return along - sweep < two_pi - along ? along / sweep : (along - two_pi) / sweep;
}

nearest_point nearest_on(const piece& p, point q) {
    const double t = std::clamp(parameter_of(p, q), 0.0, 1.0);
    // Inside the sweep the nearest point lies on the ray from the centre through q, so the radii
    // alone give the distance.
    if (p.is_arc() && t > 0 && t < 1) return {t, std::abs(distance(q, p.centre) - p.radius)};
    return {t, distance(q, point_at(p, t))};
}

box bounds_of(const piece& p) {
    box b{std::min(p.start.x, p.end.x), std::min(p.start.y, p.end.y), std::max(p.start.x, p.end.x),
          std::max(p.start.y, p.end.y)};
    if (!p.is_arc()) return b;
    // The circle's extreme points that the sweep passes.
    for (int k = 0; k < 4; ++k) {
        const double a = k * std::numbers::pi / 2;
        // An arc from -pi/4 sweeping pi/2 passes angle 0, which pushes x1 out to the centre's x
        // plus the radius.
        if (turned(p.start_angle, a, p.sweep) <= std::abs(p.sweep)) {
            const point e = on_circle(p.centre, p.radius, a);
            b.x0 = std::min(b.x0, e.x);
            b.y0 = std::min(b.y0, e.y);
            b.x1 = std::max(b.x1, e.x);
            b.y1 = std::max(b.y1, e.y);
        }
    }
    return b;
}

std::vector<piece> pieces_of(const bulge_polyline& line) {
    std::vector<piece> out;
    const std::size_t n = line.vertices.size();
    out.reserve(line.piece_count());
    for (std::size_t k = 0; k < line.piece_count(); ++k)
        out.push_back(piece_between(line.vertices[k], line.vertices[(k + 1) % n]));
    return out;
}

double signed_area(std::span<const piece> chain) {
    double area = 0;
    for (const piece& p : chain) {
        // Each term is the signed triangle from the origin to the chord; the sum is an area only
        // when the chain closes.
        area += cross(p.start, p.end) / 2;
        // The circular segment between the chord and the arc, on the side the arc turns.
        if (p.is_arc()) area += p.radius * p.radius * (p.sweep - std::sin(p.sweep)) / 2;
    }
    return area;
}

}  // namespace pinaxel

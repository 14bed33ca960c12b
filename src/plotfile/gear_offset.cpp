#include "plotfile/gear_offset.h"

#include <algorithm>
#include <cmath>

#include "contour/offset_chain.h"
#include "platform/checked_math.h"
#include "plotfile/gear_chain.h"

namespace pinaxel {

namespace {

point turned_point(point p, double c, double s) { return {c * p.x - s * p.y, s * p.x + c * p.y}; }

// Where the path crosses the ray from the centre at `angle`, nearest the radius `expected`:
// the piece and its parameter.
struct cut {
    std::size_t piece = 0;
    double t = 0;
    bool found = false;
};

cut ray_cut(const std::vector<piece>& path, double angle, double reach, double expected) {
    const piece ray = make_line({0, 0}, {reach * std::cos(angle), reach * std::sin(angle)});
    cut best;
    double off = 0;
    for (std::size_t k = 0; k < path.size(); ++k)
        for (const crossing& c : crossings_of(path[k], ray)) {
            const double d = std::abs(norm(c.at) - expected);
            if (!best.found || d < off) {
                best = {k, c.ta, true};
                off = d;
            }
        }
    return best;
}

// The local radius of curvature where pieces a and b meet: an arc's own, or for two
// straight pieces the radius of the circle their turn and lengths suggest.
double corner_radius(const piece& a, const piece& b) {
    const double turn = std::abs(std::atan2(cross(direction_at(a, 1), direction_at(b, 0)),
                                            dot(direction_at(a, 1), direction_at(b, 0))));
    if (turn == 0) return std::numeric_limits<double>::infinity();
    return (length_of(a) + length_of(b)) / 2 / turn;
}

double piece_radius(const piece& p) {
    return p.is_arc() ? p.radius : std::numeric_limits<double>::infinity();
}

}  // namespace

piece turned_by(const piece& p, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    piece q = p;
    q.start = turned_point(p.start, c, s);
    q.end = turned_point(p.end, c, s);
    if (p.is_arc()) {
        q.centre = turned_point(p.centre, c, s);
        q.start_angle = p.start_angle + angle;
    }
    return q;
}

pitch_offset offset_pitch(const gear_record& gear, const flank_fit& flank, double start,
                          bool from_tip, double distance, const place_rules& rules,
                          bool any_place) {
    const double negligible = rules.negligible, corner_negligible = rules.corner_negligible;
    const double pitch = 2 * checked::div(pi, gear.tooth_count);
    const std::vector<piece> window = gear_chain(gear, flank, start - pitch, from_tip, 3);
    const std::size_t per = window.size() / 3;
    const chain_offset o = offset_chain(window, false, distance);
    pitch_offset out;
    if (o.path.empty()) return out;

    // The path between the land middles at start and a pitch on: there it is square to the
    // ray, beside the land (or the corner, where there is no land).
    const double land = from_tip ? gear.outside_diameter / 2 : gear.root_diameter / 2;
    const double expected = land - distance;
    const double reach = 2 * (gear.outside_diameter / 2 + std::abs(distance)) + 1;
    const cut a = ray_cut(o.path, start, reach, expected);
    const cut b = ray_cut(o.path, start + pitch, reach, expected);
    if (!a.found || !b.found || b.piece < a.piece) return out;
    if (a.piece == b.piece) {
        out.path.push_back(part_of(o.path[a.piece], a.t, b.t));
    } else {
        if (a.t < 1) out.path.push_back(part_of(o.path[a.piece], a.t, 1));
        for (std::size_t k = a.piece + 1; k < b.piece; ++k) out.path.push_back(o.path[k]);
        if (b.t > 0) out.path.push_back(part_of(o.path[b.piece], 0, b.t));
    }
    // The ends exactly a pitch apart, so the turned copies join.
    const piece& first = out.path.front();
    out.path.back().end = turned_point(first.start, std::cos(pitch), std::sin(pitch));

    const double d = std::abs(distance);
    // The corners of the middle pitch: corner[k] where piece k - 1 meets piece k, the
    // outline turning towards the tool by more than the fillet of radius D it keeps there
    // lets go unseen: D (1 / cos(turn / 2) - 1) from the corner to the trimmed path's
    // reach.
    // The trim meets each side d tan(turn / 2) from the corner (for straight sides; twice
    // that is allowed for curved ones): corner_reach[k], 0 where there is no corner.
    // A corner turns several times as far as the vertices beside it: the rows round a tight
    // fillet each turn by about as much, and are the fillet, not corners.
    const auto turn_at = [&](std::size_t j) {  // where window[j - 1] meets window[j]
        const piece& before = window[j - 1];
        const piece& p = window[j];
        if (length_of(before) == 0 || length_of(p) == 0) return 0.0;
        const point ta = direction_at(before, 1), tb = direction_at(p, 0);
        return std::atan2(cross(ta, tb), dot(ta, tb));
    };
    constexpr double corner_beside = 3;
    std::vector<bool> corner(per, false);
    std::vector<double> corner_reach(per, 0.0);
    for (std::size_t k = 0; k < per; ++k) {
        const double turn = turn_at(per + k);
        const double beside =
            std::max(std::abs(turn_at(per + k - 1)), std::abs(turn_at(per + k + 1)));
        corner[k] = turn * distance > 0 && std::abs(turn) > corner_beside * beside &&
                    d * (1 / std::cos(turn / 2) - 1) > corner_negligible;
        if (corner[k]) corner_reach[k] = 2 * d * std::tan(std::abs(turn) / 2);
    }

    // The places of the middle pitch, a run of pieces not reached; runs that meet across
    // the pitch's ends are one (the next pitch begins as this one does).
    std::vector<bool> reached(o.reached.begin() + std::ptrdiff_t(per),
                              o.reached.begin() + std::ptrdiff_t(2 * per));
    const auto first_reached = std::find(reached.begin(), reached.end(), true);
    const bool all_reached = first_reached == reached.begin() &&
                             std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
    const bool any_corner = std::find(corner.begin(), corner.end(), true) != corner.end();
    if (all_reached && (any_place || !any_corner)) return out;
    const std::size_t begin =
        first_reached == reached.end() ? 0 : std::size_t(first_reached - reached.begin());
    const piece_index path_index(o.path);
    // The nearest point of the path, looked for nearby first: material is seldom more
    // than the offset, but across a narrow space it may be the space's depth.
    const auto nearest_path = [&](point q) {
        for (double look = d + 1e-4;; look *= 4) {
            const double at = distance_within(path_index, o.path, q, look);
            if (at < look || look > 4 * gear.outside_diameter) return at;
        }
    };
    const auto to_path = [&](point q) {
        if (any_place) return distance_within(path_index, o.path, q, d + negligible * 2 + 1e-12);
        return nearest_path(q);
    };
    for (std::size_t i = 1; i <= per && !all_reached; ++i) {
        const std::size_t k0 = (begin + i) % per;
        if (reached[k0]) continue;
        if (!reached[(k0 + per - 1) % per] && first_reached != reached.end()) continue;
        // A run starts at k0: pieces k0 .. k0 + count - 1, and the vertices from k0 to the
        // end of the last.
        std::size_t count = 0;
        while (count < per && !reached[(k0 + count) % per]) ++count;
        left_place place;
        place.curvature_radius = std::numeric_limits<double>::infinity();
        std::size_t corners = 0;
        for (std::size_t k = k0; k <= k0 + count; ++k) {
            const piece& p = window[per + (k % per)];
            const piece& before = window[per + (k % per) - 1];
            if (corner[k % per]) ++corners;
            if (k < k0 + count)
                place.curvature_radius = std::min(place.curvature_radius, piece_radius(p));
            if (!corner[k % per])
                place.curvature_radius = std::min(place.curvature_radius, corner_radius(before, p));
        }
        // Beside a corner, a stretch no tighter than the offset that lies within the reach
        // of the trim across the corner is the corner's; one reaching further, or from one
        // corner to the next (a land whose two trims overlap), is a gap of its own,
        // narrower than twice the offset.
        bool shadow = rules.corner_shadows && corners == 1 && !(place.curvature_radius < d);
        double most = -1;
        for (std::size_t k = k0; k < k0 + count; ++k) {
            const piece& p = window[per + (k % per)];
            for (double t : {0.0, .25, .5, .75, 1.0}) {
                const point q = point_at(p, t);
                const double m = to_path(q) - d;
                if (m > most) {
                    most = m;
                    place.angle = std::atan2(q.y, q.x);
                    place.radius = norm(q);
                }
                bool near_corner = false;
                for (std::size_t c = k0; c <= k0 + count && !near_corner; ++c)
                    near_corner =
                        corner[c % per] && pinaxel::distance(q, window[per + (c % per)].start) <=
                                               corner_reach[c % per] + 1e-9;
                shadow = shadow && near_corner;
            }
        }
        place.material = std::max(most, 0.0);
        if (place.material > negligible && !shadow) out.places.push_back(place);
        if (any_place && !out.places.empty()) break;
        if (first_reached == reached.end()) break;  // the whole pitch is one place
    }
    if (any_place) return out;
    for (std::size_t k = 0; k < per; ++k) {
        if (!corner[k]) continue;
        const point q = window[per + k].start;
        left_place place{.angle = std::atan2(q.y, q.x),
                         .radius = norm(q),
                         .curvature_radius = 0,
                         .material = std::max(nearest_path(q) - d, 0.0),
                         .corner = true};
        if (place.material > corner_negligible) out.places.push_back(place);
    }
    return out;
}

double largest_clear_offset(const gear_record& gear, const flank_fit& flank, double start,
                            bool from_tip, double side, double clear, double leaving,
                            const place_rules& rules) {
    constexpr double per_inch = 1e6;  // the steps of the answer
    const auto clears = [&](std::int64_t steps) {
        const pitch_offset o = offset_pitch(gear, flank, start, from_tip,
                                            side * (double(steps) / per_inch), rules, true);
        return !o.path.empty() && o.places.empty();
    };
    std::int64_t lo = std::int64_t(std::floor(clear * per_inch));
    std::int64_t hi = std::int64_t(std::ceil(leaving * per_inch));
    // Without a known bound: doubled until one leaves a place, at most to the tooth depth.
    if (hi <= lo) {
        const double depth = gear.outside_diameter / 2 - gear.root_diameter / 2;
        hi = std::max<std::int64_t>(2 * lo, 128);
        while (clears(hi)) {
            if (double(hi) / per_inch >= depth) return double(hi) / per_inch;
            lo = hi;
            hi *= 2;
        }
    }
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (clears(mid) ? lo : hi) = mid;
    }
    return double(lo) / per_inch;
}

}  // namespace pinaxel

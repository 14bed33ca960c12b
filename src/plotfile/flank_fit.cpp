#include "plotfile/flank_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pinaxel {

namespace {

struct vec {
    double x = 0, y = 0;
};
vec operator+(vec a, vec b) { return {a.x + b.x, a.y + b.y}; }
vec operator-(vec a, vec b) { return {a.x - b.x, a.y - b.y}; }
vec operator*(double k, vec a) { return {k * a.x, k * a.y}; }
double dot(vec a, vec b) { return a.x * b.x + a.y * b.y; }
double cross(vec a, vec b) { return a.x * b.y - a.y * b.x; }
double length(vec a) { return std::hypot(a.x, a.y); }
vec unit(vec a) { return (1 / length(a)) * a; }

// The frame of the tooth form: x across the tooth centre line, y along it.
vec cartesian(const polar_point& p) {
    return {p.radius * std::sin(p.angle), p.radius * std::cos(p.angle)};
}
polar_point polar(vec p) { return {std::hypot(p.x, p.y), std::atan2(p.x, p.y)}; }

// A straight or circular piece from a to b, measured against the rows.
class piece {
public:
    piece(vec a, vec b, double bulge) : a_(a), b_(b), bulge_(bulge) {
        if (bulge == 0) return;
        const vec chord = b - a;
        const vec left{-chord.y, chord.x};
        centre_ = 0.5 * (a + b) + ((1 - bulge * bulge) / (4 * bulge)) * left;
        radius_ = length(a - centre_);
        side_ = bulge > 0 ? 1 : -1;
    }
    double bulge() const { return bulge_; }
    vec end() const { return b_; }

    // The farthest any point of the segment a..b lies from this arc, when both ends lie in
    // its wedge (then all of it does, the wedge being convex); nullopt otherwise. Along a
    // line the distance from the centre is convex, so its extremes are at the ends and at
    // the foot of the perpendicular from the centre.
    std::optional<double> segment_deviation(vec a, vec b) const {
        if (bulge_ == 0 || std::abs(bulge_) > 1) return std::nullopt;
        if (!within_sweep(a - centre_) || !within_sweep(b - centre_)) return std::nullopt;
        const vec d = b - a;
        const double dd = dot(d, d);
        const double t = dd > 0 ? std::clamp(dot(centre_ - a, d) / dd, 0.0, 1.0) : 0.0;
        const double foot = length(a + t * d - centre_) - radius_;
        return std::max({std::abs(length(a - centre_) - radius_),
                         std::abs(length(b - centre_) - radius_), std::abs(foot)});
    }

    double distance(vec p) const {
        if (bulge_ == 0) return segment_distance(p);
        const vec from_centre = p - centre_;
        if (within_sweep(from_centre)) return std::abs(length(from_centre) - radius_);
        return std::min(length(p - a_), length(p - b_));
    }

private:
    double segment_distance(vec p) const {
        const vec d = b_ - a_;
        const double dd = dot(d, d);
        const double t = dd > 0 ? std::clamp(dot(p - a_, d) / dd, 0.0, 1.0) : 0.0;
        return length(p - (a_ + t * d));
    }
    // Whether the direction from the centre lies in the arc's wedge. Half-turn wedges and
    // smaller are the points on the inner side of both end radii; a larger arc holds what
    // its smaller complement does not.
    bool within_sweep(vec v) const {
        const vec ra = a_ - centre_;
        const vec rb = b_ - centre_;
        if (std::abs(bulge_) <= 1) return side_ * cross(ra, v) >= 0 && side_ * cross(v, rb) >= 0;
        return !(side_ * cross(rb, v) > 0 && side_ * cross(v, ra) > 0);
    }

    vec a_, b_;
    double bulge_;
    vec centre_{};
    double radius_ = 0;
    double side_ = 0;
};

// The bulge of the arc from a to b that leaves a along `tangent` (or, with `at_end`, that
// reaches b along it): the chord makes half the sweep with either end tangent.
double bulge_from_tangent(vec a, vec b, vec tangent, bool at_end) {
    const vec chord = b - a;
    const double half_sweep = at_end ? std::atan2(cross(chord, tangent), dot(chord, tangent))
                                     : std::atan2(cross(tangent, chord), dot(tangent, chord));
    return std::tan(half_sweep / 2);
}

// Radians by which the two end tangents' angles with the chord may differ for the biarc to
// be written as the one arc (or line) they nearly are.
constexpr double one_circle = 1e-9;

// The bulge below which an arc is written straight: it turns by 4e-9 radians at most,
// and its centre lies within 2.5e8 chords, near enough for distances exact to 1e-16 of
// that.
constexpr double flat_bulge = 1e-9;

// Points along a row segment that no single arc's wedge holds.
constexpr int edge_samples = 8;

// Deviations above this are not fits; NaN counts as one.
bool within(double deviation, double tolerance) { return deviation <= tolerance; }

class fitter {
public:
    fitter(std::span<const polar_point> polyline, double tolerance, fit_kind kind)
        : tolerance_(tolerance), kind_(kind) {
        for (const polar_point& p : polyline) {
            const vec c = cartesian(p);
            if (!points_.empty() && c.x == points_.back().x && c.y == points_.back().y) continue;
            polar_.push_back(p);
            points_.push_back(c);
        }
    }

    flank_fit fit() {
        flank_fit out;
        if (points_.empty()) return out;
        out.knots.push_back(polar_[0]);
        if (points_.size() < 2) return out;
        const std::vector<std::size_t> ends = run_ends();
        std::size_t start = 0;
        for (std::size_t end : ends) {
            if (kind_ == fit_kind::arcs) tangents_for(start, end);
            fit_run(start, end, out);
            start = end;
        }
        return out;
    }

private:
    // The last row of every smooth run: each corner, then the polyline's end.
    std::vector<std::size_t> run_ends() const {
        const std::size_t n = points_.size();
        std::vector<double> turn(n, 0.0);
        for (std::size_t k = 1; k + 1 < n; ++k) {
            const vec in = points_[k] - points_[k - 1];
            const vec out = points_[k + 1] - points_[k];
            turn[k] = std::abs(std::atan2(cross(in, out), dot(in, out)));
        }
        std::vector<std::size_t> ends;
        for (std::size_t k = 1; k + 1 < n; ++k) {
            const double neighbours = std::max(turn[k - 1], turn[k + 1]);
            if (turn[k] > corner_turn && turn[k] > corner_ratio * neighbours) ends.push_back(k);
        }
        ends.push_back(n - 1);
        return ends;
    }

    // The flank's direction at each row of the run from its neighbours (the derivative of
    // the parabola through three rows, by chord length), and at the run's ends that of the
    // circle through the end rows, so a corner does not bend the tangents beside it.
    void tangents_for(std::size_t first, std::size_t last) {
        tangents_.resize(points_.size());
        if (last - first < 2) {
            tangents_[first] = tangents_[last] = unit(points_[last] - points_[first]);
            return;
        }
        for (std::size_t k = first + 1; k < last; ++k) {
            const vec d1 = points_[k] - points_[k - 1];
            const vec d2 = points_[k + 1] - points_[k];
            const double h1 = length(d1), h2 = length(d2);
            tangents_[k] = unit((h2 / (h1 * (h1 + h2))) * d1 + (h1 / (h2 * (h1 + h2))) * d2);
        }
        tangents_[first] =
            reflected(tangents_[first + 1], unit(points_[first + 1] - points_[first]));
        tangents_[last] = reflected(tangents_[last - 1], unit(points_[last] - points_[last - 1]));
    }
    static vec reflected(vec t, vec about) { return (2 * dot(t, about)) * about - t; }

    // The pieces from row i to row j, when they hold every row between within the
    // tolerance; their deviation then.
    std::optional<double> try_pieces(std::size_t i, std::size_t j,
                                     std::vector<piece>& pieces) const {
        pieces.clear();
        if (kind_ == fit_kind::lines) {
            pieces.emplace_back(points_[i], points_[j], 0.0);
        } else if (!biarc(i, j, pieces)) {
            return std::nullopt;
        }
        double worst = 0;
        const auto check = [&](vec p) {
            double d = pieces[0].distance(p);
            for (std::size_t k = 1; k < pieces.size(); ++k) d = std::min(d, pieces[k].distance(p));
            worst = std::max(worst, d);
            return within(d, tolerance_);
        };
        if (kind_ == fit_kind::lines) {
            // The distance to a segment is convex: the rows decide for the row segments.
            for (std::size_t k = i + 1; k < j; ++k)
                if (!check(points_[k])) return std::nullopt;
            return worst;
        }
        for (std::size_t k = i; k < j; ++k) {
            // The whole row segment: exactly where one arc's wedge holds it, else at
            // points along it (a segment across the join of the biarc).
            std::optional<double> d;
            for (const piece& p : pieces) {
                const std::optional<double> e = p.segment_deviation(points_[k], points_[k + 1]);
                if (e && (!d || *e < *d)) d = e;
            }
            if (d) {
                worst = std::max(worst, *d);
                if (!within(*d, tolerance_)) return std::nullopt;
                continue;
            }
            for (int s = 0; s <= edge_samples; ++s) {
                const double u = double(s) / edge_samples;
                if (!check(points_[k] + u * (points_[k + 1] - points_[k]))) return std::nullopt;
            }
        }
        return worst;
    }

    // Two arcs from row i to row j, tangent to the flank at both rows and to each other
    // where they meet: each runs the same distance d from its row along its tangent to the
    // point where the two tangent lines of the join meet, |v - d (ti + tj)| = 2 d.
    bool biarc(std::size_t i, std::size_t j, std::vector<piece>& pieces) const {
        const vec a = points_[i], b = points_[j];
        const vec ti = tangents_[i], tj = tangents_[j];
        const vec v = b - a;
        // Tangents that make the same angle with the chord belong to one circle (or one
        // line): a single piece.
        const double from_i = std::atan2(cross(ti, v), dot(ti, v));
        const double to_j = std::atan2(cross(v, tj), dot(v, tj));
        if (std::abs(from_i - to_j) <= one_circle) {
            pieces.emplace_back(a, b, straightened(std::tan((from_i + to_j) / 4)));
            return true;
        }
        const vec t = ti + tj;
        const double vt = dot(v, t);
        const double quad = dot(t, t) - 4;  // <= 0
        const double vv = dot(v, v);
        const double root = std::sqrt(vt * vt - quad * vv);
        const double d = vv / (vt + root);
        if (!(d > 0) || !std::isfinite(d)) return false;
        const vec join = 0.5 * ((a + d * ti) + (b - d * tj));
        const double first = straightened(bulge_from_tangent(a, join, ti, false));
        const double second = straightened(bulge_from_tangent(join, b, tj, true));
        if (!std::isfinite(first) || !std::isfinite(second)) return false;
        pieces.emplace_back(a, join, first);
        pieces.emplace_back(join, b, second);
        return true;
    }

    // 0 for an arc that turns by less than flat_bulge allows: it is written as the straight
    // piece it nearly is, and measured so (the centre of so flat an arc lies too far off
    // for its distances to be exact).
    static double straightened(double bulge) { return std::abs(bulge) <= flat_bulge ? 0.0 : bulge; }

    // Greedy reach over one smooth run: from each knot, doubling the span while it fits,
    // then halving back into the first span that did not.
    void fit_run(std::size_t first, std::size_t last, flank_fit& out) {
        std::vector<piece> trial;
        std::size_t i = first;
        while (i < last) {
            std::size_t good = i;
            double good_deviation = 0;
            std::size_t bad = last + 1;
            for (std::size_t span = 1;; span *= 2) {
                const std::size_t j = std::min(i + span, last);
                if (const auto d = try_pieces(i, j, trial)) {
                    good = j;
                    good_deviation = *d;
                    if (j == last) break;
                } else {
                    bad = j;
                    break;
                }
            }
            while (bad - good > 1 && good < last) {
                const std::size_t mid = good + (bad - good) / 2;
                if (const auto d = try_pieces(i, mid, trial)) {
                    good = mid;
                    good_deviation = *d;
                } else {
                    bad = mid;
                }
            }
            if (good == i) {
                // Not even the next row: the row segment itself, which deviates by nothing.
                good = i + 1;
                good_deviation = 0;
                trial.assign(1, piece(points_[i], points_[good], 0.0));
            } else {
                try_pieces(i, good, trial);
            }
            for (std::size_t k = 0; k < trial.size(); ++k) {
                out.bulges.push_back(trial[k].bulge());
                out.deviations.push_back(good_deviation);
                // The join of a biarc is a new point; every other knot is a row as given.
                out.knots.push_back(k + 1 < trial.size() ? polar(trial[k].end()) : polar_[good]);
            }
            out.max_deviation = std::max(out.max_deviation, good_deviation);
            i = good;
        }
    }

    double tolerance_;
    fit_kind kind_;
    std::vector<polar_point> polar_;
    std::vector<vec> points_;
    std::vector<vec> tangents_;
};

}  // namespace

flank_fit fit_flank(std::span<const polar_point> polyline, double tolerance, fit_kind kind) {
    return fitter(polyline, tolerance, kind).fit();
}

}  // namespace pinaxel

#include "contour/piece_crossings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pinaxel {

namespace {

// How far outside [0, 1] a parameter may fall and still count as on the piece: rounding
// in the solutions below, not a real overshoot.
constexpr double parameter_slack = 1e-12;

bool on_piece(double t) { return t >= -parameter_slack && t <= 1 + parameter_slack; }

// The parameter of q on p, which lies on p's line or circle; whether it is on the piece.
bool parameter_on(const piece& p, point q, double& t) {
    t = parameter_of(p, q);
    if (p.is_arc()) {
        // The slack as an angle: the point's distance from an end compared along the arc.
        const double slack = parameter_slack * std::max(1.0, 1 / (p.radius * std::abs(p.sweep)));
        if (t < -slack || t > 1 + slack) return false;
    } else if (!on_piece(t)) {
        return false;
    }
    t = std::clamp(t, 0.0, 1.0);
    return true;
}

// The points of the line through a and b at distance r from c: a + u (b - a).
int line_circle(point a, point b, point c, double r, double u[2]) {
    const point d = b - a, f = a - c;
    const double A = dot(d, d), B = 2 * dot(f, d), C = dot(f, f) - r * r;
    if (A == 0) return 0;
    double disc = B * B - 4 * A * C;
    // A line that touches the circle within rounding touches it once.
    if (disc < 0) {
        if (disc > -1e-12 * B * B) disc = 0;
        else return 0;
    }
    const double s = std::sqrt(disc);
    // The root without cancellation first, the other from the product of the roots.
    const double q = -(B + (B < 0 ? -s : s)) / 2;
    if (q == 0) {
        u[0] = 0;
        return 1;
    }
    u[0] = q / A;
    u[1] = C / q;
    return disc == 0 ? 1 : 2;
}

}  // namespace

std::vector<crossing> crossings_of(const piece& a, const piece& b) {
    std::vector<crossing> out;
    const auto keep = [&](point q) {
        crossing c;
        if (!parameter_on(a, q, c.ta) || !parameter_on(b, q, c.tb)) return;
        c.at = q;
        out.push_back(c);
    };
    if (!a.is_arc() && !b.is_arc()) {
        const point r = a.end - a.start, s = b.end - b.start;
        const double d = cross(r, s);
        if (d == 0) return out;
        const point w = b.start - a.start;
        const double ta = cross(w, s) / d, tb = cross(w, r) / d;
        if (!on_piece(ta) || !on_piece(tb)) return out;
        crossing c;
        c.ta = std::clamp(ta, 0.0, 1.0);
        c.tb = std::clamp(tb, 0.0, 1.0);
        c.at = point_at(a, c.ta);
        out.push_back(c);
        return out;
    }
    if (a.is_arc() != b.is_arc()) {
        const piece& line = a.is_arc() ? b : a;
        const piece& arc = a.is_arc() ? a : b;
        double u[2];
        const int n = line_circle(line.start, line.end, arc.centre, arc.radius, u);
        for (int k = 0; k < n; ++k) {
            if (!on_piece(u[k])) continue;
            keep(point_at(line, std::clamp(u[k], 0.0, 1.0)));
        }
        return out;
    }
    // Two circles.
    const point d = b.centre - a.centre;
    const double dd = norm(d);
    if (dd == 0) return out;
    const double x = (dd * dd + a.radius * a.radius - b.radius * b.radius) / (2 * dd);
    double h2 = a.radius * a.radius - x * x;
    if (h2 < 0) {
        if (h2 > -1e-12 * a.radius * a.radius) h2 = 0;
        else return out;
    }
    const double h = std::sqrt(h2);
    const point along = (1 / dd) * d;
    const point foot = a.centre + x * along;
    keep(foot + h * left_of(along));
    if (h > 0) keep(foot - h * left_of(along));
    return out;
}

piece_index::piece_index(std::span<const piece> pieces) {
    seen_.assign(pieces.size(), 0);
    if (pieces.empty()) {
        starts_.assign(2, 0);
        return;
    }
    std::vector<box>& boxes = boxes_;
    boxes.reserve(pieces.size());
    all_ = bounds_of(pieces.front());
    for (const piece& p : pieces) {
        boxes.push_back(bounds_of(p));
        all_.x0 = std::min(all_.x0, boxes.back().x0);
        all_.y0 = std::min(all_.y0, boxes.back().y0);
        all_.x1 = std::max(all_.x1, boxes.back().x1);
        all_.y1 = std::max(all_.y1, boxes.back().y1);
    }
    // About one cell per piece, at most 2048 a side.
    const double width = std::max(all_.x1 - all_.x0, all_.y1 - all_.y0);
    const double side = std::clamp(std::sqrt(double(pieces.size())), 1.0, 2048.0);
    cell_ = width > 0 ? width / side : 1;
    columns_ = std::int64_t((all_.x1 - all_.x0) / cell_) + 1;
    rows_ = std::int64_t((all_.y1 - all_.y0) / cell_) + 1;
    const std::size_t cells = std::size_t(columns_ * rows_);
    starts_.assign(cells + 1, 0);
    // Counted, then placed: the entries of cell c are entries_[starts_[c] .. starts_[c+1]).
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const cell_range r = cells_of(boxes[k], 0);
            for (std::int64_t j = r.j0; j <= r.j1; ++j)
                for (std::int64_t i = r.i0; i <= r.i1; ++i) {
                    const std::size_t cell = std::size_t(j * columns_ + i);
                    if (pass == 0) ++starts_[cell + 1];
                    else entries_[starts_[cell]++] = std::uint32_t(k);
                }
        }
        if (pass == 0) {
            for (std::size_t c = 0; c < cells; ++c) starts_[c + 1] += starts_[c];
            entries_.resize(starts_[cells]);
        } else {
            // Placing moved each start to the next cell's: move them back.
            for (std::size_t c = cells; c > 0; --c) starts_[c] = starts_[c - 1];
            starts_[0] = 0;
        }
    }
}

piece_index::cell_range piece_index::cells_of(const box& b, double margin) const {
    const auto column = [&](double x) {
        return std::clamp<std::int64_t>(std::int64_t(std::floor((x - all_.x0) / cell_)), 0,
                                        columns_ - 1);
    };
    const auto row = [&](double y) {
        return std::clamp<std::int64_t>(std::int64_t(std::floor((y - all_.y0) / cell_)), 0,
                                        rows_ - 1);
    };
    return {column(b.x0 - margin), row(b.y0 - margin), column(b.x1 + margin), row(b.y1 + margin)};
}

}  // namespace pinaxel

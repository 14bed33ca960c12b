#include "measuring/form_contact.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "measuring/root_search.h"
#include "platform/checked_math.h"

namespace pinaxel::inspection {

namespace {

// The resting wire's centre is found to 1e-13 in, far below any row spacing.
constexpr double resting_width = 1e-13;

struct indexed_point {
    double x = 0;
    double y = 0;
    std::int32_t row = 0;
};

struct nearest_point {
    double distance = std::numeric_limits<double>::infinity();
    double x = 0;
    double y = 0;
    std::int32_t row = 0;
    bool at_tip = false;
};

// The rows a step reached, in order (empty rows hold (0, 0) and are skipped).
std::vector<indexed_point> outline_rows(const tooth_form& form) {
    std::vector<indexed_point> rows;
    for (std::int32_t k = 0; k <= form.last_row(); ++k) {
        const form_point& p = form.rows[std::size_t(k)];
        if (p.x != 0 || p.y != 0) rows.push_back({p.x, p.y, k});
    }
    if (rows.size() < 2) checked::raise(error::illegal_function_call);
    return rows;
}

// The outline point nearest (cx, cy): the polyline through the rows, and the root circle
// of radius `root` under them.
nearest_point nearest_on_outline(const std::vector<indexed_point>& rows, double root, double cx,
                                 double cy) {
    nearest_point best;
    for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        const indexed_point& a = rows[j];
        const indexed_point& b = rows[j + 1];
        const double ux = b.x - a.x, uy = b.y - a.y;
        const double length2 = ux * ux + uy * uy;
        const double t =
            length2 > 0 ? std::clamp(((cx - a.x) * ux + (cy - a.y) * uy) / length2, 0.0, 1.0) : 0;
        const double px = a.x + t * ux, py = a.y + t * uy;
        const double d2 = (cx - px) * (cx - px) + (cy - py) * (cy - py);
        if (d2 < best.distance) {
            best = {d2, px, py, t < 0.5 ? a.row : b.row, j + 2 == rows.size() && t == 1.0};
        }
    }
    best.distance = std::sqrt(best.distance);  // compared squared above
    const double centre = std::hypot(cx, cy);
    if (centre - root < best.distance) {
        best = {centre - root, cx * root / centre, cy * root / centre, rows.front().row, false};
    }
    return best;
}

}  // namespace

std::optional<double> listed_centre_distance(const wire_table& wires, double d) {
    const std::size_t n = std::min(wires.diameter.size(), wires.centre_distance.size());
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const double d0 = wires.diameter[j], d1 = wires.diameter[j + 1];
        if (d0 <= d && d <= d1) {
            const double h0 = wires.centre_distance[j], h1 = wires.centre_distance[j + 1];
            return d1 > d0 ? h0 + (h1 - h0) * (d - d0) / (d1 - d0) : h0;
        }
    }
    return std::nullopt;
}

std::optional<wire_range> listed_wires(const wire_table& wires) {
    const std::size_t n = std::min(wires.diameter.size(), wires.centre_distance.size());
    if (n < 2 || !(wires.diameter.front() > 0)) return std::nullopt;
    return wire_range{wires.diameter.front(), wires.diameter[n - 1]};
}

form_contact wire_on_form(const gear_record& record, const tooth_form& form, double d,
                          std::optional<double> centre_distance, double turn) {
    const std::vector<indexed_point> rows = outline_rows(form);
    // The flank turned towards its tooth's centre is, seen from the flank, the space's
    // centre line turned away from it.
    const double lambda = pi / 2 - pi / record.tooth_count - turn;
    const double c = std::cos(lambda), s = std::sin(lambda);
    const double root = record.root_diameter / 2;
    const auto at = [&](double h) { return nearest_on_outline(rows, root, h * c, h * s); };
    double h = 0;
    if (centre_distance) {
        h = *centre_distance;
    } else {
        // The wire sinks until its radius reaches the outline; the distance from a centre
        // on the space's centre line to the outline grows as the centre rises.
        const double top = std::max(record.outside_diameter / 2, rows.back().y) + d;
        h = bisect([&](double v) { return at(v).distance; }, std::max(root, 0.0), top, d / 2,
                   resting_width);
    }
    const nearest_point p = at(h);
    return {h, std::hypot(p.x, p.y), p.row, p.at_tip};
}

}  // namespace pinaxel::inspection

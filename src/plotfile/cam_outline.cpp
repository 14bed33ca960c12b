#include "plotfile/cam_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/checked_math.h"
#include "plotfile/flank_points.h"
#include "plotfile/gear_outline.h"

namespace pinaxel {

namespace {

bool tooth_type(dxf_plot t) { return t == dxf_plot::tooth || t == dxf_plot::whole_tooth; }

// Lays the fitted flank out round the gear. The knots are polar in the frame of the tooth
// form; on the clockwise side of a tooth centred at c a knot lies at c - angle (the tooth
// form turned into place), on the counter-clockwise side at c + angle (its mirror image,
// so its bulges change sign). A land of half angle h is an arc of bulge tan(h / 2) whole,
// tan(h / 4) from its middle.
class contour_walk {
public:
    contour_walk(const flank_fit& flank, const gear_record& gear)
        : knots_(flank.knots), bulges_(flank.bulges), gear_(gear) {}

    // The clockwise flank of the tooth at c from its root corner up to its tip corner,
    // the tip land, the other flank down to its root corner, then the root land (whose end
    // is the next tooth's first point). Without a root land the two root corners are one
    // point, which the next tooth writes.
    void tooth(double c, bool root_land_follows) {
        const std::size_t m = knots_.size() - 1;
        for (std::size_t k = 0; k < m; ++k) {
            point(knots_[k].radius, c - knots_[k].angle);
            bulge(bulges_[k]);
        }
        point(knots_[m].radius, c - knots_[m].angle);
        if (gear_.tip_half_angle != 0) {
            bulge(std::tan(gear_.tip_half_angle / 2));
            point(knots_[m].radius, c + knots_[m].angle);
        }
        ccw_flank_down(c);
        if (gear_.start_roll_angle != 0) {
            if (root_land_follows) bulge(std::tan(gear_.start_roll_angle / 2));
        } else if (root_land_follows) {
            out_.vertices.pop_back();
        }
    }

    // The counter-clockwise flank of the tooth at c, from the tip corner (written before)
    // down to the root corner.
    void ccw_flank_down(double c) {
        for (std::size_t k = knots_.size() - 1; k-- > 0;) {
            bulge(bulges_[k]);
            point(knots_[k].radius, c + knots_[k].angle);
        }
    }

    // The clockwise flank of the tooth at c, from its root corner (written) up.
    void cw_flank_up(double c) {
        for (std::size_t k = 0; k + 1 < knots_.size(); ++k) {
            bulge(bulges_[k]);
            point(knots_[k + 1].radius, c - knots_[k + 1].angle);
        }
    }

    void point(double radius, double angle) { out_.vertices.push_back({radius, angle, 0}); }
    void bulge(double b) { out_.vertices.back().bulge = b; }

    contour take(bool closed) {
        out_.closed = closed;
        return std::move(out_);
    }

    // The flank of the tooth at `centre` on its counter-clockwise side (+1) or clockwise
    // side (-1), from the root corner to the tip corner, as one contour.
    contour flank(double centre, double side) {
        contour f;
        for (std::size_t k = 0; k < knots_.size(); ++k) {
            f.vertices.push_back({knots_[k].radius, centre + side * knots_[k].angle,
                                  k < bulges_.size() ? -side * bulges_[k] : 0.0});
        }
        return f;
    }

private:
    const std::vector<polar_point>& knots_;
    const std::vector<double>& bulges_;
    const gear_record& gear_;
    contour out_;
};

}  // namespace

flank_fit fitted_flank(const gear_record& gear, const tooth_form& form,
                       const std::optional<outline_fit>& fit) {
    const double q = checked::div(pi, gear.tooth_count);
    std::vector<polar_point> polyline;
    polyline.push_back({gear.root_diameter / 2, q - gear.start_roll_angle});
    const flank_points flank(form);
    // The first row of a generated form is the root corner itself, worked out another way
    // (and the last row may be the tip corner): such a row is left out, or the outline would
    // carry a piece a few units in the last place long, a vertex written twice that CAM
    // systems take for a degenerate segment. The corners stay, since the lands start there.
    const auto same_point = [](const polar_point& a, const polar_point& b) {
        const double apart =
            std::hypot(a.radius * std::cos(a.angle) - b.radius * std::cos(b.angle),
                       a.radius * std::sin(a.angle) - b.radius * std::sin(b.angle));
        return apart <= 64 * std::numeric_limits<double>::epsilon() * std::max(a.radius, b.radius);
    };
    for (const flank_point& p : flank.points()) {
        const polar_point row{p.radius, p.angle()};
        if (!same_point(row, polyline.back())) polyline.push_back(row);
    }
    const polar_point tip{gear.outside_diameter / 2, gear.tip_half_angle};
    if (polyline.size() > 1 && same_point(tip, polyline.back())) polyline.pop_back();
    polyline.push_back(tip);
    if (fit) return fit_flank(polyline, fit->tolerance, fit->kind);
    flank_fit every_row;
    every_row.knots = std::move(polyline);
    every_row.bulges.assign(every_row.knots.size() - 1, 0.0);
    every_row.deviations.assign(every_row.knots.size() - 1, 0.0);
    return every_row;
}

cam_outline make_cam_outline(const dxf_choices& choices, const std::optional<outline_fit>& fit,
                             bool closed, const gear_record& gear, const tooth_form& form) {
    const flank_fit flank = fitted_flank(gear, form, fit);
    const double q = checked::div(pi, gear.tooth_count);
    const double start = startangle_of(choices.axis);
    const std::int32_t repeats =
        outline_repeats(gear, choices.plottype,
                        2 * static_cast<std::int64_t>(flank.knots.size()) + 4);
    const bool whole =
        choices.plottype == dxf_plot::whole_tooth || choices.plottype == dxf_plot::whole_space;
    const double ar = gear.start_roll_angle;
    const double at = gear.tip_half_angle;

    cam_outline out;
    contour_walk walk(flank, gear);
    if (!closed) {
        // Two flanks per repeat, in the order of the drawing's polylines.
        double a = tooth_type(choices.plottype) ? start : start - q;
        double b = tooth_type(choices.plottype) ? start : start + q;
        for (std::int32_t t = 1; t <= repeats; ++t) {
            out.contours.push_back(walk.flank(a, 1));
            out.contours.push_back(walk.flank(b, -1));
            a = a + 2 * q;
            b = b + 2 * q;
        }
    } else if (whole) {
        const double first = tooth_type(choices.plottype) ? start : start - q;
        for (std::int32_t t = 0; t < repeats; ++t) walk.tooth(first + t * 2 * q, true);
        out.contours.push_back(walk.take(true));
    } else if (tooth_type(choices.plottype)) {
        // From the middle of the root land before the tooth to the middle of the one after.
        if (ar != 0) {
            walk.point(gear.root_diameter / 2, start - q);
            walk.bulge(std::tan(ar / 4));
        }
        walk.tooth(start, false);
        if (ar != 0) {
            walk.bulge(std::tan(ar / 4));
            walk.point(gear.root_diameter / 2, start + q);
        }
        out.contours.push_back(walk.take(false));
    } else {
        // From the middle of the tip land before the space to the middle of the one after.
        const double a = start - q;
        const double b = start + q;
        const polar_point tip = flank.knots.back();
        if (at != 0) {
            walk.point(gear.outside_diameter / 2, a);
            walk.bulge(std::tan(at / 4));
        }
        walk.point(tip.radius, a + tip.angle);
        walk.ccw_flank_down(a);
        if (ar != 0) {
            walk.bulge(std::tan(ar / 2));
            walk.point(flank.knots.front().radius, b - flank.knots.front().angle);
        }
        walk.cw_flank_up(b);
        if (at != 0) {
            walk.bulge(std::tan(at / 4));
            walk.point(gear.outside_diameter / 2, b);
        }
        out.contours.push_back(walk.take(false));
    }
    const std::size_t flanks = 2 * static_cast<std::size_t>(repeats);
    out.report = {.pieces = flank.pieces() * flanks, .max_deviation = flank.max_deviation};
    return out;
}

}  // namespace pinaxel

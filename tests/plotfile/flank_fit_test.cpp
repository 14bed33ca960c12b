#include "plotfile/flank_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/gear_record.h"

namespace pinaxel {
namespace {

// Polar points (radius, angle from +y towards +x) of Cartesian ones, as the fit takes them.
std::vector<polar_point> polar_of(const std::vector<std::pair<double, double>>& xy) {
    std::vector<polar_point> out;
    for (auto [x, y] : xy) out.push_back({std::hypot(x, y), std::atan2(x, y)});
    return out;
}

double knot_x(const polar_point& p) { return p.radius * std::sin(p.angle); }
double knot_y(const polar_point& p) { return p.radius * std::cos(p.angle); }

// Rows along a straight line, then turning by 30 degrees: two straight runs.
std::vector<polar_point> bent_line(int rows_each) {
    std::vector<std::pair<double, double>> xy;
    for (int k = 0; k <= rows_each; ++k) xy.push_back({.1 + k * .001, 1});
    const double turn = pi / 6;
    for (int k = 1; k <= rows_each; ++k)
        xy.push_back({.1 + rows_each * .001 + k * .001 * std::cos(turn),
                      1 + k * .001 * std::sin(turn)});
    return polar_of(xy);
}

// Rows a thousandth apart on a circle of radius .5 about (0, 1.5), over 60 degrees.
std::vector<polar_point> circle_rows() {
    std::vector<std::pair<double, double>> xy;
    const int n = 524;  // .5 * pi / 3 / .001
    for (int k = 0; k <= n; ++k) {
        const double a = k * (pi / 3) / n;
        xy.push_back({.5 * std::sin(a), 1.5 - .5 * std::cos(a)});
    }
    return polar_of(xy);
}

TEST(FlankFit, StraightRunsAreOnePieceEachAndTheCornerIsAKnot) {
    const std::vector<polar_point> rows = bent_line(50);
    for (fit_kind kind : {fit_kind::lines, fit_kind::arcs}) {
        const flank_fit fit = fit_flank(rows, .0001, kind);
        ASSERT_EQ(fit.pieces(), 2u) << int(kind);
        ASSERT_EQ(fit.knots.size(), fit.pieces() + 1);
        // The corner row is written as given, and the ends too.
        const polar_point corner = rows[50];
        EXPECT_TRUE(std::any_of(fit.knots.begin(), fit.knots.end(), [&](const polar_point& k) {
            return k.radius == corner.radius && k.angle == corner.angle;
        }));
        EXPECT_EQ(fit.knots.front().angle, rows.front().angle);
        EXPECT_EQ(fit.knots.back().angle, rows.back().angle);
        EXPECT_LT(fit.max_deviation, 1e-12);
        for (double b : fit.bulges) EXPECT_LT(std::abs(b), 1e-9);
    }
}

// A circle is one arc for the arc fit, and many segments for the line fit, fewer as the
// tolerance grows; a bent circle is two biarcs meeting tangentially.
TEST(FlankFit, CircleRowsAreOneArcWithinTheTolerance) {
    const std::vector<polar_point> rows = circle_rows();
    const flank_fit arc = fit_flank(rows, .00001, fit_kind::arcs);
    ASSERT_EQ(arc.pieces(), 1u);
    EXPECT_LE(arc.max_deviation, .00001);
    // Counter-clockwise in x right, y up: bulge tan(sweep / 4).
    EXPECT_NEAR(arc.bulges[0], std::tan(pi / 12), 1e-9);

    // The same rows pulled .0002 outward in the middle third: no longer one circle.
    std::vector<polar_point> bumped = rows;
    for (std::size_t k = 175; k < 350; ++k) {
        const double x = knot_x(rows[k]), y = knot_y(rows[k]) - 1.5;
        const double s = 1 + .0004 * std::sin(pi * (double(k) - 175) / 175);
        bumped[k] = {std::hypot(x * s, y * s + 1.5), std::atan2(x * s, y * s + 1.5)};
    }
    const flank_fit biarcs = fit_flank(bumped, .00001, fit_kind::arcs);
    EXPECT_GT(biarcs.pieces(), 1u);
    EXPECT_LE(biarcs.max_deviation, .00001);

    std::size_t last = 0;
    for (double t : {.00001, .0001, .001}) {
        const flank_fit lines = fit_flank(rows, t, fit_kind::lines);
        EXPECT_LE(lines.max_deviation, t);
        // A chord of a circle of radius R within t spans sqrt(8 R t) at best; rows a
        // thousandth apart cost the greedy reach a little of each.
        const double span = std::sqrt(8 * .5 * t);
        EXPECT_LE(lines.pieces(), std::size_t(std::ceil(1.1 * (pi / 6) / span)) + 1) << t;
        if (last) {
            EXPECT_LT(lines.pieces(), last);
        }
        last = lines.pieces();
    }
}

TEST(FlankFit, ShortAndRepeatedRows) {
    EXPECT_TRUE(fit_flank({}, .001, fit_kind::arcs).knots.empty());
    const std::vector<polar_point> one = polar_of({{.1, 1}});
    EXPECT_EQ(fit_flank(one, .001, fit_kind::arcs).pieces(), 0u);
    // Rows that repeat the one before are one point; two distinct rows one straight piece.
    const std::vector<polar_point> twice = polar_of({{.1, 1}, {.1, 1}, {.2, 1}, {.2, 1}});
    for (fit_kind kind : {fit_kind::lines, fit_kind::arcs}) {
        const flank_fit fit = fit_flank(twice, .001, kind);
        ASSERT_EQ(fit.pieces(), 1u);
        EXPECT_EQ(fit.bulges[0], 0);
    }
}

}  // namespace
}  // namespace pinaxel

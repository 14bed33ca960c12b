#include "contour/bulge_polyline.h"

#include <gtest/gtest.h>

#include <numbers>

namespace pinaxel {
namespace {

constexpr double pi = std::numbers::pi;
// Exact arithmetic on these small figures but for the last few bits of sin, cos and atan.
constexpr double close = 1e-12;

TEST(BulgePolyline, QuarterCircleFromItsBulge) {
    const piece p = piece_between({1, 0, std::tan(pi / 8)}, {0, 1, 0});
    ASSERT_TRUE(p.is_arc());
    EXPECT_NEAR(p.centre.x, 0, close);
    EXPECT_NEAR(p.centre.y, 0, close);
    EXPECT_NEAR(p.radius, 1, close);
    EXPECT_NEAR(p.sweep, pi / 2, close);
    EXPECT_NEAR(point_at(p, .5).x, std::sqrt(.5), close);
    EXPECT_NEAR(length_of(p), pi / 2, close);
    EXPECT_NEAR(bulge_of(p), std::tan(pi / 8), close);
    // Travel is counter-clockwise: at the start straight up.
    EXPECT_NEAR(direction_at(p, 0).y, 1, close);
}

TEST(BulgePolyline, ParametersBeyondAnArcTellWhichEndIsNearer) {
    const piece p = make_arc({0, 0}, 1, 0, pi / 2);
    EXPECT_NEAR(parameter_of(p, {0, 2}), 1, close);
    EXPECT_GT(parameter_of(p, {-1, .1}), 1);  // just past the end
    EXPECT_LT(parameter_of(p, {.1, -1}), 0);  // just before the start
    const nearest_point n = nearest_on(p, {2, 2});
    EXPECT_NEAR(n.t, .5, close);
    EXPECT_NEAR(n.distance, std::sqrt(8.0) - 1, close);
    EXPECT_NEAR(nearest_on(p, {1, -1}).distance, 1, close);  // nearest the start point
}

TEST(BulgePolyline, BoundsTakeTheExtremePointsAnArcPasses) {
    const box b = bounds_of(make_arc({0, 0}, 1, -pi / 4, pi / 2));
    EXPECT_NEAR(b.x1, 1, close);
    EXPECT_NEAR(b.x0, std::sqrt(.5), close);
    EXPECT_NEAR(b.y0, -std::sqrt(.5), close);
    const box c = bounds_of(make_arc({0, 0}, 1, pi / 4, -pi / 2));  // the same, clockwise
    EXPECT_NEAR(c.x1, 1, close);
}

TEST(BulgePolyline, PartsAndReversalKeepTheCircle) {
    const piece p = make_arc({1, 1}, 2, 0, -pi);
    const piece half = part_of(p, .5, 1);
    EXPECT_NEAR(half.start.y, -1, close);
    EXPECT_NEAR(half.end.x, -1, close);
    const piece back = reversed(p);
    EXPECT_NEAR(back.start.x, p.end.x, close);
    EXPECT_NEAR(point_at(back, .25).x, point_at(p, .75).x, close);
}

TEST(BulgePolyline, AreaOfClosedChainsWithArcs) {
    // A unit circle as two half-circles (bulge 1), and a unit square both ways round.
    const bulge_polyline circle{{{1, 0, 1}, {-1, 0, 1}}, true};
    EXPECT_NEAR(signed_area(pieces_of(circle)), pi, close);
    const bulge_polyline square{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true};
    EXPECT_NEAR(signed_area(pieces_of(square)), 1, close);
    bulge_polyline clockwise{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, true};
    EXPECT_NEAR(signed_area(pieces_of(clockwise)), -1, close);
}

}  // namespace
}  // namespace pinaxel

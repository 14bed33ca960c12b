#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "screenplot/framing.h"

namespace pinaxel {
namespace {

// Worked values are given to six or seven digits; single precision holds about seven.
constexpr float tolerance = 2e-6f;

framed_gear gear(double n, double od, double rd, double tip_half_angle = 0) {
    return {.tooth_count = n,
            .outside_diameter = od,
            .root_diameter = rd,
            .tip_half_angle = tip_half_angle,
            .wire_top = std::nullopt};
}

void expect_window(const std::optional<plot_window>& w, float half_width, float bottom, float top) {
    ASSERT_TRUE(w.has_value());
    EXPECT_NEAR(w->half_width, half_width, tolerance);
    EXPECT_NEAR(w->bottom, bottom, tolerance);
    EXPECT_NEAR(w->top, top, tolerance);
}

TEST(Framing, CommonStepAddsAFortiethAboveAndBelow) {
    const plot_window w = frame_common(2.0f, 1.0f);
    EXPECT_NEAR(w.top, 2.05f, tolerance);
    EXPECT_NEAR(w.bottom, -0.05f, tolerance);
    EXPECT_NEAR(w.half_width, 1.4f, tolerance);
}

TEST(Framing, WholeGearFillsTheHeightWithItsOutsideCircle) {
    const std::vector<framed_gear> one{gear(20, 4, 3)};
    const auto w = framegear(one);
    ASSERT_TRUE(w.has_value());
    EXPECT_FLOAT_EQ(w->top, 2.1f);
    EXPECT_FLOAT_EQ(w->bottom, -2.1f);
    EXPECT_FLOAT_EQ(w->half_width, 2.8f);
    // The width is 4/3 of the height.
    EXPECT_FLOAT_EQ(2 * w->half_width, (w->top - w->bottom) * 4 / 3);
}

TEST(Framing, OneToothReachesJustBelowTheRootAtTheNeighbouringSpaces) {
    const std::vector<framed_gear> one{gear(20, 4, 3)};
    // L = 3 sin 81 deg = 2.96307, h = 0.518467, m = 0.012962.
    expect_window(frametooth(one), 0.362927f, 1.468571f, 2.012962f);
    // The bottom lies below the root circle's height at the space centres, 1.48153.
    EXPECT_LT(frametooth(one)->bottom, 1.5 * std::sin(81 * std::acos(-1.0) / 180));
}

TEST(Framing, OneSpaceFromTheRootToTheTipCorners) {
    const double tip = 0.02;
    std::vector<framed_gear> one{gear(20, 4, 3, tip)};
    const float t = static_cast<float>(std::cos(std::acos(-1.0) / 20 - tip) * 2);
    const auto plain = framespace(one);
    ASSERT_TRUE(plain.has_value());
    const float h = t - 1.5f;
    expect_window(plain, (h / 2 + h / 40) * 1.3333334f, 1.5f - h / 40, t + h / 40);

    // A wire sticking out above the tip corners raises the top to the wire's top.
    one[0].wire_top = 2.2f;
    expect_window(framespace(one), (0.7f / 2 + 0.7f / 40) * 1.3333334f, 1.5f - 0.7f / 40,
                  2.2f + 0.7f / 40);
    // A wire below the tip corners changes nothing.
    one[0].wire_top = 1.9f;
    expect_window(framespace(one), plain->half_width, plain->bottom, plain->top);
}

TEST(Framing, ShortWideSpaceIsWidenedToShowBothTips) {
    // Eight teeth: the tips beside the space lie 2 sin(pi/8) = 0.765 to either side, far
    // wider than the space is high.
    const std::vector<framed_gear> one{gear(8, 4, 3.2, 0.1)};
    const auto w = framespace(one);
    ASSERT_TRUE(w.has_value());
    const float half_tips = static_cast<float>(std::sin(std::acos(-1.0) / 8) * 4 / 2);
    const float h = 1.5f * half_tips;
    EXPECT_NEAR(w->top - w->bottom, h + h / 20, tolerance);
    EXPECT_GT(w->half_width, half_tips);
}

TEST(Framing, SeveralGearsShareTheWindowOfTheLargestAndLowest) {
    const std::vector<framed_gear> gears{gear(10, 2, 1.5), gear(20, 4, 3), gear(30, 3, 2.7)};
    const std::vector<framed_gear> largest{gear(20, 4, 3)};
    const auto whole = framegear(gears);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->top, framegear(largest)->top);

    // Largest OD 4 from gear 2, lowest root crossing 1.5 sin 72 deg from gear 1.
    const float l = static_cast<float>(1.5 * std::sin(std::acos(-1.0) * 72 / 180));
    const float h = (4.0f - l) / 2;
    expect_window(frametooth(gears), (h / 2 + h / 40) * 1.3333334f, 2.0f - (h + h / 40),
                  2.0f + h / 40);

    // The space window starts at the smallest root radius, 0.75.
    EXPECT_NEAR(framespace(gears)->bottom,
                0.75f - (framespace(gears)->top - framespace(gears)->bottom) / 42, tolerance);
}

TEST(Framing, NoGearComputesNothing) {
    EXPECT_FALSE(framegear({}).has_value());
    EXPECT_FALSE(frametooth({}).has_value());
    EXPECT_FALSE(framespace({}).has_value());
}

}  // namespace
}  // namespace pinaxel

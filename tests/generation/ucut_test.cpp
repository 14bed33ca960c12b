#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "generation/flank.h"
#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "generation/rack_positions.h"
#include "generation/ucut.h"
#include "platform/number_text.h"

namespace pinaxel {
namespace {

using testing::involute_half_angle;
using testing::preset_gear;
using testing::scripted_interaction;
using testing::standard_gear;

struct generated {
    gear_record record;
    generation_context ctx;
    tooth_form form;
    tooth_form after_flank;
    std::int32_t fillet_top_row_after_flank = 0;
    std::size_t flank_bars = 0;
    scripted_interaction io;
    ucut_result result;

    generated(const gear_record& gear, std::string_view increment, std::deque<bool> answers = {})
        : record(gear) {
        io.answers = std::move(answers);
        EXPECT_TRUE(prepare_generation(record, ctx, io));
        const double e = *read_increment_exponent(increment, io);
        record.increment_exponent = ctx.increment_exponent = e;
        ctx.increment = std::pow(10.0, -e);
        rack_positions_ahead ahead;
        EXPECT_TRUE(flank(ctx, record, form, ahead, io));
        after_flank = form;
        fillet_top_row_after_flank = record.fillet_top_row;
        flank_bars = io.bars.size();
        result = ucut(ctx, record, form, ahead, io);
    }
};

// Largest distance, across the rows above fillet_top_row, between a row point and the
// true involute at the same radius (measured along the circle).
double worst_involute_deviation(const generated& g) {
    double worst = 0;
    for (std::int32_t k = g.record.fillet_top_row + 1; k <= g.form.last_row(); ++k) {
        const form_point p = g.form.rows[k];
        if (p.x == 0) continue;
        const double r = std::hypot(p.x, p.y);
        worst =
            std::max(worst, r * std::abs(std::atan(p.x / p.y) - involute_half_angle(g.record, r)));
    }
    return worst;
}

TEST(Ucut, StandardGearFollowsTheInvoluteToTheTip) {
    generated g(standard_gear(), ".0001");
    ASSERT_TRUE(g.result.completed);
    EXPECT_FALSE(g.result.truncated);
    EXPECT_TRUE(g.io.messages.empty());
    EXPECT_NEAR(g.record.tip_half_angle, 0.0315854538, 1e-8);
    EXPECT_LT(worst_involute_deviation(g), 1e-5);  // inch; the envelope of .0001 steps
    // Trimmed to the last row below the outside circle.
    const form_point top = g.form.rows.back();
    EXPECT_GT(top.x, 0);
    EXPECT_LE(std::hypot(top.x, top.y), 1.1);
    EXPECT_EQ(g.form.last_row(), g.after_flank.last_row() - 1);
    // The sweep only removes material.
    for (std::int32_t k = 0; k <= g.form.last_row(); ++k) {
        if (g.after_flank.rows[k].x != 0) {
            ASSERT_LE(g.form.rows[k].x, g.after_flank.rows[k].x);
        }
    }
    ASSERT_GT(g.io.bars.size(), g.flank_bars);
    EXPECT_EQ(g.io.bars[g.flank_bars].find_first_not_of('\xDB'), 15u);  // after the flank's half
    EXPECT_EQ(g.io.bars.back(), std::string(30, '\xDB'));
}

TEST(Ucut, FewTeethAtSmallPressureAngleAreUndercut) {
    generated g(preset_gear(10, 10, "14.5"), ".0001");
    ASSERT_TRUE(g.result.completed);
    EXPECT_NE(g.record.fillet_top_row, g.fillet_top_row_after_flank);
    // Rows that lie outside the base circle but below the start of the trace were cut
    // inside the involute: the rack tip dug into the lower flank.
    const double rb = 0.5 * std::cos(14.5 * pi / 180);
    double deepest = 0;
    for (std::int32_t k = 0; k < g.fillet_top_row_after_flank; ++k) {
        const form_point p = g.form.rows[k];
        const double r = std::hypot(p.x, p.y);
        if (p.x == 0 || r <= rb) continue;
        deepest = std::max(deepest, r * (involute_half_angle(g.record, r) - std::atan(p.x / p.y)));
    }
    EXPECT_GT(deepest, 1e-3);
}

TEST(Ucut, PointedToothTruncatedOnYes) {
    gear_record gear = standard_gear();
    gear.outside_diameter = 2.6;
    generated g(gear, ".0001", {true});
    EXPECT_EQ(g.io.questions,
              std::vector<std::string>{
                  "Tooth form is sharp.  O.D. will\r\n   be truncated.  Continue?"});
    ASSERT_TRUE(g.result.completed);
    ASSERT_TRUE(g.result.truncated);
    const form_point tip = g.form.rows.back();
    EXPECT_EQ(tip.x, 0);
    EXPECT_EQ(g.result.truncated_outside_diameter, 2 * tip.y);
    EXPECT_EQ(g.record.outside_diameter, displayed_value(2 * tip.y));
    EXPECT_EQ(g.record.tip_half_angle, 0);
    EXPECT_GT(tip.y, 1.1);
    EXPECT_LT(tip.y, 1.3);
    // The row below the tip is the last one on the right of the centre line.
    EXPECT_GE(g.form.rows[g.form.last_row() - 1].x, 0);
}

TEST(Ucut, PointedToothLeftUngeneratedOnNo) {
    gear_record gear = standard_gear();
    gear.outside_diameter = 2.6;
    generated g(gear, ".0001", {false});
    EXPECT_EQ(g.io.questions.size(), 1u);
    EXPECT_FALSE(g.result.completed);
    EXPECT_EQ(g.record.outside_diameter, 2.6);
}

TEST(Ucut, LargeGearBeyondSixteenBitRows) {
    // 100 teeth at P 1: the table is first made with about 45 000 rows.
    generated g(preset_gear(100, 1, "20"), ".0001");
    ASSERT_TRUE(g.result.completed);
    EXPECT_GT(g.after_flank.rows.size(), 20000u);
    EXPECT_NEAR(g.record.tip_half_angle, involute_half_angle(g.record, 51), 1e-7);
    EXPECT_LT(worst_involute_deviation(g), 1e-4);
    std::int32_t top = g.form.last_row();
    for (std::int32_t k = g.fillet_top_row_after_flank; k <= top; ++k) {
        ASSERT_GT(g.after_flank.rows[k].x, 0) << "row " << k;
    }
}

}  // namespace
}  // namespace pinaxel

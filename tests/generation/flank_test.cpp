#include <gtest/gtest.h>

#include <cmath>

#include "generation/flank.h"
#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "generation/rack_positions.h"
#include "platform/checked_math.h"

namespace pinaxel {
namespace {

using testing::scripted_interaction;
using testing::standard_gear;

struct flank_run {
    gear_record record;
    generation_context ctx;
    tooth_form form;
    scripted_interaction io;
    bool ok = false;

    flank_run(const gear_record& gear, double increment) : record(gear) {
        copy_gear_values(record, ctx);
        ctx.increment_exponent = checked::decimal_exponent(increment);
        ctx.increment = checked::power_of_ten(-ctx.increment_exponent);
        rack_positions_ahead ahead;
        ok = flank(ctx, record, form, ahead, io);
    }
};

TEST(Flank, StandardGearAtTheFinestIncrement) {
    flank_run run(standard_gear(), .0001);
    ASSERT_TRUE(run.ok);
    EXPECT_TRUE(run.io.messages.empty());
    EXPECT_NEAR(run.record.form_base_height, 0.875 * std::cos(9 * pi / 180), 1e-15);
    // The trace starts near the pitch circle and climbs to just past the outside circle.
    EXPECT_NEAR(run.record.fillet_top_row, 1126, 3);
    EXPECT_NEAR(run.form.last_row(), 2350, 5);
    const form_point last = run.form.rows.back();
    EXPECT_GT(std::hypot(last.x, last.y), 1.1);
    // From the second accepted point on every row up to the last accepted one is filled,
    // one envelope point per row; plus the first point makes about 1230 accepted points.
    std::int32_t top = run.form.last_row() - 1;
    while (run.form.rows[top].x == 0) --top;
    for (std::int32_t k = run.record.fillet_top_row; k <= top; ++k) {
        ASSERT_GT(run.form.rows[k].x, 0) << "row " << k;
        ASSERT_NEAR(run.form.rows[k].y, run.record.form_base_height + k * 1e-4, 0.5e-4);
    }
    EXPECT_NEAR(top - run.record.fillet_top_row + 2, 1230, 10);
    EXPECT_EQ(run.record.start_roll_angle, 2 * run.ctx.tip_flat_half_width / 2);
}

TEST(Flank, ProgressFillsTheFirstHalfOfTheBar) {
    flank_run run(standard_gear(), .0001);
    ASSERT_FALSE(run.io.bars.empty());
    int previous = -1;
    for (const std::string& bar : run.io.bars) {
        ASSERT_EQ(bar.size(), 30u);
        const auto done = static_cast<int>(bar.find_first_not_of('\xDB') == std::string::npos
                                               ? 30
                                               : bar.find_first_not_of('\xDB'));
        EXPECT_EQ(bar.substr(done), std::string(30 - done, '\xB0'));
        EXPECT_GT(done, previous);  // one bar per distinct cell count
        previous = done;
    }
    EXPECT_EQ(previous, 15);
}

TEST(Flank, FilletAboveTheMaximumIsRefused) {
    gear_record gear = standard_gear();
    gear.fillet_radius = 0.0472;  // maximum 0.047191061582906
    flank_run run(gear, .0001);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.io.messages,
              std::vector<std::string>{"fillet radius too large for root diameter,\r\n  pressure "
                                       "angle and N.C.T.T. specified"});
}

TEST(Flank, MaximumFilletStartsTheEdgeArcOnTheSpaceCentreLine) {
    gear_record gear = standard_gear();
    gear.fillet_radius = 0.047191061582906;
    flank_run run(gear, .0001);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.ctx.tip_flat_half_width, 0);
    EXPECT_EQ(run.ctx.start_roll_angle, 0);
    // Root point at the space centre, angle pi/2 - pi/N in the tooth frame.
    const double beta = pi / 2 - pi / 20;
    const std::int32_t k_root =
        checked::to_int32((std::sin(beta) * 1.75 / 2 - run.record.form_base_height) * 1e4);
    EXPECT_EQ(k_root, 0);
    EXPECT_DOUBLE_EQ(run.form.rows[0].x, std::cos(beta) * 1.75 / 2);
}

TEST(Flank, ZeroFilletRadiusCollapsesTheEdgeArc) {
    gear_record gear = standard_gear();
    gear.fillet_radius = 0;
    flank_run run(gear, .0001);
    ASSERT_TRUE(run.ok);
    // The rack-flank rows start at the root point itself; no row between holds an arc.
    const double beta = pi / 2 + (run.ctx.start_roll_angle - pi / 20);
    const form_point root{std::cos(beta) * 1.75 / 2, std::sin(beta) * 1.75 / 2};
    const std::int32_t k_root = checked::to_int32((root.y - run.record.form_base_height) * 1e4);
    EXPECT_EQ(run.form.rows[k_root].x, root.x);
    EXPECT_EQ(run.form.rows[k_root].y, root.y);
    for (std::int32_t k = 0; k < k_root; ++k) EXPECT_EQ(run.form.rows[k].x, 0);
}

TEST(Flank, IncrementSoCoarseThatOnlyTheStartIsAccepted) {
    // A small outside diameter: the first envelope step already leaves the gear.
    gear_record gear = standard_gear();
    gear.outside_diameter = 1.9;
    flank_run run(gear, .05);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.record.fillet_top_row, run.form.last_row());
    EXPECT_EQ(run.ctx.mean_step, run.ctx.increment * 2);
}

}  // namespace
}  // namespace pinaxel

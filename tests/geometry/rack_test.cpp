/*
 * Checks the rack geometry computed for a 20-tooth gear, the first envelope point and the step
 * that follows it, then the rounding and limits of the row table. The rack tests start from
 * standard_rack, which fills in the gear's dimensions before compute_rack_values derives the rest
 * from them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/rack.h"
#include "geometry/row_grid.h"
#include "platform/run_time_error.h"

namespace pinaxel {
namespace {

generation_context standard_rack(double fillet) {
    generation_context ctx;
    ctx.tooth_count = 20;
    ctx.pressure_angle = 20;
    ctx.pitch_diameter = 2;
    ctx.outside_diameter = 2.2;
    ctx.root_diameter = 1.75;
    ctx.nctt = pi / 20;
    ctx.fillet_radius = fillet;
    compute_rack_values(ctx);
    return ctx;
}

TEST(Rack, StandardToothFlankCrossesTheAxisAQuarterPitchBelow) {
    const generation_context ctx = standard_rack(0.03);
    const double p = pi * 2 / 20;
    const double alpha = 20 * pi / 180;
    // The leading 1 is the pitch radius, 2 / 2; with p / 4 = 0.07854 and tan 20° = 0.36397 the
    // intercept is about 0.7842.
    EXPECT_NEAR(ctx.flank_intercept, 1 - (p / 4) / std::tan(alpha), 1e-15);
    EXPECT_LT(ctx.flank_slope, 0);
    EXPECT_LT(ctx.rack_corner_x, 0);
}

TEST(Rack, TipFlatHalfWidthFollowsTheEdgeRadius) {
    // A sharp rack corner: the tip flat reaches the corner.
    const generation_context sharp = standard_rack(0);
    EXPECT_EQ(sharp.tip_flat_half_width, -sharp.rack_corner_x);
    // The largest edge radius (Max. Fillet, as displayed): no flat left.
    EXPECT_LT(std::abs(standard_rack(0.047191061582906).tip_flat_half_width), 1e-11);
    // Just past the largest radius the half width turns negative and is not clamped to 0, so its
    // sign tells that the fillet is too big.
    EXPECT_LT(standard_rack(0.0472).tip_flat_half_width, -1e-11);
}

TEST(Rack, StartPointOnTheCentreLineNeedsNoDivision) {
    const envelope_point p = tip_line_point(0, 0.875);
    // At x = 0 a quotient y / x would divide by zero; the angle must be exactly pi / 2 and the
    // radius y itself.
    EXPECT_EQ(p.theta, pi / 2);
    EXPECT_EQ(p.rho, 0.875);
    const envelope_point left = tip_line_point(-0.875, 0.875);
    EXPECT_DOUBLE_EQ(left.theta, 3 * pi / 4);
}

TEST(Rack, DegenerateEnvelopeStepRaises) {
    // With no rack step the carried flank is parallel to the new one.
    generation_context ctx = standard_rack(0.03);
    envelope_point point = tip_line_point(ctx.rack_corner_x, 0.875);
    // Zeroed only after the rack values and the start point are computed, so the step alone meets
    // the degenerate case.
    ctx.increment = 0;
    EXPECT_THROW(envelope_step(ctx, point), run_time_error);
}

TEST(RowGrid, RoundsHalvesToEvenAndRefusesHugeTables) {
    const row_grid unit(0, 0);
    EXPECT_EQ(unit.row_of(2.5), 2);
    EXPECT_EQ(unit.row_of(3.5), 4);
    EXPECT_EQ(unit.row_of(-0.5), 0);
    const row_grid grid(0.5, 4);
    EXPECT_EQ(grid.height_of(3), 3 / 1e4 + 0.5);
    std::vector<double> table;
    // Caught by hand because the error number matters too; FAIL covers the case where nothing is
    // thrown.
    try {
        resize_table(table, max_table_rows + 1);
        FAIL();
    } catch (const run_time_error& e) {
        EXPECT_EQ(e.number(), error::out_of_memory);
    }
    tooth_form form;
    form.rows.resize(3);
    EXPECT_THROW(row_at(form, 3), run_time_error);
    EXPECT_THROW(row_at(form, -1), run_time_error);
}

}  // namespace
}  // namespace pinaxel

/*
 * Checks how derive_mold turns gear 1 of a set into the other two records, first the cavity, then
 * the electrode. It returns a list of field writes instead of storing them, and apply_as_displayed
 * then puts them into the set. Stored values are those of the display text, so exact comparisons
 * run the expected number through displayed_value first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/mold.h"
#include "support/scripted_interaction.h"
#include "platform/number_text.h"

namespace pinaxel {
namespace {

using testing::scripted_interaction;

gear_set part_gear(double expansion, double overburn) {
    gear_set set;
    gear_record& g = set.records[0];
    g = {};
    g.pressure_angle = 20;
    g.diametral_pitch = 10;
    g.tooth_count = 20;
    g.pitch_diameter = 2;
    g.outside_diameter = 2.2;
    g.root_diameter = 1.75;
    g.fillet_radius = .03;
    g.nctt = pi / 20;
    set.cavity_expansion = expansion;
    set.electrode_overburn = overburn;
    // 99 differs from gear 1's 20 teeth, so a tooth count that is never written fails the checks.
    for (int k = 1; k < 3; ++k) set.records[k].tooth_count = 99;  // overwritten
    return set;
}

TEST(Mold, DerivesCavityAndElectrodeFromGearOne) {
    gear_set set = part_gear(1.02, .01);
    scripted_interaction io;
    const field_writes writes = derive_mold(set, io);
    // Eight fields for each of two gears; the gear in a write counts from 0, so 1 means Gear 2.
    ASSERT_EQ(writes.size(), 16u);
    // Gear 2 first, then Gear 3, field by field.
    EXPECT_EQ(writes[0], (field_write{1, gear_field::pressure_angle, 20}));
    EXPECT_EQ(writes[1], (field_write{2, gear_field::pressure_angle, 20}));
    EXPECT_EQ(writes[14].field, gear_field::nctt);
    EXPECT_EQ(writes[15].gear, 2);
    apply_as_displayed(set, writes);
    const gear_record& cavity = set.records[1];
    const gear_record& electrode = set.records[2];
    // Expansion multiplies lengths but divides the diametral pitch, which is teeth per unit of
    // diameter.
    EXPECT_EQ(cavity.diametral_pitch, displayed_value(10 / 1.02));
    EXPECT_EQ(electrode.diametral_pitch, cavity.diametral_pitch);
    EXPECT_EQ(cavity.tooth_count, 20);
    EXPECT_EQ(electrode.tooth_count, 20);
    const double tolerance = 1e-15;  // fifteen-decimal display texts
    EXPECT_NEAR(cavity.pitch_diameter, 2.04, tolerance);
    EXPECT_NEAR(cavity.outside_diameter, 2.244, tolerance);
    EXPECT_NEAR(cavity.root_diameter, 1.785, tolerance);
    EXPECT_NEAR(cavity.fillet_radius, .0306, tolerance);
    EXPECT_NEAR(electrode.pitch_diameter, 2.04, tolerance);
    // Overburn comes off the expanded diameters: 2.2 * 1.02 - .01 = 2.234. The fillet instead
    // grows by half of it, .0306 + .005 = .0356, and the pitch diameter stays at the cavity's
    // 2.04.
    EXPECT_NEAR(electrode.outside_diameter, 2.234, tolerance);
    EXPECT_NEAR(electrode.root_diameter, 1.775, tolerance);
    EXPECT_NEAR(electrode.fillet_radius, .0356, tolerance);
    EXPECT_EQ(electrode.nctt, displayed_value(1.02 * (pi / 20) - .01 / std::cos(20 * pi / 180)));
    EXPECT_TRUE(io.messages.empty());
}

TEST(Mold, UnitExpansionAndNoOverburnCopyGearOne) {
    gear_set set = part_gear(1, 0);
    scripted_interaction io;
    apply_as_displayed(set, derive_mold(set, io));
    for (int k = 1; k < 3; ++k) {
        const gear_record& g = set.records[k];
        const gear_record& part = set.records[0];
        EXPECT_EQ(g.pressure_angle, part.pressure_angle);
        EXPECT_EQ(g.diametral_pitch, displayed_value(part.diametral_pitch));
        EXPECT_EQ(g.tooth_count, part.tooth_count);
        EXPECT_EQ(g.pitch_diameter, displayed_value(part.pitch_diameter));
        EXPECT_EQ(g.outside_diameter, displayed_value(part.outside_diameter));
        EXPECT_EQ(g.root_diameter, displayed_value(part.root_diameter));
        EXPECT_EQ(g.fillet_radius, displayed_value(part.fillet_radius));
        EXPECT_EQ(g.nctt, displayed_value(part.nctt));
    }
}

TEST(Mold, DivisionByZeroIsReportedAndWritesNothing) {
    struct bad_case {
        double expansion, pressure_angle;
    };
    // Expansion 0 is the divisor of the diametral pitch; 90 and -90 degrees make the cosine under
    // the overburn vanish. In doubles that cosine comes out near 6e-17, not 0, so a plain
    // comparison of it with zero would miss these cases.
    for (const bad_case c : {bad_case{0, 20}, bad_case{1.02, 90}, bad_case{1.02, -90}}) {
        gear_set set = part_gear(c.expansion, .01);
        set.records[0].pressure_angle = c.pressure_angle;
        scripted_interaction io;
        EXPECT_TRUE(derive_mold(set, io).empty());
        EXPECT_EQ(io.messages, std::vector<std::string>{" 11 Division by zero"});
    }
}

}  // namespace
}  // namespace pinaxel

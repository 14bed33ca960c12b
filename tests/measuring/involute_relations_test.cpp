#include <gtest/gtest.h>

#include <cmath>

#include "measuring/involute_relations.h"
#include "platform/run_time_error.h"

namespace pinaxel::inspection {
namespace {

involute_gear gear_of(double teeth, double pitch, double degrees, double outside_diameter) {
    return {teeth, teeth / pitch, degrees * pi / 180, outside_diameter / 2};
}

// Rows printed by independent_wires.py, which lays the wire on sampled flanks by distances
// alone and finds the chord where the sampled flank crosses the depth. Its search stops at
// about 1e-12 in; 1e-9 leaves room for its sampling and none for a wrong formula.
struct independent_row {
    double teeth, pitch, degrees, thickness, wire, m, depth, chord;
};
constexpr double independent_tolerance = 1e-9;
const independent_row independent_rows[] = {
    {32, 4, 20, 0.39269908169872414, 0.432, 8.6032444737893545, 0.225, 0.37335949238863231},
    {25, 8, 20, 0.21454805256267218, 0.216, 3.4598865835251629, 0.1125, 0.18723298452779957},
    {12, 2.54, 20, 0.7044009713994559, 0.68, 5.8206296577663803, 0.3543307086614173,
     0.58771132961574346},
    {13, 10, 14.5, 0.15190728099237186, 0.1728, 1.5134859666494487, 0.09, 0.15022614548210189},
    {40, 6, 25, 0.26179938779914941, 0.288, 7.0702817681531211, 0.15, 0.24526547480557825},
};

TEST(InvoluteRelations, AgreeWithWiresAndChordsLaidOnSampledFlanks) {
    for (const independent_row& row : independent_rows) {
        SCOPED_TRACE(::testing::Message() << row.teeth << " teeth at P " << row.pitch);
        // The rows' profile shift x gives the outside diameter (N + 2 + 2x) / P.
        const double shift = (row.thickness - pi / (2 * row.pitch)) * row.pitch /
                             (2 * std::tan(row.degrees * pi / 180));
        const involute_gear g =
            gear_of(row.teeth, row.pitch, row.degrees, (row.teeth + 2 + 2 * shift) / row.pitch);
        EXPECT_NEAR(over_wires(g, row.thickness, row.wire), row.m, independent_tolerance);
        EXPECT_NEAR(thickness_from_wires(g, row.m, row.wire), row.thickness, independent_tolerance);
        EXPECT_NEAR(chordal_thickness(g, row.thickness, row.depth), row.chord,
                    independent_tolerance);
        EXPECT_NEAR(thickness_from_chordal(g, row.chord, row.depth), row.thickness,
                    independent_tolerance);
        // The span against the metric textbook form, m cos(alpha) (pi (k - 1/2) + N inv(alpha))
        // + 2 x m sin(alpha) with m = 1 / P.
        const double a = g.pressure_angle, module = 1 / row.pitch;
        for (int k : {2, 3, 5}) {
            const double w = module * std::cos(a) * (pi * (k - 0.5) + row.teeth * involute(a)) +
                             2 * shift * module * std::sin(a);
            EXPECT_NEAR(span(g, row.thickness, k), w, 1e-12) << k << " teeth";
            EXPECT_NEAR(thickness_from_span(g, w, k), row.thickness, 1e-12) << k << " teeth";
        }
    }
}

// 32 teeth, 4 DP, 20 degrees, the wire 1.728 / 4 and the standard thickness pi / 8: the
// published M is 8.6032 in.
TEST(InvoluteRelations, HandbookWireExample) {
    const involute_gear g = gear_of(32, 4, 20, 34.0 / 4);
    const double s = pi / 8, d = 0.432;
    EXPECT_NEAR(over_wires(g, s, d), 8.6032, 0.00005);
    // Back from the published M: NCTT within what the M's fourth decimal moves it.
    const double rounding = 0.00005 / wires_sensitivity(g, s, d);
    EXPECT_NEAR(thickness_from_wires(g, 8.6032, d), s, rounding);
    EXPECT_NEAR(thickness_from_wires(g, 8.5980, d) - s, -0.0022, 0.00005);
}

TEST(InvoluteRelations, SensitivityIsTheSlopeOfMOverTheThickness) {
    for (double teeth : {20.0, 25.0}) {
        const involute_gear g = gear_of(teeth, 10, 20, (teeth + 2) / 10);
        const double s = pi / 20, d = 0.1728, h = 1e-6;
        const double slope = (over_wires(g, s + h, d) - over_wires(g, s - h, d)) / (2 * h);
        EXPECT_NEAR(wires_sensitivity(g, s, d), slope, 1e-7) << teeth << " teeth";
    }
}

TEST(InvoluteRelations, PitchContactWireTouchesThePitchCircle) {
    const involute_gear g = gear_of(32, 4, 20, 8.5);
    const double d = pitch_contact_wire(g, pi / 8);
    EXPECT_NEAR(d, 0.4259, 0.0001);  // near the usual 1.728 / P
    EXPECT_NEAR(*wire_contact_radius(g, pi / 8, d), 4.0, 1e-12);
}

TEST(InvoluteRelations, UsualSpanTeeth) {
    struct row {
        double teeth, degrees;
        int k;
    };
    // N alpha / 180 + 1/2, rounded, for a standard tooth.
    for (const row& r :
         {row{32, 20, 4}, row{12, 20, 2}, row{100, 20, 12}, row{40, 14.5, 4}, row{3, 20, 1}}) {
        const involute_gear g = gear_of(r.teeth, 4, r.degrees, 0);
        EXPECT_EQ(usual_span_teeth(g, pi / 8), r.k) << r.teeth << " teeth";
    }
}

TEST(InvoluteRelations, ChordAtItsOwnHeightIsThePitchCircleChord) {
    const involute_gear g = gear_of(12, 2.54, 20, 146 / 25.4);
    const double s = 17.891784 / 25.4;  // 10 mm module, shift +.3
    const double h = chordal_height(g, s);
    EXPECT_NEAR(h * 25.4, 13.6657, 0.00005);
    EXPECT_NEAR(chordal_thickness(g, s, h) * 25.4, 17.8256, 0.00005);
    EXPECT_NEAR(chordal_thickness(g, s, h), g.pitch_diameter * std::sin(s / g.pitch_diameter),
                1e-13);
}

TEST(InvoluteRelations, MeasurementsNoToothGivesRaiseIllegalFunctionCall) {
    const involute_gear g = gear_of(32, 4, 20, 8.5);
    const auto raises_5 = [](auto f) {
        try {
            f();
        } catch (const run_time_error& e) {
            return e.number() == error::illegal_function_call;
        }
        return false;
    };
    EXPECT_TRUE(raises_5([&] { thickness_from_wires(g, 7.0, 0.432); }));  // inside the base circle
    EXPECT_TRUE(raises_5([&] { thickness_from_wires(g, 0.4, 0.432); }));  // less than the wire
    EXPECT_TRUE(raises_5([&] { chordal_thickness(g, pi / 8, 3.0); }));    // below the flank
    EXPECT_TRUE(raises_5([&] { inverse_involute(-1e-3); }));
}

}  // namespace
}  // namespace pinaxel::inspection

/*
 * Checks that inspect turns one shop measurement of a tooth, over wires, by span or by chord, into
 * its actual NCTT, and that into a deviation, machine corrections, a verdict against limits or a
 * mould scale. The tests fill a gear record and a request by hand and pass both through one of the
 * two run helpers. Expected values come from handbook figures, from closed formulas, or from the
 * involute relations run forward and fed back as measurements. The last test covers requests that
 * are refused with a message and give no result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "measuring/involute_relations.h"
#include "measuring/measured_tooth.h"
#include "support/scripted_interaction.h"

namespace pinaxel::inspection {
namespace {

using pinaxel::testing::scripted_interaction;

// 32 teeth, 4 DP, 20 degrees, standard: NCTT pi / 8, OD 8.5, RD 7.375, fillet .075.
gear_record handbook_gear() {
    // The diameters follow from N and P: 32 / 4 = 8 for the pitch circle and (32 + 2) / 4 = 8.5
    // outside. The pressure angle is held in degrees here, while involute_gear takes radians.
    gear_record r;
    r.tooth_count = 32;
    r.diametral_pitch = 4;
    r.pressure_angle = 20;
    r.pitch_diameter = 8;
    r.outside_diameter = 8.5;
    r.root_diameter = 7.375;
    r.fillet_radius = 0.075;
    r.nctt = pi / 8;
    return r;
}

// An empty result means the request was refused; the caller keeps io, so it can read the messages
// afterwards.
std::optional<inspection_result> run(const gear_record& r, const inspection_request& q,
                                     scripted_interaction& io) {
    return inspect({r}, q, io);
}

// For requests expected to succeed. A refusal fails the test with the first message shown, but the
// test goes on with a default result, because EXPECT_TRUE does not stop it.
inspection_result run(const gear_record& r, const inspection_request& q) {
    scripted_interaction io;
    const std::optional<inspection_result> result = run(r, q, io);
    EXPECT_TRUE(result) << (io.messages.empty() ? "" : io.messages.front());
    return result.value_or(inspection_result{});
}

TEST(Inspection, ThinToothFromTheHandbookWires) {
    // M is .0052 under the nominal 8.6032. At about 2.4 in of M per inch of thickness, that is a
    // tooth .0022 thin.
    const inspection_result r =
        run(handbook_gear(), {.measured = measurement{method::wires, 8.5980}, .wire = 0.432});
    EXPECT_EQ(r.how, method::wires);
    EXPECT_NEAR(*r.deviation, -0.0022, 0.00005);
    EXPECT_EQ(*r.actual_nctt, pi / 8 + *r.deviation);
    const double tan_a = std::tan(20 * pi / 180);
    // With the deviation of -.0022 this is -.0022 * 4 / .728, a shift of about -.012.
    EXPECT_DOUBLE_EQ(*r.profile_shift, *r.deviation * 4 / (2 * tan_a));
    // A thin tooth: back the hob off, and leave more material under the EDM wire.
    EXPECT_LT(*r.infeed, 0);
    // The infeed is the profile shift divided by P, about -.003 in.
    EXPECT_DOUBLE_EQ(*r.infeed, *r.deviation / (2 * tan_a));
    // Half of the deviation falls on each flank, and the cosine turns thickness along the pitch
    // circle into distance square to the flank. The sign is reversed, so a thin tooth gives a
    // positive offset of about .001 in.
    EXPECT_DOUBLE_EQ(*r.wire_offset_per_flank, -*r.deviation * std::cos(20 * pi / 180) / 2);
    EXPECT_GT(*r.wire_offset_per_flank, 0);
    EXPECT_FALSE(r.scale.has_value());  // no mould set
    EXPECT_EQ(r.contact.on, contact_place::involute);
    EXPECT_TRUE(r.notes.empty());
    // The same tooth over the wire gives the measurement back, and in the other methods
    // back-solves to the same thickness.
    EXPECT_NEAR(r.m, 8.5980, 1e-12);
    // From N alpha / 180 + 1/2: 32 * 20 / 180 + .5 = 4.06, rounded to 4.
    EXPECT_EQ(r.span_teeth, 4);
    // The span teeth and chordal height of the first result go back in with the value, since a
    // span or chord only fixes a thickness together with the count or height it was taken at.
    const auto again = [&](method how, double value) {
        return *run(handbook_gear(), {.measured = measurement{how, value},
                                      .span_teeth = r.span_teeth,
                                      .chordal_height = r.chordal_height})
                    .actual_nctt;
    };
    EXPECT_NEAR(again(method::span, r.span), *r.actual_nctt, 1e-12);
    EXPECT_NEAR(again(method::chordal, r.chordal_thickness), *r.actual_nctt, 1e-12);
}

// Module 10 mm, 12 teeth, 20 degrees, shift +.3, entered in inches as P 2.54 with the
// standard NCTT and the shifted outside diameter of 146 mm.
TEST(Inspection, ChordalExampleGivesItsProfileShift) {
    gear_record r;
    r.tooth_count = 12;
    r.diametral_pitch = 2.54;
    r.pressure_angle = 20;
    r.pitch_diameter = 12 / 2.54;
    r.outside_diameter = 146 / 25.4;
    r.nctt = pi / (2 * 2.54);
    // The chord back-solves to a thickness of about .7044 in against the nominal .6184. The excess
    // of .0860 gives .0860 * 2.54 / .728 = .3.
    const inspection_result result =
        run(r, {.measured = measurement{method::chordal, 17.8256 / 25.4},
                .chordal_height = 13.6657 / 25.4});
    EXPECT_NEAR(*result.profile_shift, 0.3, 0.00005);
}

TEST(Inspection, LimitsJudgeTheActualTooth) {
    const double d = 0.432;
    // M at the lower NCTT limit, about 8.5960, so that the same limit can be stated either as a
    // thickness or over wires.
    const double m_low = over_wires(*involute_gear_of(handbook_gear()), pi / 8 - 0.003, d);
    struct row {
        const char* name;
        double measured;
        std::optional<limits> nctt, wires;
        // Empty when no limits are given: the tooth is then not judged, which differs from
        // failing.
        std::optional<bool> pass;
    };
    // M 8.5980 is a deviation of -.0022, so a lower limit of -.003 passes it and one of -.002 does
    // not. The last row meets the NCTT limits but not the M limits, which shows that both must
    // hold.
    const row rows[] = {
        {"no limits", 8.5980, {}, {}, std::nullopt},
        {"within the NCTT limits", 8.5980, limits{pi / 8 - 0.003, pi / 8}, {}, true},
        {"below them", 8.5980, limits{pi / 8 - 0.002, pi / 8}, {}, false},
        {"above them", 8.6100, limits{pi / 8 - 0.003, pi / 8}, {}, false},
        {"within the M limits", 8.5980, {}, limits{m_low, 8.6032}, true},
        {"below the M limits", 8.5950, {}, limits{8.5960, 8.6032}, false},
        {"within both", 8.5980, limits{pi / 8 - 0.003, pi / 8}, limits{8.59, 8.61}, true},
        {"outside one", 8.5980, limits{pi / 8 - 0.003, pi / 8}, limits{8.60, 8.61}, false},
    };
    for (const row& w : rows) {
        const inspection_result r =
            run(handbook_gear(), {.measured = measurement{method::wires, w.measured},
                                  .wire = d,
                                  .nctt_limits = w.nctt,
                                  .wire_limits = w.wires});
        EXPECT_EQ(r.passed, w.pass) << w.name;
    }
    // Each kind of limit is given the other way too.
    const inspection_result r =
        run(handbook_gear(), {.wire = d, .nctt_limits = limits{pi / 8 - 0.003, pi / 8}});
    EXPECT_NEAR(r.m_limits->low, m_low, 1e-12);
    EXPECT_NEAR(r.m_limits->high, over_wires(*involute_gear_of(handbook_gear()), pi / 8, d), 1e-12);
    // The M limits just derived go back in as the request, so the two conversions must undo each
    // other.
    const inspection_result back = run(handbook_gear(), {.wire = d, .wire_limits = r.m_limits});
    EXPECT_NEAR(back.nctt_limits->low, pi / 8 - 0.003, 1e-12);
    EXPECT_NEAR(back.nctt_limits->high, pi / 8, 1e-12);
}

TEST(Inspection, WireAloneGivesTheForwardValues) {
    const inspection_result r = run(handbook_gear(), {.wire = 0.432});
    EXPECT_FALSE(r.how.has_value());
    EXPECT_FALSE(r.actual_nctt.has_value());
    EXPECT_FALSE(r.infeed.has_value());
    EXPECT_NEAR(r.m, 8.6032, 0.00005);
    // At this slope .001 in of thickness moves M by about .0024 in.
    EXPECT_NEAR(r.dm_ds, 2.3977, 0.0001);
    // Stops the test here if the range is empty, because the next lines dereference it.
    ASSERT_TRUE(r.wires_on_involute);
    EXPECT_LT(r.wires_on_involute->low, 0.432);
    EXPECT_GT(r.wires_on_involute->high, 0.432);
    // Without a wire: the usual 1.728 / P.
    EXPECT_EQ(run(handbook_gear(), {}).wire, 1.728 / 4);
}

TEST(Inspection, MouldedPartGivesTheScaleOfGearOne) {
    const gear_record g = handbook_gear();
    const involute_gear ig = *involute_gear_of(g);
    // k is the size of the moulded part relative to Gear 1, and expansion is the one the mould was
    // cut with. A part that came out small needs more: 1.02 / .995 is about 1.0251.
    const double d = 0.432, k = 0.995, expansion = 1.02;
    // Gear 1 shrunk by k, measured with the same wire: k times Gear 1 over a wire d / k.
    const struct {
        method how;
        double value;
    } parts[] = {
        {method::wires, k * over_wires(ig, g.nctt, d / k)},
        {method::span, k * span(ig, g.nctt, 4)},
        {method::chordal, k * chordal_thickness(ig, g.nctt, chordal_height(ig, g.nctt) / k)}};
    // No chordal height is requested, so the chordal row relies on inspect measuring at Gear 1's
    // own chordal height. The part at that height is Gear 1 at the height divided by k, then
    // scaled by k.
    for (const auto& part : parts) {
        const inspection_result r = run(g, {.measured = measurement{part.how, part.value},
                                            .wire = d,
                                            .span_teeth = 4,
                                            .mould_expansion = expansion});
        ASSERT_TRUE(r.scale) << method_name(part.how);
        EXPECT_NEAR(*r.scale, k, 1e-12) << method_name(part.how);
        EXPECT_NEAR(*r.expansion, expansion / k, 1e-12) << method_name(part.how);
    }
}

TEST(Inspection, SmallWireTouchesTheFilletBelowTheRacksInvolute) {
    // The rack's straight flank generates the involute down to about 3.806 in; below it,
    // above the base circle, lies the fillet.
    const inspection_result small = run(handbook_gear(), {.wire = 0.27});
    EXPECT_EQ(small.contact.on, contact_place::fillet);
    // The base circle radius, about 3.759 in. The contact must lie between it and 3.806, where a
    // formula for the involute alone would still give an answer.
    EXPECT_GT(small.contact.radius, 4 * std::cos(20 * pi / 180));
    EXPECT_LT(small.contact.radius, 3.806);
    ASSERT_EQ(small.notes.size(), 1u);
    EXPECT_NE(small.notes[0].find("fillet"), std::string::npos);
    ASSERT_TRUE(small.suggested_wire);
    // The suggestion is run as a request of its own, to show that it does reach the involute.
    EXPECT_EQ(run(handbook_gear(), {.wire = *small.suggested_wire}).contact.on,
              contact_place::involute);
}

TEST(Inspection, RefusesWhatNoToothGives) {
    struct row {
        const char* name;
        gear_record gear;
        inspection_request request;
        const char* message;
    };
    gear_record no_nctt = handbook_gear();
    no_nctt.nctt = 0;
    // Two rows are worth working out. M 7.0 puts the wire centre at (7.0 - .432) / 2 = 3.284 in,
    // inside the base radius of 3.759, and the run-time error this raises comes back as a message
    // with its number. The .4259 offered in place of the .2 wire is the size that touches at the
    // pitch circle.
    const row rows[] = {
        {"no NCTT",
         no_nctt,
         {.wire = 0.432},
         "Inspection needs the tooth count, the pitch diameter or diametral pitch, a pressure "
         "angle below 90 degrees and the NCTT of the gear"},
        {"a wire of 0",
         handbook_gear(),
         {.wire = 0},
         "The measurement, the wire size, the chordal height and k must be above 0"},
        {"M inside the base circle",
         handbook_gear(),
         {.measured = measurement{method::wires, 7.0}, .wire = 0.432},
         " 5 Illegal function call"},
        {"a wire that sinks to the root",
         handbook_gear(),
         {.wire = 0.2},
         "The wire of .2000 sinks to the root of this gear without touching the involute. A "
         "wire of .4259 touches it."},
    };
    for (const row& w : rows) {
        // A new io for each row, so that messages from one refusal do not count against the next.
        scripted_interaction io;
        EXPECT_FALSE(run(w.gear, w.request, io)) << w.name;
        // Comparing the whole list also checks that the refusal is reported once and with nothing
        // else.
        EXPECT_EQ(io.messages, std::vector<std::string>{w.message}) << w.name;
    }
}

}  // namespace
}  // namespace pinaxel::inspection

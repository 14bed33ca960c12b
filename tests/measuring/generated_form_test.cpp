/*
 * Checks the inspection of gears over wires against teeth the program generated itself, so the
 * right answer is known beforehand. Five gears are generated once, each with its tooth form and
 * wire list, and shared by the tests. A measurement M is computed from a line of the wire list and
 * handed to the inspection, which must give back the tooth thickness the gear was generated with.
 * Further tests change that thickness, use wires that touch the fillet or the tip, and compare the
 * range of usable wires with and without the generated form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "geometry/mold.h"
#include "measuring/involute_relations.h"
#include "measuring/measured_tooth.h"
#include "design/wire_line.h"

namespace pinaxel::inspection {
namespace {

using pinaxel::testing::preset_gear;
using pinaxel::testing::scripted_interaction;

// A gear generated at .0001 with its wire list, as the program holds it.
struct generated_gear {
    std::string name;
    gear_record record;
    tooth_form form;
    wire_table wires;

    // Generates the form first and then the wire list, both with the same context. The checks are
    // EXPECTs because a constructor cannot use ASSERT; a failure is reported under the gear's
    // name, which is set before the body runs.
    generated_gear(std::string gear_name, const gear_record& r)
        : name(std::move(gear_name)), record(r) {
        generation_context ctx;
        scripted_interaction io;
        EXPECT_TRUE(generate_gear(record, form, ".0001", ctx, io).completed) << name;
        EXPECT_TRUE(generate_wire_list(record, ctx, wires, io)) << name;
    }
    // The result points into this object's form and wires, so use it at once and do not keep it
    // beyond the gear or across a move of it.
    gear_under_test under_test() const { return {record, &form, &wires}; }
    double factor() const { return opposite_factor(*involute_gear_of(record)); }
    // M over the wire of list line j, from its distance at full precision.
    double listed_m(std::size_t j) const {
        // Twice the centre distance times the factor is the distance between the two wires'
        // centres, and half a wire at each end adds one diameter. With a distance of .9, a factor
        // of 1 and a wire of .2, M is 2.0.
        return 2 * wires.centre_distance[j] * factor() + wires.diameter[j];
    }
};

std::vector<generated_gear> gears_that_matter() {
    gear_set set;
    set.records[0] = pinaxel::testing::standard_gear();
    set.cavity_expansion = 1.02;
    set.electrode_overburn = 0.01;
    scripted_interaction io;
    // The gear and both allowances must be in the set before this, as the mould is derived from
    // them. Records 1 and 2, used below for the cavity and the electrode, are ready only
    // afterwards.
    apply_as_displayed(set, derive_mold(set, io));
    std::vector<generated_gear> gears;
    // The standard gear has to stay first: the last test takes it by index and compares with
    // numbers that fit it alone.
    gears.emplace_back("standard gear", set.records[0]);
    gears.emplace_back("12 teeth at 14.5 degrees, undercut", preset_gear(12, 10, "14.5"));
    gears.emplace_back("25 teeth", preset_gear(25, 10, "20"));
    gears.emplace_back("mould cavity", set.records[1]);
    gears.emplace_back("electrode", set.records[2]);
    return gears;
}

const std::vector<generated_gear>& gears() {
    // Generated at the first call and then shared as constants, so a test that needs another tooth
    // must build a gear of its own.
    static const std::vector<generated_gear> all = gears_that_matter();
    return all;
}

// A refused inspection is recorded as a failure with its first message, and an empty result is
// returned in its place. Callers that read an optional value from the result rely on the
// inspection having succeeded.
inspection_result inspected(const generated_gear& g, const inspection_request& q) {
    scripted_interaction io;
    const std::optional<inspection_result> r = inspect(g.under_test(), q, io);
    EXPECT_TRUE(r) << g.name << (io.messages.empty() ? "" : ": " + io.messages.front());
    return r.value_or(inspection_result{});
}

inspection_request over_wire(double m, double d) {
    return {.measured = measurement{method::wires, m}, .wire = d};
}

TEST(GeneratedForm, ListedMBackSolvesToTheNctt) {
    for (const generated_gear& g : gears()) {
        const std::size_t n = g.wires.diameter.size();
        // Lines a quarter, half and three quarters down the list; with 100 lines these are 25, 50
        // and 75. They keep away from the ends, so line j + 1 exists for the halfway check.
        for (std::size_t j : {n / 4, n / 2, 3 * n / 4}) {
            SCOPED_TRACE(g.name + ", line " + std::to_string(j));
            const inspection_result exact =
                inspected(g, over_wire(g.listed_m(j), g.wires.diameter[j]));
            EXPECT_EQ(exact.contact.on, contact_place::involute);
            EXPECT_NEAR(*exact.actual_nctt, g.record.nctt, 1e-8);
            // Halfway between two lines the list's distance is interpolated.
            const double d = (g.wires.diameter[j] + g.wires.diameter[j + 1]) / 2;
            const double h = (g.wires.centre_distance[j] + g.wires.centre_distance[j + 1]) / 2;
            EXPECT_NEAR(*inspected(g, over_wire(2 * h * g.factor() + d, d)).actual_nctt,
                        g.record.nctt, 1e-8);
            // From the printed line: each text is rounded to .00005, the wire's rounding
            // moving its centre by at most about as much again.
            const std::string line = wire_line(g.wires.diameter[j], g.wires.centre_distance[j]);
            const double printed_d = wiresize(line);
            const inspection_result printed =
                inspected(g, over_wire(2 * wiredist(line) * g.factor() + printed_d, printed_d));
            // A rounding of .00005 in the distance counts twice in M, and the allowance is three
            // such shares. Dividing by dm_ds turns an error in M into one in thickness: with a
            // dm_ds of 2 the bound is .00015.
            EXPECT_NEAR(*printed.actual_nctt, g.record.nctt, 3 * 0.00005 * 2 / printed.dm_ds);
        }
    }
}

TEST(GeneratedForm, ThickerToothMovesMBySensitivityTimesTheChange) {
    for (const generated_gear& g : gears()) {
        for (double change : {0.002, -0.002}) {
            SCOPED_TRACE(g.name + ", NCTT " + std::to_string(change));
            gear_record changed = g.record;
            changed.nctt += change;
            const generated_gear thicker(g.name, changed);
            // The wire is taken from the changed gear's own list, since its M is read from that
            // same line.
            const std::size_t j = thicker.wires.diameter.size() / 2;
            const double d = thicker.wires.diameter[j];
            // The changed gear's M is inspected as if it had been measured on the unchanged gear,
            // so the change should come back as the deviation.
            const inspection_result r = inspected(g, over_wire(thicker.listed_m(j), d));
            ASSERT_EQ(r.contact.on, contact_place::involute);
            // Without a measurement the result holds the nominal M and its sensitivity for this
            // wire. With a dm_ds of 2.5, a change of .002 should move M by .005.
            const inspection_result nominal = inspected(g, {.wire = d});
            // First order: the second-order term and the two lists' own steps stay
            // below 2e-5 in for a change of .002.
            EXPECT_NEAR(thicker.listed_m(j) - nominal.m, nominal.dm_ds * change, 2e-5);
            EXPECT_NEAR(*r.deviation, change, 1e-5);
        }
    }
}

TEST(GeneratedForm, WireOffTheInvoluteIsFlaggedAndAnotherSuggested) {
    for (const generated_gear& g : gears()) {
        SCOPED_TRACE(g.name);
        const double smallest = g.wires.diameter.front(), largest = g.wires.diameter.back();
        struct row {
            double wire;
            contact_place on;
        };
        // Half the smallest listed wire sinks down to the fillet, and one a fifth larger than the
        // largest rides on the tip.
        for (const row& w :
             {row{0.5 * smallest, contact_place::fillet}, row{1.2 * largest, contact_place::tip}}) {
            const inspection_result nominal = inspected(g, {.wire = w.wire});
            // The nominal M is handed back as the measurement, together with wide limits. The
            // thickness therefore gives no cause for rejection, and the missing verdict comes from
            // the contact alone.
            const inspection_result r =
                inspected(g, {.measured = measurement{method::wires, nominal.m},
                              .wire = w.wire,
                              .nctt_limits = limits{0, 1}});
            EXPECT_EQ(r.contact.on, w.on) << w.wire;
            EXPECT_FALSE(r.trusted);
            // The verdict must be absent, not false: a wire off the involute can neither pass nor
            // fail the gear.
            EXPECT_FALSE(r.passed.has_value());
            ASSERT_TRUE(r.suggested_wire);
            EXPECT_GE(*r.suggested_wire, smallest);
            EXPECT_LE(*r.suggested_wire, largest);
            ASSERT_EQ(r.notes.size(), 1u);
            EXPECT_NE(r.notes[0].find(w.on == contact_place::fillet ? "fillet" : "tip"),
                      std::string::npos)
                << r.notes[0];
            if (w.on == contact_place::fillet) {
                // The fillet lies below the row that bounds it.
                const form_point& top = g.form.rows[std::size_t(g.record.fillet_top_row)];
                // The row's distance from the gear's centre is the radius where the fillet ends;
                // the slack of 1e-4 equals the step the form was generated at.
                EXPECT_LT(r.contact.radius, std::hypot(top.x, top.y) + 1e-4);
            } else {
                EXPECT_NEAR(r.contact.radius, g.record.outside_diameter / 2, 1e-4);
            }
        }
    }
}

TEST(GeneratedForm, WiresOnTheInvoluteStandProudOfTheOutsideDiameter) {
    const generated_gear& g = gears()[0];
    const inspection_result r = inspected(g, {});
    ASSERT_TRUE(r.wires_on_involute);
    const limits& w = *r.wires_on_involute;
    EXPECT_GE(w.low, g.wires.diameter.front());
    // The upper end is exactly the last wire of the list, while the lower end may lie above the
    // first one, because a wire must also reach the outside circle to be measured.
    EXPECT_EQ(w.high, g.wires.diameter.back());
    EXPECT_LT(w.low, 1.728 / 10);
    EXPECT_GT(w.high, 1.728 / 10);
    // The smallest stands just proud of the outside circle.
    EXPECT_NEAR(inspected(g, {.wire = w.low}).m, g.record.outside_diameter, 1e-9);
    // The closed form, without the generated form, finds nearly the same range.
    scripted_interaction io;
    // Given the record alone, the inspection has no form or list to work from. The limits are
    // copied, so they outlive the temporary result they come from.
    const limits closed = *inspect({g.record}, {}, io)->wires_on_involute;
    EXPECT_NEAR(closed.low, w.low, 1e-4);
    EXPECT_NEAR(closed.high, w.high, 1e-4);
}

}  // namespace
}  // namespace pinaxel::inspection

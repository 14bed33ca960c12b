/*
 * Checks the gear dimensions worked out from tooth count, pitch and tooth system, and the largest
 * fillet radius. The functions under test return a list of field writes and report errors through
 * the interaction; the record changes only when apply_as_displayed carries the writes out. Most
 * expected values are therefore compared as display text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/gear_values.h"
#include "support/scripted_interaction.h"
#include "platform/number_text.h"

namespace pinaxel {
namespace {

using testing::scripted_interaction;

// Comparing texts ignores differences smaller than the last displayed digit.
std::vector<std::string> texts(const field_writes& writes) {
    std::vector<std::string> out;
    for (const auto& w : writes) out.push_back(format_display(w.value));
    return out;
}

struct calculate_case {
    double teeth, pitch;
    const char* combo;
    // pitch diameter, outside, root, fillet, nctt as the text boxes show them
    std::vector<std::string> shown;
    std::vector<std::string> messages;
};

TEST(CalculateValues, WritesTheFiveBoxesAsDisplayed) {
    // The tooth system must match exactly, case included: "20 stub" gives only pitch diameter and
    // nctt, with no message. An arithmetic error instead blanks all five boxes, even a pitch
    // diameter that could be computed. The odd trailing digits fit single-precision factors: .3 as
    // a float is .300000011920929, which over P = 10 shows as .030000001192093.
    const std::vector<calculate_case> cases = {
        {20, 10, "20", {"2.", "2.2", "1.75", ".030000001192093", ".15707963267949"}, {}},
        {20, 10, "25", {"2.", "2.2", "1.75", ".030000001192093", ".15707963267949"}, {}},
        {20,
         10,
         "20 Stub",
         {"2.", "2.160000002384186", "1.8", ".030000001192093", ".15707963267949"},
         {}},
        {20,
         10,
         "14.5",
         {"2.", "2.2", "1.768600010871887", ".020900000631809", ".15707963267949"},
         {}},
        {20, 10, "20 stub", {"2.", ".", ".", ".", ".15707963267949"}, {}},
        {20, 10, "22.5", {"2.", ".", ".", ".", ".15707963267949"}, {}},
        {20.5, 10, "20", {"2.05", "2.25", "1.8", ".030000001192093", ".15707963267949"}, {}},
        {20, 0, "20", {".", ".", ".", ".", "."}, {" 11 Division by zero"}},
        // P * 2 overflows although N / P does not.
        {20, 1e308, "20", {".", ".", ".", ".", "."}, {" 6 Overflow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.combo) + " P=" + std::to_string(c.pitch));
        gear_record record;
        record.tooth_count = c.teeth;
        record.diametral_pitch = c.pitch;
        scripted_interaction io;
        const field_writes writes = calculate_values(record, 1, c.combo, io);
        EXPECT_EQ(texts(writes), c.shown);
        EXPECT_EQ(io.messages, c.messages);
        // Fatal, because the loop below indexes five writes; errors and unknown systems must also
        // return all five, in this order.
        ASSERT_EQ(writes.size(), 5u);
        const gear_field order[] = {gear_field::pitch_diameter, gear_field::outside_diameter,
                                    gear_field::root_diameter, gear_field::fillet_radius,
                                    gear_field::nctt};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(writes[i].gear, 1);
            EXPECT_EQ(writes[i].field, order[i]);
        }
    }
}

// The exact comparisons hold because the stored number is the one parsed from the text: nctt
// becomes 0.15707963267949, not the nearest double to pi / 20.
TEST(CalculateValues, StoresTheValueReadBackFromItsText) {
    gear_set set;
    set.records[2].tooth_count = 20;
    set.records[2].diametral_pitch = 10;
    scripted_interaction io;
    apply_as_displayed(set, calculate_values(set.records[2], 2, "20", io));
    EXPECT_EQ(set.records[2].fillet_radius, 0.030000001192093);
    EXPECT_EQ(set.records[2].nctt, 0.15707963267949);
    EXPECT_EQ(set.records[2].pitch_diameter, 2.0);
    EXPECT_EQ(set.records[0].pitch_diameter, 0.0);  // other gears untouched
}

gear_record standard_gear_values() {
    gear_record r;
    r.pressure_angle = 20;
    r.tooth_count = 20;
    r.pitch_diameter = 2;
    r.root_diameter = 1.75;
    r.nctt = pi / 20;
    r.fillet_radius = 0.03;
    return r;
}

// Worked through: the rack tip is .125 below the pitch line, so its half width is pi / 40 - .125 *
// tan 20 = .0330435. Times cos 20 / (1 - sin 20) = 1.428148, that gives .047191.
TEST(MaxFillet, GivesTheRadiusThatFillsTheRackTip) {
    scripted_interaction io;
    const field_writes writes = max_fillet(standard_gear_values(), 0, io);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].field, gear_field::fillet_radius);
    EXPECT_EQ(format_display(writes[0].value), ".047191061582906");
    EXPECT_TRUE(io.messages.empty());
}

// Unlike calculate_values, max_fillet returns no write at all on an error, so the old radius
// stays. A zero pressure angle does the same but without a message.
TEST(MaxFillet, ZeroPressureAngleChangesNothingAndDegenerateGearsReportTheirError) {
    struct degenerate_case {
        double pressure_angle, teeth;
        std::vector<std::string> messages;
    };
    const std::vector<degenerate_case> cases = {
        {0, 20, {}},
        {20, 0, {" 11 Division by zero"}},
        {90, 20, {" 11 Division by zero"}},
        {20, 1e308, {" 6 Overflow"}},  // N * 2 overflows
    };
    for (const auto& c : cases) {
        gear_record r = standard_gear_values();
        r.pressure_angle = c.pressure_angle;
        r.tooth_count = c.teeth;
        scripted_interaction io;
        EXPECT_TRUE(max_fillet(r, 0, io).empty());
        EXPECT_EQ(io.messages, c.messages);
    }
}

}  // namespace
}  // namespace pinaxel

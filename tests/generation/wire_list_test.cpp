/*
 * Checks the list of wire diameters and centre distances made from a generated tooth form. Each
 * test builds a wire_run, whose constructor generates the standard gear, and list() then works on
 * that same record and context, so a test can alter them in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "generation/wire_list.h"

namespace pinaxel {
namespace {

using testing::involute;
using testing::scripted_interaction;
using testing::standard_gear;

struct wire_run {
    gear_record record = standard_gear();
    tooth_form form;
    generation_context ctx;
    wire_table table;
    scripted_interaction io;

    // A fatal ASSERT cannot be used in a constructor, so a failed generation is reported here and
    // the test still runs on.
    explicit wire_run(std::string_view increment = ".0001") {
        EXPECT_TRUE(generate_gear(record, form, increment, ctx, io).completed);
    }
    bool list() { return generate_wire_list(record, ctx, table, io); }
};

TEST(WireList, StandardGearEndPointsAndConsecutiveKeys) {
    wire_run run;
    ASSERT_TRUE(run.list());
    const wire_table& t = run.table;
    ASSERT_GT(t.diameter.size(), 1000u);
    EXPECT_NEAR(t.diameter.front(), 0.150734, 5e-7);
    EXPECT_NEAR(t.centre_distance.front(), 1.004496, 5e-7);
    EXPECT_NEAR(t.diameter.back(), 0.351867, 5e-7);
    EXPECT_NEAR(t.centre_distance.back(), 1.200878, 5e-7);
    for (std::size_t j = 1; j < t.centre_distance.size(); ++j) {
        // Rounded to .0001, the centre distances are keys without gaps or repeats: 1.004496 gives
        // 10045 and 1.200878 gives 12009, hence 1965 entries.
        ASSERT_EQ(std::nearbyint(1e4 * t.centre_distance[j]) -
                      std::nearbyint(1e4 * t.centre_distance[j - 1]),
                  1)
            << "entry " << j;
    }
    // Every pair obeys the measurement-over-wires relation of the involute gear:
    // inv(phi) = t / D + inv(alpha) + d / Db - pi / N with cos(phi) = Rb / h.
    const double alpha = 20 * pi / 180;
    const double rb = std::cos(alpha);
    for (std::size_t j = 0; j < t.diameter.size(); ++j) {
        const double phi = std::acos(rb / t.centre_distance[j]);
        // The pitch diameter is 2, so t / D is nctt / 2, and Db is 2 * rb.
        const double expected =
            run.record.nctt / 2 + involute(alpha) + t.diameter[j] / (2 * rb) - pi / 20;
        ASSERT_NEAR(t.centre_distance[j] * (involute(phi) - expected), 0, 1e-5) << "entry " << j;
    }
    EXPECT_EQ(run.io.bars.back().size(), 30u);
}

TEST(WireList, NoContactAboveTheFilletRegionGivesNoList) {
    wire_run run;
    run.record.fillet_top_row = 1000000;
    run.io.messages.clear();
    EXPECT_FALSE(run.list());
    EXPECT_EQ(run.io.messages, std::vector<std::string>{" 9 Subscript out of range"});
    // A failed list still leaves three zeros in each column, not empty vectors.
    EXPECT_EQ(run.table.diameter, std::vector<double>(3, 0.0));
    EXPECT_EQ(run.table.centre_distance, std::vector<double>(3, 0.0));
}

TEST(WireList, UsesTheIncrementOfTheLastGeneration) {
    wire_run run(".001");
    run.ctx.increment_exponent = 4;  // whatever the context held before
    ASSERT_TRUE(run.list());
    EXPECT_EQ(run.ctx.increment_exponent, 3);
    // About .196 inch of centre distance in .001 steps makes some 197 entries; .0001 steps would
    // give well over 1000.
    EXPECT_LT(run.table.diameter.size(), 250u);
}

}  // namespace
}  // namespace pinaxel

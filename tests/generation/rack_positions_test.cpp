#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "generation/flank.h"
#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "generation/rack_positions.h"
#include "generation/ucut.h"

namespace pinaxel {
namespace {

using testing::bits;
using testing::expect_same_rows;
using testing::preset_gear;
using testing::scripted_interaction;
using testing::standard_gear;

struct traced {
    gear_record record;
    generation_context ctx;
    tooth_form form;
    scripted_interaction io;
};

// The flank trace starts working out the rack positions with the geometry the sweep then
// has (else the sweep would work every one out itself), and the sweep leaves the same bits
// whether it takes them or works them all out itself: the rows, the tip, what it says.
TEST(RackPositionsAhead, SweepLeavesTheSameBitsAsWithoutThem) {
    struct ahead_case {
        const char* name;
        std::function<gear_record()> gear;
        const char* increment;
        std::deque<bool> answers;
    };
    const ahead_case cases[] = {
        {"standard gear", [] { return standard_gear(); }, ".0001", {}},
        {"14.5 degrees, undercut", [] { return preset_gear(10, 10, "14.5"); }, ".0001", {}},
        {"20 Stub, fine", [] { return preset_gear(24, 20, "20 Stub"); }, ".00002", {}},
        {"no fillet",
         [] {
             gear_record g = standard_gear();
             g.fillet_radius = 0;
             return g;
         },
         ".0001",
         {}},
        {"pointed, truncated",
         [] {
             gear_record g = standard_gear();
             g.outside_diameter = 2.6;
             return g;
         },
         ".0001",
         {true}},
        // More positions than are worked out ahead: the sweep works out the rest.
        {"100 teeth P 1", [] { return preset_gear(100, 1, "20"); }, ".0001", {}},
    };
    for (const ahead_case& c : cases) {
        SCOPED_TRACE(c.name);
        traced t{c.gear(), {}, {}, {}};
        t.io.answers = c.answers;
        ASSERT_TRUE(prepare_generation(t.record, t.ctx, t.io));
        const double e = *read_increment_exponent(c.increment, t.io);
        t.record.increment_exponent = t.ctx.increment_exponent = e;
        t.ctx.increment = std::pow(10.0, -e);
        rack_positions_ahead ahead;
        ASSERT_TRUE(flank(t.ctx, t.record, t.form, ahead, t.io));
        ASSERT_NE(ahead.geometry(), nullptr);
        EXPECT_TRUE(same_geometry(*ahead.geometry(),
                                  sweep_geometry(t.ctx, t.record, t.ctx.start_roll_angle,
                                                 t.ctx.mean_step)));

        traced alone = t;
        rack_positions_ahead none;
        const ucut_result by_itself = ucut(alone.ctx, alone.record, alone.form, none, alone.io);
        const ucut_result with_ahead = ucut(t.ctx, t.record, t.form, ahead, t.io);
        EXPECT_EQ(with_ahead.completed, by_itself.completed);
        EXPECT_EQ(with_ahead.truncated, by_itself.truncated);
        EXPECT_EQ(t.record.fillet_top_row, alone.record.fillet_top_row);
        EXPECT_EQ(bits(t.record.tip_half_angle), bits(alone.record.tip_half_angle));
        EXPECT_EQ(bits(t.record.outside_diameter), bits(alone.record.outside_diameter));
        EXPECT_EQ(bits(t.ctx.rack_travel), bits(alone.ctx.rack_travel));
        EXPECT_EQ(t.io.messages, alone.io.messages);
        EXPECT_EQ(t.io.questions, alone.io.questions);
        EXPECT_EQ(t.io.bars, alone.io.bars);
        expect_same_rows(t.form, alone.form);
    }
}

}  // namespace
}  // namespace pinaxel

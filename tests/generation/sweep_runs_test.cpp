/*
 * Generates a set of gears twice, once with the sweep forced to go row by row and once forced to
 * go by runs, and requires identical outcomes, with the row-by-row outcome as the reference. Each
 * generation starts from its own copy of the gear and of the scripted answers, so the sweep build
 * is the only input that differs. The build is chosen through a setting outside the generation
 * call, so it has to be selected before the gear is generated and put back afterwards. A last
 * check pins the table size at which the choice by size changes over.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "generation/sweep_runs.h"
#include "geometry/gear_values.h"
#include "geometry/mold.h"

namespace pinaxel {
namespace {

using testing::bits;
using testing::expect_same_rows;
using testing::preset_gear;
using testing::scripted_interaction;
using testing::standard_gear;

// What one generation leaves behind, kept together so that two of them can be compared field by
// field. The record goes in as the input gear and comes out as generation changed it, for example
// with a truncated outside diameter.
struct swept {
    gear_record record;
    tooth_form form;
    ucut_result result;
    scripted_interaction io;
};

swept generate_by(sweep_build build, const gear_record& gear, const char* increment,
                  const std::deque<bool>& answers) {
    select_sweep(build);
    swept s{gear, {}, {}, {}};
    s.io.answers = answers;
    generation_context ctx;
    s.result = generate_gear(s.record, s.form, increment, ctx, s.io);
    // Back to the choice by size, so that code run later does not inherit the forced build.
    select_sweep(sweep_build::by_size);
    return s;
}

// Gear 2 (the cavity, expansion 1.02) or Gear 3 (the electrode, overburn .01) of a gear.
gear_record moulded(const gear_record& gear, std::size_t k) {
    gear_set set;
    set.records[0] = gear;
    set.cavity_expansion = 1.02;
    set.electrode_overburn = 0.01;
    scripted_interaction io;
    apply_as_displayed(set, derive_mold(set, io));
    return set.records[k];
}

// Takes the gear by value, so the change stays in the returned copy.
gear_record with(gear_record g, double gear_record::*field, double value) {
    g.*field = value;
    return g;
}

// The sweep by runs of rows leaves every bit that the row-by-row sweep leaves: the rows,
// the fillet_top_row the wire list starts from, the tip, what it says, and where it stops.
TEST(SweepRuns, LeavesWhatTheRowByRowSweepLeaves) {
    struct sweep_case {
        const char* name;
        std::function<gear_record()> gear;
        const char* increment;
        std::deque<bool> answers;
    };
    const std::vector<sweep_case> cases = {
        {"standard gear", [] { return standard_gear(); }, ".0001", {}},
        {"coarse increment", [] { return standard_gear(); }, ".005", {}},
        {"14.5 degrees, undercut", [] { return preset_gear(10, 10, "14.5"); }, ".0001", {}},
        {"14.5 degrees, 12 teeth", [] { return preset_gear(12, 4, "14.5"); }, ".0002", {}},
        {"25 degrees", [] { return preset_gear(16, 8, "25"); }, ".0001", {}},
        {"20 Stub, fine", [] { return preset_gear(24, 20, "20 Stub"); }, ".00002", {}},
        {"fillet 0",
         [] { return with(standard_gear(), &gear_record::fillet_radius, 0); },
         ".0001",
         {}},
        {"pointed, truncated",
         [] { return with(standard_gear(), &gear_record::outside_diameter, 2.6); },
         ".0001",
         {true}},
        {"pointed, left",
         [] { return with(preset_gear(14, 6, "25"), &gear_record::outside_diameter, 3.0); },
         ".0001",
         {}},
        {"cavity", [] { return moulded(standard_gear(), 1); }, ".0001", {}},
        {"electrode", [] { return moulded(preset_gear(40, 16, "20"), 2); }, ".0001", {}},
        {"100 teeth P 1", [] { return preset_gear(100, 1, "20"); }, ".0001", {}},
        {"20 teeth P 1", [] { return preset_gear(20, 1, "20"); }, ".0001", {}},
        {"20 teeth P .3", [] { return preset_gear(20, 0.3, "20"); }, ".0001", {}},
        {"14.5 degrees, 10 teeth P 1, deep undercut",
         [] { return preset_gear(10, 1, "14.5"); },
         ".0001",
         {}},
        {"14.5 degrees, 12 teeth, coarse", [] { return preset_gear(12, 4, "14.5"); }, ".002", {}},
        {"14.5 degrees, 12 teeth, pointed, truncated, fine",
         [] { return with(preset_gear(12, 4, "14.5"), &gear_record::outside_diameter, 3.9); },
         ".00005",
         {true}},
        {"electrode, fine", [] { return moulded(preset_gear(30, 12, "20"), 2); }, ".00002", {}},
    };
    for (const sweep_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built once for both builds, so any difference below comes from the sweep and not from
        // the input.
        const gear_record gear = c.gear();
        const swept rows = generate_by(sweep_build::rows, gear, c.increment, c.answers);
        const swept runs = generate_by(sweep_build::runs, gear, c.increment, c.answers);
        EXPECT_EQ(runs.result.completed, rows.result.completed);
        EXPECT_EQ(runs.result.truncated, rows.result.truncated);
        EXPECT_EQ(runs.record.fillet_top_row, rows.record.fillet_top_row);
        // Compared as bits because == on doubles would accept 0.0 for -0.0 and reject a NaN that
        // both sweeps produced.
        EXPECT_EQ(bits(runs.record.tip_half_angle), bits(rows.record.tip_half_angle));
        EXPECT_EQ(bits(runs.record.outside_diameter), bits(rows.record.outside_diameter));
        EXPECT_EQ(runs.io.messages, rows.io.messages);
        EXPECT_EQ(runs.io.questions, rows.io.questions);
        EXPECT_EQ(runs.io.bars, rows.io.bars);
        expect_same_rows(runs.form, rows.form);
    }
    // The limit is exclusive: a count equal to runs_sweep_rows still goes row by row, and one more
    // goes by runs.
    EXPECT_TRUE(sweeps_by_runs(runs_sweep_rows + 1));
    EXPECT_FALSE(sweeps_by_runs(runs_sweep_rows));
}

}  // namespace
}  // namespace pinaxel

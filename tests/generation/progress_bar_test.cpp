#include "generation/progress_bar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/checked_math.h"
#include "platform/error_number.h"
#include "support/scripted_interaction.h"

namespace pinaxel {
namespace {

using testing::error_number_of;
using testing::scripted_interaction;

struct shown {
    std::vector<std::string> bars;
    std::vector<std::size_t> bars_after;  // how many bars were shown after each count
    int error = 0;

    bool operator==(const shown&) const = default;
};

// The bars shown for the counts 0, 0, 1, 2, 2, 3, ... up to `last` (every even count twice,
// as a list shows the same count for entries it passes over), when they came, and the
// run-time error that ended them.
shown bars_of(std::int64_t last, const std::function<void(std::int64_t)>& show,
              const scripted_interaction& io) {
    shown s;
    s.error = error_number_of([&] {
        for (std::int64_t done = 0; done <= last; ++done) {
            for (int again = done % 2 == 0 ? 2 : 1; again > 0; --again) {
                show(done);
                s.bars_after.push_back(io.bars.size());
            }
        }
    });
    s.bars = io.bars;
    return s;
}

// The counted bar shows what a bar of the share worked out at every count shows, and stops
// with the same error where the share cannot be shown: a total of 0 (division by zero), a
// negative total (a bar below 0 cells), counts beyond the total (beyond the last cell), a
// share beyond the double range.
TEST(CountedBar, ShowsWhatTheShareOfEveryCountShows) {
    struct case_ {
        double total;
        int cells;
        std::int64_t last;
    };
    const case_ cases[] = {
        {1, 30, 1},   {3, 30, 3},   {29, 30, 29},     {30, 30, 30},     {31, 30, 31},
        {59, 15, 59}, {61, 30, 61}, {1966, 30, 1966}, {3931, 30, 3931}, {1000001, 30, 1000001},
        {2.5, 30, 2}, {0, 30, 5},   {-7, 30, 5},      {10, 30, 12},     {1e-320, 30, 3}};
    for (const case_& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.total << " in " << c.cells << " cells");
        scripted_interaction every_io;
        progress_bar every(every_io);
        const shown want = bars_of(
            c.last,
            [&](std::int64_t done) {
                every.show(checked::to_int32(checked::div(static_cast<double>(done), c.total) *
                                             c.cells));
            },
            every_io);
        scripted_interaction counted_io;
        counted_bar counted(counted_io, c.total, c.cells);
        EXPECT_EQ(bars_of(
                      c.last, [&](std::int64_t done) { counted.show(done); }, counted_io),
                  want);
    }
}

}  // namespace
}  // namespace pinaxel

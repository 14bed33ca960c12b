// Teeth formatted side by side reach the file in the order of the teeth, whatever order
// the threads finish them in; a failure, formatting a tooth or handing it on, stops the
// work where that tooth's text would have followed, and nothing waits for ever.

#include "plotfile/tooth_batches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace pinaxel {
namespace {

struct batch_case {
    const char* name;
    std::int32_t first, last;
    std::int32_t format_fails_at = 0;   // 0: none
    std::int32_t deliver_fails_at = 0;  // 0: none
};

TEST(ToothBatches, TeethArriveInOrderAndFailuresWhereTheirToothWouldBe) {
    const batch_case cases[] = {
        {"one tooth", 1, 1},
        {"fewer teeth than slots", 1, 5},
        {"many teeth", 1, 1000},
        {"from tooth 4097", 4097, 4200},
        {"no teeth", 1, 0},
        {"formatting fails", 1, 1000, 500},
        {"first tooth fails", 1, 1000, 1},
        {"handing on fails", 1, 1000, 0, 300},
    };
    for (const batch_case& c : cases) {
        for (bool sequential : {false, true}) {
            std::optional<teeth_one_by_one> one_by_one;
            if (sequential) one_by_one.emplace();
            std::int32_t expected = c.first;
            std::string failure;
            try {
                format_teeth<std::string>(
                    c.first, c.last,
                    [&](std::int32_t t, std::string& text) {
                        // Uneven work, so that later teeth often finish first.
                        EXPECT_TRUE(text.empty()) << c.name << ": a slot handed out unclear";
                        for (int k = 0; k < (t * 7919) % 13; ++k) text += std::to_string(k);
                        if (t == c.format_fails_at) throw std::runtime_error("format");
                        text = std::to_string(t);
                    },
                    [&](std::int32_t t, std::string& text) {
                        EXPECT_EQ(t, expected) << c.name;
                        EXPECT_EQ(text, std::to_string(t)) << c.name;
                        if (t == c.deliver_fails_at) throw std::runtime_error("deliver");
                        ++expected;
                    });
            } catch (const std::runtime_error& e) {
                failure = e.what();
            }
            const std::int32_t stop = c.format_fails_at    ? c.format_fails_at
                                      : c.deliver_fails_at ? c.deliver_fails_at
                                                           : std::max(c.last + 1, c.first);
            EXPECT_EQ(expected, stop) << c.name << (sequential ? ", one by one" : "");
            EXPECT_EQ(failure, c.format_fails_at    ? "format"
                               : c.deliver_fails_at ? "deliver"
                                                    : "")
                << c.name;
        }
    }
}

// One by one, every tooth is formatted on the caller's thread.
TEST(ToothBatches, OneByOneStaysOnTheCallersThread) {
    const teeth_one_by_one sequential;
    EXPECT_EQ(tooth_workers(), 1u);
    const std::thread::id caller = std::this_thread::get_id();
    format_teeth<int>(
        1, 100, [&](std::int32_t, int&) { EXPECT_EQ(std::this_thread::get_id(), caller); },
        [](std::int32_t, int&) {});
}

}  // namespace
}  // namespace pinaxel

#include <gtest/gtest.h>

#include "graphics/memory_display.h"

namespace pinaxel::graphics {
namespace {

using namespace std::chrono_literals;

TEST(MemoryDisplay, KeepsThePictureOfEveryWaitAndFollowsItsScript) {
    memory_display display{screen_mode::vga, screen_mode::ega};
    EXPECT_FALSE(display.enter_mode(screen_mode::cga));
    ASSERT_TRUE(display.enter_mode(screen_mode::vga));
    display.then_wait_ends_by(false).then_wait_ends_by(false);
    display.screen().pset(1.f, 2.f, 12);
    EXPECT_FALSE(display.wait_for_key(8000ms));       // scripted: the time runs out
    EXPECT_TRUE(display.wait_for_key(std::nullopt));  // no time-out: only a key ends it
    EXPECT_TRUE(display.wait_for_key(8000ms));        // past the script: a key
    display.text_mode();
    EXPECT_FALSE(display.screen().graphics());
    ASSERT_EQ(display.shown().size(), 3u);
    EXPECT_EQ(display.shown()[0].pixel(1, 2), 12);
    EXPECT_EQ(display.timeouts()[0], 8000ms);
    EXPECT_EQ(display.timeouts()[1], std::nullopt);
    EXPECT_EQ(display.text_mode_returns(), 1);
}

}  // namespace
}  // namespace pinaxel::graphics

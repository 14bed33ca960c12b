#include "graphics/screen_mode.h"

#include <gtest/gtest.h>

namespace pinaxel::graphics {
namespace {

// The numbers the configuration and design files and --video-mode use go both ways; a
// number that is no mode (a hand-edited 7, the "no mode asked for" 15) gives none.
TEST(ScreenMode, NumbersOfTheFilesConvertBothWaysAndOthersGiveNone) {
    for (screen_mode mode : {screen_mode::vga, screen_mode::vga_bw, screen_mode::ega,
                             screen_mode::cga, screen_mode::text})
        EXPECT_EQ(screen_mode_from_number(screen_mode_number(mode)), mode);
    EXPECT_EQ(screen_mode_number(screen_mode::vga), 12);
    EXPECT_EQ(screen_mode_number(screen_mode::ega), 9);
    for (std::int16_t other : {1, 3, 7, 10, 13, 15, -1, -32768})
        EXPECT_FALSE(screen_mode_from_number(other).has_value()) << other;
}

}  // namespace
}  // namespace pinaxel::graphics

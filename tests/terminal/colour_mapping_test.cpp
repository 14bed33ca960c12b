#include "terminal/colour_mapping.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "graphics/framebuffer.h"

namespace pinaxel::terminal {
namespace {

using graphics::default_vga_value;
using graphics::screen_mode;
using graphics::vga_value;

TEST(ColourMapping, SwapsBlueAndRedIntoTerminalOrder) {
    struct row {
        int palette;
        short ansi;
    };
    // palette: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey, +8 bright
    const row table[] = {{0, 0}, {1, 4}, {2, 2},  {3, 6},  {4, 1},   {5, 5},  {6, 3},
                         {7, 7}, {8, 8}, {9, 12}, {12, 9}, {14, 11}, {15, 15}};
    for (const auto& r : table) {
        EXPECT_EQ(map_colours(std::uint8_t(r.palette), 0, 16).foreground, r.ansi) << r.palette;
        EXPECT_EQ(map_colours(0, std::uint8_t(r.palette), 88).background, r.ansi) << r.palette;
    }
}

// On a 256-colour terminal each colour is the cube or grey entry nearest its VGA value,
// whatever the terminal's own palette makes of colours 0..15.
TEST(ColourMapping, TwoHundredFiftySixColourTerminalShowsTheVgaValues) {
    struct row {
        int palette;
        short entry;  // and its (r, g, b) in the terminal's fixed palette
    };
    const row table[] = {
        {0, 16},    // (0, 0, 0)
        {1, 19},    // (0, 0, 175)
        {2, 34},    // (0, 175, 0)
        {3, 37},    // (0, 175, 175)
        {4, 124},   // (175, 0, 0)
        {5, 127},   // (175, 0, 175)
        {6, 130},   // (175, 95, 0): brown, not dark yellow
        {7, 248},   // (168, 168, 168) grey ramp, nearer than the cube's 175
        {8, 240},   // (88, 88, 88) grey ramp, nearer than the cube's 95
        {9, 63},    // (95, 95, 255)
        {10, 83},   // (95, 255, 95)
        {11, 87},   // (95, 255, 255)
        {12, 203},  // (255, 95, 95)
        {13, 207},  // (255, 95, 255)
        {14, 227},  // (255, 255, 95)
        {15, 231},  // (255, 255, 255)
    };
    graphics::framebuffer picture;  // a plot's default palette, in eight-bit RGB
    picture.set_mode(screen_mode::vga);
    for (const auto& r : table) {
        const auto c = std::uint8_t(r.palette);
        EXPECT_EQ(map_colours(c, 0, 256), (terminal_colours{r.entry, 16, false, false}))
            << r.palette;
        EXPECT_EQ(map_colours(15, c, 256).background, r.entry) << r.palette;
        EXPECT_EQ(nearest_256_colour(default_vga_value(c)), r.entry) << r.palette;
        EXPECT_EQ(nearest_256_colour_of_rgb(picture.rgb(c)), r.entry) << r.palette;
    }
}

TEST(ColourMapping, PaletteValuesGoToTheNearestEntry) {
    struct row {
        std::uint32_t vga;
        short entry;
    };
    const row table[] = {
        {vga_value(42, 0, 0), 124},    // the intro's background, red 42 of 63
        {vga_value(63, 63, 63), 231},  // white is the cube's corner, not the ramp
        {vga_value(0, 0, 63), 21},
        {vga_value(0, 63, 0), 46},
        {vga_value(63, 0, 0), 196},
        {vga_value(1, 1, 1), 16},      // (4, 4, 4): as near black as grey 8, the lower wins
        {vga_value(2, 2, 2), 232},     // (8, 8, 8): the ramp's first grey, exactly
        {vga_value(32, 32, 32), 244},  // (130, 130, 130) between 128 and 138
        {vga_value(42, 42, 42) + 64 * (1 + 256 + 65536), 248},  // levels keep six bits
    };
    for (const auto& r : table) EXPECT_EQ(nearest_256_colour(r.vga), r.entry) << r.vga;
}

TEST(ColourMapping, EightColourTerminalShowsBrightForegroundBold) {
    EXPECT_EQ(map_colours(14, 9, 8), (terminal_colours{3, 4, true, false}));  // yellow on blue
    EXPECT_EQ(map_colours(0, 7, 8), (terminal_colours{0, 7, false, false}));
}

TEST(ColourMapping, MonochromeTerminalReversesLightBackgrounds) {
    EXPECT_TRUE(map_colours(0, 7, 0).reverse);    // black on grey, the menu bar
    EXPECT_FALSE(map_colours(7, 0, 0).reverse);   // grey on black
    EXPECT_FALSE(map_colours(15, 7, 0).reverse);  // white on grey stays readable unreversed
    EXPECT_EQ(map_colours(0, 7, 0).foreground, -1);
}

TEST(ColourPairs, MadeOnceOnDemandAndNeverBeyondTheLimit) {
    colour_pairs pairs(3);  // pairs 1 and 2 usable
    const auto first = pairs.pair_for(0, 7);
    EXPECT_EQ(first.pair, 1);
    EXPECT_TRUE(first.is_new);
    const auto again = pairs.pair_for(0, 7);
    EXPECT_EQ(again.pair, 1);
    EXPECT_FALSE(again.is_new);
    EXPECT_EQ(pairs.pair_for(15, 1).pair, 2);
    EXPECT_EQ(pairs.pair_for(4, 4).pair, 0);    // used up: terminal default
    EXPECT_EQ(pairs.pair_for(-1, -1).pair, 0);  // monochrome
    pairs.clear();
    EXPECT_TRUE(pairs.pair_for(15, 1).is_new);
}

TEST(ColourPairs, HoldEveryCombinationOfTheCubeWithinTheLibrarysLimit) {
    colour_pairs pairs(65536);  // more than a short can number
    short last = 0;
    for (short fg = 0; fg < 256; ++fg)
        for (short bg = 0; bg < 256; ++bg) last = std::max(last, pairs.pair_for(fg, bg).pair);
    EXPECT_EQ(last, 32766);
    EXPECT_EQ(pairs.pair_for(0, 0).pair, 1);
    EXPECT_EQ(pairs.pair_for(0, 255).pair, 256);
    EXPECT_EQ(pairs.pair_for(255, 255).pair, 0);  // beyond the limit: the default pair
}

}  // namespace
}  // namespace pinaxel::terminal

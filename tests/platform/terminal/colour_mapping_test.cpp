#include "platform/terminal/colour_mapping.h"

#include <gtest/gtest.h>

namespace pinaxel::terminal {
namespace {

TEST(ColourMapping, SwapsBlueAndRedIntoTerminalOrder) {
    struct row {
        int palette;
        short ansi;
    };
    // palette: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey, +8 bright
    const row table[] = {{0, 0},  {1, 4},  {2, 2},  {3, 6},  {4, 1},   {5, 5},
                         {6, 3},  {7, 7},  {8, 8},  {9, 12}, {12, 9},  {14, 11}, {15, 15}};
    for (const auto& r : table) {
        EXPECT_EQ(map_colours(std::uint8_t(r.palette), 0, 256).foreground, r.ansi) << r.palette;
        EXPECT_EQ(map_colours(0, std::uint8_t(r.palette), 16).background, r.ansi) << r.palette;
    }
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
    EXPECT_EQ(pairs.pair_for(4, 4).pair, 0);   // used up: terminal default
    EXPECT_EQ(pairs.pair_for(-1, -1).pair, 0); // monochrome
    pairs.clear();
    EXPECT_TRUE(pairs.pair_for(15, 1).is_new);
}

}  // namespace
}  // namespace pinaxel::terminal

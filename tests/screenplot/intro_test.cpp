#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

#include "graphics/memory_display.h"
#include "graphics/png_file.h"
#include "platform/text_file.h"
#include "screenplot/intro.h"

namespace pinaxel {
namespace {

using graphics::screen_mode;
using namespace std::chrono_literals;

// The telling entries of the drawing's outline. The generation one unit per row agrees
// with them within 2 units (it gives 177 at 250, 113 at 550 and 69 at 612).
TEST(Intro, ToothTableFollowsTheGeneratedOutline) {
    struct entry {
        int first, last, half_width;
    };
    const entry telling[] = {
        {0, 8, 0},       {9, 9, 240},     {20, 20, 220},   {60, 60, 181},
        {132, 172, 158}, {250, 250, 178}, {303, 306, 199}, {346, 346, 195},
        {450, 450, 165}, {550, 550, 112}, {612, 612, 68},  {613, 615, 0},
    };
    const auto& table = intro_tooth_table();
    for (const entry& e : telling)
        for (int i = e.first; i <= e.last; ++i)
            EXPECT_NEAR(table[i], e.half_width, 2) << "entry " << i;
    // Between them the outline is smooth: steps of at most 2 along the flank.
    for (int i = 10; i <= 612; ++i) EXPECT_LE(std::abs(table[i] - table[i - 1]), 2) << i;
}

TEST(Intro, BannerAndTitleInEveryModeAndTheToothInTheGraphicsModes) {
    struct row {
        screen_mode mode;
        int banner_row;
        char banner_char;
        int banner_colour;
        bool tooth;
    };
    const row table[] = {
        {screen_mode::vga, 8, '\xDF', 14, true},   {screen_mode::vga_bw, 8, '\xDF', 1, true},
        {screen_mode::ega, 7, '\xDF', 14, true},   {screen_mode::cga, 7, '\x04', 1, true},
        {screen_mode::text, 7, '\xDF', 14, false},
    };
    for (const row& r : table) {
        graphics::memory_display display;
        showintro(display, r.mode);
        ASSERT_EQ(display.shown().size(), 1u) << screen_mode_number(r.mode);
        EXPECT_EQ(display.timeouts()[0], 8000ms);
        const auto& fb = display.shown()[0];
        // Five banner rows from column 11 of runs of 2 to 6 banner characters.
        const std::string c(1, r.banner_char);
        const std::regex runs("( *(" + c + "){2,6})+ *");
        for (int i = 0; i < 5; ++i) {
            const std::string line(fb.text_row(r.banner_row + i));
            EXPECT_EQ(line.substr(0, 10), std::string(10, ' ')) << screen_mode_number(r.mode);
            EXPECT_EQ(line[10], r.banner_char) << screen_mode_number(r.mode) << " row " << i;
            EXPECT_TRUE(std::regex_match(line, runs)) << screen_mode_number(r.mode) << ": " << line;
            EXPECT_EQ(fb.text_colour(r.banner_row + i, 11), r.banner_colour)
                << screen_mode_number(r.mode);
        }
        EXPECT_EQ(fb.text_row(r.banner_row + 5).substr(26, 25), "INVOLUTE SPUR GEAR DESIGN");
        if (!r.tooth) {
            EXPECT_FALSE(fb.graphics());
            continue;
        }
        // The tooth is symmetric about x = 0, which lies 12 units left of the viewport's
        // centre, at pixel 32 + 418 * 576 / 860 (between pixels: mirrored points may round
        // one pixel apart).
        const double axis = 32 + 418.0 * 576 / 860;
        int lit = 0, asymmetric = 0;
        const int bottom = r.mode == screen_mode::vga || r.mode == screen_mode::vga_bw ? 456
                           : r.mode == screen_mode::ega                                ? 332
                                                                                       : 190;
        // Below the text (the banner and title cells are painted over the picture).
        const int below_text = (r.banner_row + 6) * fb.geometry().cell_height;
        for (int y = below_text; y <= bottom; ++y)
            for (int x = 32; x <= 608; ++x) {
                if (!fb.pixel(x, y)) continue;
                ++lit;
                const int mirror = static_cast<int>(std::lround(2 * axis - x));
                asymmetric +=
                    !fb.pixel(mirror - 1, y) && !fb.pixel(mirror, y) && !fb.pixel(mirror + 1, y);
            }
        EXPECT_GT(lit, 50) << screen_mode_number(r.mode);
        EXPECT_EQ(asymmetric, 0) << screen_mode_number(r.mode);
    }
}

// A display that lacks the mode asked for shows the intro on the text screen.
TEST(Intro, AModeTheDisplayLacksIsDrawnOnTheTextScreen) {
    graphics::memory_display display{screen_mode::ega};
    showintro(display, screen_mode::vga);
    ASSERT_EQ(display.shown().size(), 1u);
    EXPECT_EQ(display.shown()[0].mode(), screen_mode::text);
    EXPECT_EQ(display.shown()[0].text_row(12).substr(26, 25), "INVOLUTE SPUR GEAR DESIGN");
}

TEST(Intro, VgaBackgroundOnlyForTheIntro) {
    graphics::memory_display display;
    display.then_wait_ends_by(false);  // 8 seconds pass without a key
    showintro(display, screen_mode::vga);
    EXPECT_EQ(display.shown()[0].rgb(0), 0xAA0000u);
    EXPECT_EQ(display.screen().rgb(0), 0u);
    graphics::write_png_file(local_files(), "intro-vga.png", display.shown()[0]);
}

}  // namespace
}  // namespace pinaxel

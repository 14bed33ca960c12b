#include "graphics/braille.h"

#include <gtest/gtest.h>

#include "graphics/pixel_sampling.h"
#include "picture_fixture.h"

namespace pinaxel::graphics {
namespace {

using testing::lit_pixel;
using testing::picture;

int dots_on(const braille_picture& p) {
    int n = 0;
    for (const braille_cell& c : p.cells) n += __builtin_popcount(c.dots);
    return n;
}

TEST(PixelSampling, RunsCoverEveryPixelOnceOrRepeatOne) {
    for (auto [source, display] : {std::pair{640, 160}, {480, 100}, {350, 100}, {200, 240},
                                   {640, 1045}, {640, 7}}) {
        const auto runs = sample_runs(source, display);
        ASSERT_EQ(int(runs.size()), display);
        EXPECT_EQ(runs.front().first, 0);
        EXPECT_EQ(runs.back().end, source);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_GE(runs[i].end - runs[i].first, 1) << source << " -> " << display;
            if (i > 0 && display <= source) {
                EXPECT_EQ(runs[i].first, runs[i - 1].end);
            }
        }
    }
}

// Where a single pixel of mode 12 lands on an 80 x 25 terminal: dots are 4 pixels wide
// and 4.8 pixels high.
TEST(Braille, ASinglePixelLightsExactlyOneDot) {
    struct case_ {
        int x, y;
        int row, column;
        std::uint8_t dot;
    };
    for (const case_& c : {case_{0, 0, 0, 0, 0x01}, case_{639, 479, 24, 79, 0x80},
                           case_{5, 10, 0, 0, 0x20}, case_{0, 14, 0, 0, 0x40}, case_{4, 14, 0, 0, 0x80},
                           case_{320, 240, 12, 40, 0x04}, case_{3, 19, 1, 0, 0x01}}) {
        const braille_picture p = render_braille(picture(12, {{c.x, c.y, 12}}), 25, 80);
        EXPECT_EQ(dots_on(p), 1) << c.x << "," << c.y;
        EXPECT_EQ(p.at(c.row, c.column), (braille_cell{c.dot, 12})) << c.x << "," << c.y;
    }
}

TEST(Braille, APixelStaysVisibleOnATerminalWithMoreDotsThanPixels) {
    // Mode 2 has 200 rows; 60 terminal rows have 240 dot rows.
    for (int y : {0, 1, 99, 199}) {
        const braille_picture p = render_braille(picture(2, {{10, y, 1}}), 60, 200);
        EXPECT_GE(dots_on(p), 1) << y;
        EXPECT_LE(dots_on(p), 2) << y;
    }
}

TEST(Braille, ThinLinesStayUnbrokenOnASmallTerminal) {
    framebuffer across = picture(12);
    testing::horizontal_line(across, 101, 14);
    framebuffer down = picture(12);
    testing::vertical_line(down, 333, 10);
    for (auto [rows, columns] : {std::pair{25, 80}, {10, 20}, {24, 132}}) {
        const braille_picture h = render_braille(across, rows, columns);
        const braille_picture v = render_braille(down, rows, columns);
        int row_with_dots = -1;
        for (int r = 0; r < rows; ++r)
            if (h.at(r, 0).dots) row_with_dots = r;
        ASSERT_GE(row_with_dots, 0);
        int column_with_dots = -1;
        for (int c = 0; c < columns; ++c)
            if (v.at(0, c).dots) column_with_dots = c;
        ASSERT_GE(column_with_dots, 0);
        for (int c = 0; c < columns; ++c) {
            // Both dot columns of every cell the line crosses are on.
            const std::uint8_t dots = h.at(row_with_dots, c).dots;
            EXPECT_TRUE((dots & 0x47) && (dots & 0xB8)) << rows << "x" << columns << " col " << c;
            EXPECT_EQ(h.at(row_with_dots, c).colour, 14);
        }
        for (int r = 0; r < rows; ++r) {
            EXPECT_EQ(__builtin_popcount(v.at(r, column_with_dots).dots), 4) << r;
            EXPECT_EQ(v.at(r, column_with_dots).colour, 10);
        }
        EXPECT_EQ(dots_on(v), 4 * rows);
    }
}

TEST(Braille, ACellTakesTheColourOfMostOfItsSetPixels) {
    // The cell at the top left covers pixels 0..7 x 0..18 on 80 x 25 cells.
    const braille_picture p = render_braille(
        picture(12, {{0, 0, 14}, {1, 0, 4}, {2, 0, 4}, {7, 18, 4}, {6, 12, 9}}), 25, 80);
    EXPECT_EQ(p.at(0, 0).colour, 4);
    const braille_picture tie = render_braille(picture(12, {{0, 0, 14}, {7, 18, 9}}), 25, 80);
    EXPECT_EQ(tie.at(0, 0).colour, 9);  // the lower colour on a tie
    EXPECT_EQ(tie.at(0, 0).dots, 0x81);
}

TEST(Braille, TextModeAndAnEmptyScreenGiveBlankCells) {
    for (std::int16_t mode : {0, 12, 9}) {
        framebuffer fb;
        fb.set_mode(mode);
        const braille_picture p = render_braille(fb, 25, 80);
        EXPECT_EQ(dots_on(p), 0);
        EXPECT_EQ(p.cells.size(), 25u * 80u);
    }
}

TEST(Resample, AReductionKeepsAOnePixelLineAndPrefersTheLowerColourOnATie) {
    framebuffer fb = picture(12, {{0, 0, 3}, {1, 1, 5}});
    testing::vertical_line(fb, 400, 12);
    const auto small = resample(fb, 213, 160);  // a third of the size each way
    int lit = 0;
    for (int y = 0; y < 160; ++y) lit += small[std::size_t(y) * 213 + 133] == 12;
    EXPECT_EQ(lit, 160);
    EXPECT_EQ(small[0], 3);
}

}  // namespace
}  // namespace pinaxel::graphics

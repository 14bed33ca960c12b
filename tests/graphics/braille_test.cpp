#include "graphics/braille.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "graphics/braille_text.h"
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
    for (auto [source, display] :
         {std::pair{640, 160}, {480, 100}, {350, 100}, {200, 240}, {640, 1045}, {640, 7}}) {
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
    for (const case_& c :
         {case_{0, 0, 0, 0, 0x01}, case_{639, 479, 24, 79, 0x80}, case_{5, 10, 0, 0, 0x20},
          case_{0, 14, 0, 0, 0x40}, case_{4, 14, 0, 0, 0x80}, case_{320, 240, 12, 40, 0x04},
          case_{3, 19, 1, 0, 0x01}}) {
        const braille_picture p =
            render_braille(picture(screen_mode::vga, {{c.x, c.y, 12}}), 25, 80);
        EXPECT_EQ(dots_on(p), 1) << c.x << "," << c.y;
        EXPECT_EQ(p.at(c.row, c.column), (braille_cell{c.dot, 12})) << c.x << "," << c.y;
    }
}

TEST(Braille, APixelStaysVisibleOnATerminalWithMoreDotsThanPixels) {
    // Mode 2 has 200 rows; 60 terminal rows have 240 dot rows.
    for (int y : {0, 1, 99, 199}) {
        const braille_picture p = render_braille(picture(screen_mode::cga, {{10, y, 1}}), 60, 200);
        EXPECT_GE(dots_on(p), 1) << y;
        EXPECT_LE(dots_on(p), 2) << y;
    }
}

TEST(Braille, ThinLinesStayUnbrokenOnASmallTerminal) {
    framebuffer across = picture(screen_mode::vga);
    testing::horizontal_line(across, 101, 14);
    framebuffer down = picture(screen_mode::vga);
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
        picture(screen_mode::vga, {{0, 0, 14}, {1, 0, 4}, {2, 0, 4}, {7, 18, 4}, {6, 12, 9}}), 25,
        80);
    EXPECT_EQ(p.at(0, 0).colour, 4);
    const braille_picture tie =
        render_braille(picture(screen_mode::vga, {{0, 0, 14}, {7, 18, 9}}), 25, 80);
    EXPECT_EQ(tie.at(0, 0).colour, 9);  // the lower colour on a tie
    EXPECT_EQ(tie.at(0, 0).dots, 0x81);
}

TEST(Braille, TextModeAndAnEmptyScreenGiveBlankCells) {
    for (screen_mode mode : {screen_mode::text, screen_mode::vga, screen_mode::ega}) {
        framebuffer fb;
        fb.set_mode(mode);
        const braille_picture p = render_braille(fb, 25, 80);
        EXPECT_EQ(dots_on(p), 0);
        EXPECT_EQ(p.cells.size(), 25u * 80u);
    }
}

// A 4:3 picture keeps its shape on cells of any size: a dot is half a cell wide and a
// quarter high, so on cells twice as high as wide the picture takes 4/3 as many dot
// columns as dot rows.
TEST(BrailleShape, APictureTakesTheDotsOfA43Block) {
    struct case_ {
        int rows, columns;
        cell_pixels cell;
        dot_area area;
    };
    for (const case_& c :
         {case_{25, 80, {}, {13, 0, 133, 100}},         // cells unknown: counted 1 x 2
          case_{25, 80, {9, 18}, {13, 0, 133, 100}},    // the same shape, told
          case_{25, 80, {10, 16}, {26, 0, 107, 100}},   // dots 5 x 4: narrower
          case_{25, 80, {8, 8}, {46, 0, 67, 100}},      // square cells
          case_{50, 40, {}, {0, 70, 80, 60}},           // a tall terminal: rows left blank
          case_{25, 80, {1, 100000}, {0, 49, 160, 1}},  // an absurd answer stays on the grid
          case_{25, 80, {100000, 1}, {79, 0, 1, 100}}}) {
        EXPECT_EQ(picture_dots(c.rows, c.columns, c.cell), c.area)
            << c.rows << "x" << c.columns << " cells of " << c.cell.width << "x" << c.cell.height;
    }
}

// The box of the dots that are on.
struct dot_box {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

dot_box box_of(const braille_picture& p) {
    dot_box b;
    for (int row = 0; row < p.rows; ++row)
        for (int column = 0; column < p.columns; ++column)
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    static constexpr std::uint8_t bit[4][2] = {{1, 8}, {2, 16}, {4, 32}, {64, 128}};
                    if (!(p.at(row, column).dots & bit[dy][dx])) continue;
                    b.left = std::min(b.left, 2 * column + dx);
                    b.right = std::max(b.right, 2 * column + dx);
                    b.top = std::min(b.top, 4 * row + dy);
                    b.bottom = std::max(b.bottom, 4 * row + dy);
                }
    return b;
}

// A circle in a 4:3 world window is round on the terminal in every mode, the 350- and
// 200-line modes' tall pixels included, and sits in the middle of the columns.
TEST(BrailleShape, ACircleIsRoundInEveryMode) {
    for (screen_mode mode : {screen_mode::vga, screen_mode::ega, screen_mode::cga}) {
        framebuffer fb;
        fb.set_mode(mode);
        fb.set_window(-4.f, -3.f, 4.f, 3.f);
        fb.circle(0.f, 0.f, 2.9f, 15);
        const braille_picture p = render_braille(fb, 25, 80, picture_dots(25, 80, {}));
        const dot_box b = box_of(p);
        const double width = b.right - b.left + 1, height = b.bottom - b.top + 1;
        EXPECT_NEAR(width / height, 1.0, 0.03)
            << screen_mode_number(mode) << ": " << width << " x " << height;
        EXPECT_NEAR(b.left + b.right, 159, 2) << screen_mode_number(mode);
    }
}

// Printed text shows as characters where the picture's text is wanted, so its pixels can
// be left out of the dots; a plot's points around it stay.
TEST(BrailleShape, TheTextsPixelsCanBeLeftOut) {
    framebuffer fb = picture(screen_mode::vga, {{300, 5, 12}});
    fb.locate(1, 1);
    fb.print("press any key to continue", 15);
    const dot_area all{0, 0, 160, 100};
    EXPECT_GT(dots_on(render_braille(fb, 25, 80, all)), 50);
    const braille_picture without = render_braille(fb, 25, 80, all, text_pixels::left_out);
    EXPECT_EQ(dots_on(without), 1);
    EXPECT_EQ(without.at(0, 37).colour, 12);
}

// Where the screen's text lands on the terminal: from the cell under its first character,
// characters side by side, split at wide gaps, moved in from the right edge, rows that fall
// on one terminal row moved down.
TEST(BrailleText, TextLandsOnTheCellsItCovers) {
    const dot_area area = picture_dots(25, 80, {});  // dot columns 13..145
    framebuffer fb = picture(screen_mode::vga);
    fb.locate(1, 1);
    fb.print("press any key to continue", 15);
    fb.locate(9, 11);
    fb.print("AB CD   EF", 14);  // one blank kept, three a gap
    fb.locate(10, 11);
    fb.print("GH", 13);  // the middles of rows 9 and 10 both lie on terminal row 7
    fb.locate(15, 20);
    const std::string long_line(61, 'x');  // to column 80: from column 22 it would run off
    fb.print(long_line, 10);
    const std::vector<braille_text> got = braille_text_segments(fb, 25, 80, area);
    const auto colours = [](std::size_t n, std::uint8_t c) {
        return std::vector<std::uint8_t>(n, c);
    };
    const std::vector<braille_text> wanted = {
        {0, 6, "press any key to continue", colours(25, 15)},
        {7, 15, "AB CD", colours(5, 14)},
        {7, 23, "EF", colours(2, 14)},
        {8, 15, "GH", colours(2, 13)},
        {12, 19, long_line, colours(61, 10)},
    };
    EXPECT_EQ(got, wanted);
}

TEST(BrailleText, TextBelowTheLastRowAndTextModeGiveNothing) {
    framebuffer fb = picture(screen_mode::cga);
    for (int row = 1; row <= 25; ++row) {
        fb.locate(row, 1);
        fb.print("x", 1);
    }
    // Mode 2's 25 text rows on 10 terminal rows: the first ten rows of text are shown.
    const std::vector<braille_text> got =
        braille_text_segments(fb, 10, 80, picture_dots(10, 80, {}));
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got.back().row, 9);
    framebuffer text;
    text.print("GRAPHICS CAPABILITY NOT FOUND", 7);
    EXPECT_TRUE(braille_text_segments(text, 25, 80, picture_dots(25, 80, {})).empty());
}

TEST(Resample, AReductionKeepsAOnePixelLineAndPrefersTheLowerColourOnATie) {
    framebuffer fb = picture(screen_mode::vga, {{0, 0, 3}, {1, 1, 5}});
    testing::vertical_line(fb, 400, 12);
    const auto small = resample(fb, 213, 160);  // a third of the size each way
    int lit = 0;
    for (int y = 0; y < 160; ++y) lit += small[std::size_t(y) * 213 + 133] == 12;
    EXPECT_EQ(lit, 160);
    EXPECT_EQ(small[0], 3);
}

}  // namespace
}  // namespace pinaxel::graphics

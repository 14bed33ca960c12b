#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/framebuffer.h"
#include "platform/error_number.h"
#include "platform/run_time_error.h"

namespace pinaxel::graphics {
namespace {

using pinaxel::testing::error_number_of;

// The plot screen of a whole gear of OD 4: mode 12, the plot viewport, the window
// (-2.8, -2.1) - (2.8, 2.1) that makes one pixel 2.8 / 288 wide.
framebuffer plot_screen(screen_mode mode = screen_mode::vga,
                        pixel_rect viewport = {32, 24, 608, 456}) {
    framebuffer fb;
    fb.set_mode(mode);
    fb.set_viewport(viewport);
    fb.set_window(-2.8f, -2.1f, 2.8f, 2.1f);
    return fb;
}

int lit_pixels(const framebuffer& fb) {
    return int(std::ranges::count_if(fb.pixels(), [](std::uint8_t p) { return p != 0; }));
}

// The lit pixels must all lie inside the rectangle.
bool all_inside(const framebuffer& fb, pixel_rect r) {
    const int w = fb.geometry().width;
    for (int i = 0; i < static_cast<int>(fb.pixels().size()); ++i)
        if (fb.pixels()[i] != 0) {
            const int x = i % w, y = i / w;
            if (x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2) return false;
        }
    return true;
}

TEST(Framebuffer, ModesHaveTheScreenGeometryOfTheirDisplay) {
    struct row {
        screen_mode mode;
        mode_geometry g;
    };
    const row table[] = {
        {screen_mode::vga, {640, 480, 16, 16, 30, 80}},
        {screen_mode::vga_bw, {640, 480, 2, 16, 30, 80}},
        {screen_mode::ega, {640, 350, 16, 14, 25, 80}},
        {screen_mode::cga, {640, 200, 2, 8, 25, 80}},
        {screen_mode::text, {0, 0, 16, 0, 25, 80}},
    };
    for (const auto& r : table) {
        framebuffer fb;
        fb.set_mode(r.mode);
        const auto& g = fb.geometry();
        EXPECT_EQ(g.width, r.g.width) << screen_mode_number(r.mode);
        EXPECT_EQ(g.height, r.g.height) << screen_mode_number(r.mode);
        EXPECT_EQ(g.colours, r.g.colours) << screen_mode_number(r.mode);
        EXPECT_EQ(g.cell_height, r.g.cell_height) << screen_mode_number(r.mode);
        EXPECT_EQ(g.text_rows, r.g.text_rows) << screen_mode_number(r.mode);
        EXPECT_EQ(fb.pixels().size(), std::size_t(r.g.width * r.g.height))
            << screen_mode_number(r.mode);
        EXPECT_EQ(fb.graphics(), r.mode != screen_mode::text);
    }
    // A value cast from a number that is no mode.
    for (std::int16_t bad : {1, 3, 13, -1})
        EXPECT_EQ(error_number_of([&] { framebuffer().set_mode(static_cast<screen_mode>(bad)); }),
                  5)
            << bad;
}

TEST(Framebuffer, WorldWindowMapsOntoTheViewportWithYUpward) {
    framebuffer fb = plot_screen();
    fb.pset(0.f, 0.f, 12);
    fb.pset(-2.8f, -2.1f, 9);     // bottom left corner
    fb.pset(2.8f, 2.1f, 14);      // top right corner
    fb.pset(2.8f / 288, 0.f, 1);  // one pixel to the right of the centre
    EXPECT_EQ(fb.pixel(320, 240), 12);
    EXPECT_EQ(fb.pixel(32, 456), 9);
    EXPECT_EQ(fb.pixel(608, 24), 14);
    EXPECT_EQ(fb.pixel(321, 240), 1);
    EXPECT_EQ(lit_pixels(fb), 4);
}

TEST(Framebuffer, DrawingIsClippedToTheViewport) {
    framebuffer fb = plot_screen();
    // Points just outside the window, far outside it, and not numbers at all.
    const float outside[][2] = {{-2.82f, 0},    {2.82f, 0}, {0, 2.12f},   {0, -2.12f},
                                {1e30f, 1e30f}, {NAN, 0},   {INFINITY, 0}};
    for (const auto& p : outside) fb.pset(p[0], p[1], 15);
    EXPECT_EQ(lit_pixels(fb), 0);

    // A line and a circle much larger than the window only light viewport pixels, and a
    // line across the window crosses it completely.
    fb.line(-1000.f, 0.f, 1000.f, 0.f, 15);
    EXPECT_EQ(lit_pixels(fb), 577);
    fb.line(-1e30f, 1.f, 1e30f, -1.f, 15);
    fb.circle(0.f, 0.f, 1e6f, 15);
    fb.line(-100.f, -50.f, 100.f, 60.f, 15);
    EXPECT_TRUE(all_inside(fb, {32, 24, 608, 456}));
}

TEST(Framebuffer, LinesAreUnbrokenBetweenTheirEnds) {
    framebuffer fb;
    fb.set_mode(screen_mode::vga);  // no window: world units are pixels
    fb.line(10.f, 10.f, 20.f, 15.f, 4);
    EXPECT_EQ(lit_pixels(fb), 11);  // one pixel per column along the longer axis
    EXPECT_EQ(fb.pixel(10, 10), 4);
    EXPECT_EQ(fb.pixel(20, 15), 4);
    fb.line(100.f, 100.f, 100.f, 100.f, 4);
    EXPECT_EQ(fb.pixel(100, 100), 4);
}

TEST(Framebuffer, CircleLiesOnItsRadiusAllRound) {
    framebuffer fb = plot_screen();
    const float r = 1.f;  // 288 / 2.8 pixels
    fb.circle(0.f, 0.f, r, 10);
    const double rp = 288 / 2.8;
    int quadrants[4] = {};
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (fb.pixel(x, y)) {
                const double dx = x - 320, dy = 240 - y;
                EXPECT_NEAR(std::hypot(dx, dy), rp, 1.0) << x << "," << y;
                ++quadrants[(dx >= 0 ? 0 : 1) + (dy >= 0 ? 0 : 2)];
            }
    // Unbroken: at least one pixel per column and row it spans in each quadrant.
    for (int q : quadrants) EXPECT_GE(q, static_cast<int>(rp));
}

TEST(Framebuffer, ArcRunsCounterClockwiseFromStartToEnd) {
    framebuffer fb = plot_screen();
    const double pi = std::numbers::pi;
    fb.arc(0.f, 0.f, 1.f, float(pi / 4), float(3 * pi / 4), 15);  // the top quarter
    int n = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (fb.pixel(x, y)) {
                ++n;
                const double a = std::atan2(240.0 - y, x - 320.0);
                EXPECT_GT(a, pi / 4 - 0.02);
                EXPECT_LT(a, 3 * pi / 4 + 0.02);
            }
    EXPECT_GT(n, 100);
    // An end below the start goes on through angle 0: the right quarter.
    fb.clear_viewport(0);
    fb.arc(0.f, 0.f, 1.f, float(7 * pi / 4), float(pi / 4), 15);
    EXPECT_NE(fb.pixel(320 + 103, 240), 0);
    EXPECT_EQ(fb.pixel(320 - 103, 240), 0);
}

TEST(Framebuffer, TwoColourModesDrawEveryColourButZeroInTheForeground) {
    framebuffer fb = plot_screen(screen_mode::vga_bw);
    EXPECT_EQ(fb.foreground(), 1);
    fb.pset(0.f, 0.f, 12);
    fb.pset(0.1f, 0.f, 0);
    EXPECT_EQ(fb.pixel(320, 240), 1);
    EXPECT_EQ(fb.rgb(1), 0xFFFFFFu);
    EXPECT_EQ(fb.rgb(0), 0x000000u);
}

TEST(Framebuffer, InvalidColoursAndTextModeDrawingAreIllegalFunctionCalls) {
    framebuffer fb = plot_screen();
    EXPECT_EQ(error_number_of([&] { fb.pset(0, 0, 16); }), 5);
    EXPECT_EQ(error_number_of([&] { fb.line(0, 0, 1, 1, -1); }), 5);
    EXPECT_EQ(error_number_of([&] { fb.set_viewport({0, 0, 640, 10}); }), 5);
    EXPECT_EQ(error_number_of([&] { fb.set_window(1, 0, 1, 2); }), 5);
    EXPECT_EQ(error_number_of([&] { fb.locate(31, 1); }), 5);
    framebuffer text;
    EXPECT_EQ(error_number_of([&] { text.pset(0, 0, 1); }), 5);
    EXPECT_EQ(error_number_of([&] { text.set_viewport({0, 0, 1, 1}); }), 5);
}

TEST(Framebuffer, PaletteEntriesTakeEighteenBitVgaValues) {
    framebuffer fb;
    fb.set_mode(screen_mode::vga);
    EXPECT_EQ(fb.rgb(7), 0xAAAAAAu);
    EXPECT_EQ(fb.rgb(8), 0x555555u);
    EXPECT_EQ(fb.rgb(12), 0xFF5555u);
    fb.set_palette(0, 42);  // red 42 of 63
    EXPECT_EQ(fb.rgb(0), 0xAA0000u);
    fb.set_palette(1, 63 + 256 * 21 + 65536 * 0);
    EXPECT_EQ(fb.rgb(1), 0xFF5500u);
    EXPECT_EQ(error_number_of([&] { fb.set_palette(0, 64); }), 5);
    EXPECT_EQ(error_number_of([&] { fb.set_palette(16, 0); }), 5);
    fb.reset_palette();
    EXPECT_EQ(fb.rgb(0), 0u);
    fb.set_palette(0, 42);
    fb.set_mode(screen_mode::ega);  // a mode switch brings the default palette back
    EXPECT_EQ(fb.rgb(0), 0u);
}

TEST(Framebuffer, TextGoesIntoTheCharacterPageAndThePixels) {
    framebuffer fb;
    fb.set_mode(screen_mode::ega);  // 8 x 14 cells
    fb.locate(2, 79);
    fb.print("AB\r\nC", 14);
    EXPECT_EQ(fb.text_row(2).substr(78), "AB");
    EXPECT_EQ(fb.text_row(3).substr(0, 2), "C ");
    EXPECT_EQ(fb.text_colour(3, 1), 14);
    EXPECT_EQ(fb.text_colour(3, 2), 7);
    // The cell of "C" (row 3: pixel rows 28..41) holds the glyph in colour 14, the
    // viewport does not clip text.
    fb.set_viewport({100, 100, 200, 200});
    int lit = 0;
    for (int y = 28; y < 42; ++y)
        for (int x = 0; x < 8; ++x) {
            const int p = fb.pixel(x, y);
            EXPECT_TRUE(p == 0 || p == 14);
            lit += p != 0;
        }
    EXPECT_GT(lit, 10);
    // Past column 80 printing wraps; below the last row it is dropped.
    fb.locate(25, 80);
    fb.print("xyz", 15);
    EXPECT_EQ(fb.text_row(25).back(), 'x');
    framebuffer text;
    text.print("GRAPHICS CAPABILITY NOT FOUND", 7);
    EXPECT_EQ(text.text_row(1).substr(0, 29), "GRAPHICS CAPABILITY NOT FOUND");
}

}  // namespace
}  // namespace pinaxel::graphics

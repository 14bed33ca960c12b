/*
 * Draws known pictures into a framebuffer, encodes them as sixel and decodes the string again, so
 * the checks look at pixels and colours, not at exact bytes. The decoder fills a raster of the
 * size the string announces and keeps count of the bands and the extent drawn. Colours pass
 * through percentages on the way, so they are compared with a tolerance. The choice of the shown
 * size is checked with numbers alone.
 */
#include "graphics/sixel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "picture_fixture.h"

namespace pinaxel::graphics {
namespace {

using testing::picture;

// A small reader of what a VT340 does with a sixel string: colour definitions in RGB
// percent, colour selection, six-pixel columns with repeats, carriage return and new band.
// Pixels no colour was drawn on stay `unset`.
struct decoded_sixel {
    // No decoded colour can equal this: palette entries use the low 24 bits only.
    static constexpr std::uint32_t unset = 0xFFFFFFFF;
    int raster_width = 0, raster_height = 0;  // from the raster attributes
    int width = 0, height = 0;                // what the bands drew
    int bands = 0;
    std::map<int, std::uint32_t> palette;  // register -> 0xRRGGBB
    std::vector<std::uint32_t> pixels;     // raster_width x raster_height
    bool terminated = false;
    std::uint32_t at(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(raster_width) + std::size_t(x)];
    }
};

// Reads decimal numbers separated by semicolons and leaves i on the first other character. An
// empty field adds nothing, so ";5" gives one number and later values move up a place.
std::vector<int> numbers(const std::string& s, std::size_t& i) {
    std::vector<int> out;
    for (;;) {
        int n = 0;
        bool any = false;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            n = n * 10 + (s[i++] - '0');
            any = true;
        }
        if (any) out.push_back(n);
        if (i < s.size() && s[i] == ';') {
            ++i;
            continue;
        }
        return out;
    }
}

// The raster attributes must come before the pixels, since they size the raster, and a colour must
// be defined before it draws: palette.at throws for an unknown register.
decoded_sixel decode(const std::string& s) {
    decoded_sixel d;
    std::size_t i = s.find("\x1bP");
    EXPECT_NE(i, std::string::npos);
    i = s.find('q', i) + 1;
    int x = 0, band = 0, colour = 0;
    d.bands = 1;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\x1b') {
            d.terminated = s.compare(i, 2, "\x1b\\") == 0;
            break;
        }
        ++i;
        if (c == '"') {
            const auto v = numbers(s, i);
            d.raster_width = v.at(2);
            d.raster_height = v.at(3);
            d.pixels.assign(std::size_t(d.raster_width) * std::size_t(d.raster_height), d.unset);
        } else if (c == '#') {
            const auto v = numbers(s, i);
            colour = v.at(0);
            // Five numbers with 2 in second place define the register in RGB; a lone number just
            // selects it. Both make it the current colour.
            if (v.size() == 5 && v[1] == 2) {
                auto channel = [](int percent) {
                    return std::uint32_t(std::lround(percent * 255.0 / 100.0));
                };
                d.palette[colour] = channel(v[2]) << 16 | channel(v[3]) << 8 | channel(v[4]);
            }
        } else if (c == '$') {
            x = 0;
        } else if (c == '-') {
            x = 0;
            ++band;
            ++d.bands;
        } else if (c == '!' || (c >= '?' && c <= '~')) {
            // "!5~" draws five columns of "~"; without a count the character stands for one
            // column.
            int repeat = 1;
            char bits = c;
            if (c == '!') {
                repeat = numbers(s, i).at(0);
                bits = s[i++];
            }
            for (int r = 0; r < repeat; ++r, ++x) {
                for (int b = 0; b < 6; ++b) {
                    // Bit 0 is the top pixel: "@" is one above "?" and sets just that. A clear bit
                    // leaves what an earlier colour drew.
                    if (!((bits - '?') >> b & 1)) continue;
                    const int y = band * 6 + b;
                    // The extent grows even outside the raster, so a picture drawn too large shows
                    // up in the width and height checks.
                    d.width = std::max(d.width, x + 1);
                    d.height = std::max(d.height, y + 1);
                    if (x < d.raster_width && y < d.raster_height)
                        d.pixels[std::size_t(y) * std::size_t(d.raster_width) + std::size_t(x)] =
                            d.palette.at(colour);
                }
            }
        }
    }
    return d;
}

// Sixel colours are percentages: a channel comes back within 2 of 255.
bool near(std::uint32_t a, std::uint32_t b) {
    // One percent is 2.55 of 255, so rounding to the nearest percent can already move a channel by
    // more than 1.
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 2) return false;
    return true;
}

TEST(Sixel, AFullPictureHasItsSizeBandsPaletteAndPixels) {
    framebuffer fb = picture(screen_mode::vga);
    for (int colour = 1; colour < 16; ++colour) fb.pset(float(colour * 10), 100.f, colour);
    fb.pset(639.f, 479.f, 12);
    const decoded_sixel d = decode(encode_sixel(fb, 640, 480));
    EXPECT_TRUE(d.terminated);
    EXPECT_EQ(d.raster_width, 640);
    EXPECT_EQ(d.raster_height, 480);
    EXPECT_EQ(d.bands, 80);  // 480 rows in bands of six
    EXPECT_LE(d.width, 640);
    EXPECT_LE(d.height, 480);
    for (const auto& [reg, rgb] : d.palette) {
        bool known = false;
        for (int i = 0; i < 16; ++i) known = known || near(rgb, fb.rgb(i));
        EXPECT_TRUE(known) << "register " << reg;
    }
    for (int colour = 1; colour < 16; ++colour)
        EXPECT_TRUE(near(d.at(colour * 10, 100), fb.rgb(colour))) << colour;
    EXPECT_TRUE(near(d.at(639, 479), fb.rgb(12)));
    // The corner and direct neighbours of drawn pixels: background may be left undrawn or painted
    // in colour 0.
    for (auto [x, y] : {std::pair{0, 0}, {11, 100}, {10, 99}, {638, 479}}) {
        const std::uint32_t p = d.at(x, y);
        EXPECT_TRUE(p == decoded_sixel::unset || near(p, fb.rgb(0))) << x << "," << y;
    }
}

TEST(Sixel, ScalesToTheRequestedSizeKeepingThinLines) {
    // EGA's 350 rows shown 4:3 at 480 rows, and a reduction to half size.
    framebuffer ega = picture(screen_mode::ega);
    // Row 175 of 350 lands on 175 * 480 / 350 = 240.
    testing::horizontal_line(ega, 175, 14);
    const decoded_sixel tall = decode(encode_sixel(ega, 640, 480));
    EXPECT_EQ(tall.raster_height, 480);
    EXPECT_EQ(tall.bands, 80);
    for (int x : {0, 320, 639}) EXPECT_TRUE(near(tall.at(x, 240), ega.rgb(14))) << x;

    // Odd coordinates, which taking just the even pixels would lose: 101, 51 goes to 50, 25 and
    // column 401 to 200.
    framebuffer vga = picture(screen_mode::vga, {{101, 51, 12}});
    testing::vertical_line(vga, 401, 10);
    const decoded_sixel half = decode(encode_sixel(vga, 320, 240));
    EXPECT_EQ(half.raster_width, 320);
    EXPECT_EQ(half.bands, 40);
    EXPECT_TRUE(near(half.at(50, 25), vga.rgb(12)));
    for (int y = 0; y < 240; ++y) ASSERT_TRUE(near(half.at(200, y), vga.rgb(10))) << y;
}

TEST(Sixel, UsesThePaletteAsSet) {
    framebuffer fb = picture(screen_mode::vga, {{5, 5, 1}});
    // 42 * 255 / 63 = 170, which is 0xAA.
    fb.set_palette(1, 42);  // red 42 of 63
    const decoded_sixel d = decode(encode_sixel(fb, 640, 480));
    EXPECT_TRUE(near(d.at(5, 5), fb.rgb(1)));
    EXPECT_TRUE(near(fb.rgb(1), 0xAA0000));
}

TEST(Sixel, ShownSizeIsFourToThreeAndFitsAboveTheLastRow) {
    struct case_ {
        terminal_pixels terminal;
        picture_size largest;
        picture_size size;
    };
    constexpr picture_size big{4000, 4000};
    // 1280x800 with 50 rows has rows of 16 pixels, which leaves 784: the width is 784 * 4 / 3 =
    // 1045 and the height 1045 * 3 / 4 = 783, both rounded down. A terminal size with a zero in it
    // gives 640x480, still bounded by the largest picture.
    for (const case_& c :
         {case_{{0, 0, 0}, big, {640, 480}}, case_{{1280, 800, 50}, big, {1045, 783}},
          case_{{480, 325, 25}, big, {416, 312}}, case_{{400, 1000, 40}, big, {400, 300}},
          case_{{984, 0, 25}, big, {640, 480}},
          // The largest picture the terminal takes bounds both ways.
          case_{{1604, 1194, 70}, {1000, 1000}, {1000, 750}},
          case_{{1604, 1194, 70}, {2000, 600}, {800, 600}},
          case_{{0, 0, 0}, {320, 1000}, {320, 240}}}) {
        EXPECT_EQ(sixel_size(c.terminal, c.largest), c.size)
            << c.terminal.width << "x" << c.terminal.height;
    }
}

}  // namespace
}  // namespace pinaxel::graphics

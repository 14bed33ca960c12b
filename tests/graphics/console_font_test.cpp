#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/console_font.h"

namespace pinaxel::graphics {
namespace {

// The block characters the program prints (the meter's 219 and 176, the banner's 223,
// the marker's box corners) must come out as code page 437 has them in every font.
TEST(ConsoleFont, GlyphsAreCodePage437InEveryCellHeight) {
    for (int h : {16, 14, 8}) {
        const auto full = glyph(h, 219), upper = glyph(h, 223), lower = glyph(h, 220);
        ASSERT_EQ(full.size(), std::size_t(h));
        EXPECT_TRUE(std::all_of(full.begin(), full.end(), [](auto b) { return b == 0xFF; })) << h;
        EXPECT_EQ(upper[0], 0xFF) << h;
        EXPECT_EQ(upper[h - 1], 0) << h;
        EXPECT_EQ(lower[0], 0) << h;
        EXPECT_EQ(lower[h - 1], 0xFF) << h;
        const auto blank = glyph(h, ' ');
        EXPECT_TRUE(std::all_of(blank.begin(), blank.end(), [](auto b) { return b == 0; })) << h;
        // Distinct letters and the box corner of the colour marker (DA: top and left edge).
        EXPECT_FALSE(std::equal(glyph(h, 'A').begin(), glyph(h, 'A').end(), glyph(h, 'B').begin()));
        const auto corner = glyph(h, 0xDA);
        EXPECT_TRUE(std::any_of(corner.begin(), corner.end(), [](auto b) { return b == 0x1F; }))
            << h;
        EXPECT_EQ(corner[h - 1], 0x18) << h;
        // A line-drawing character is not a Latin-1 letter.
        EXPECT_TRUE(std::any_of(glyph(h, 0xC4).begin(), glyph(h, 0xC4).end(), [](auto b) {
            return b == 0xFF;
        })) << h;
    }
}

}  // namespace
}  // namespace pinaxel::graphics

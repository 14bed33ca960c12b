/*
 * Encodes framebuffers with png_bytes, reads the bytes back through libpng and compares sample
 * pixels with the colours the framebuffer's palette gives them. Text mode must raise an error
 * instead.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <vector>

#include "platform/error_number.h"
#include "graphics/png_file.h"
#include "platform/run_time_error.h"

namespace pinaxel::graphics {
namespace {

// Decodes PNG bytes with libpng's reader into 24-bit pixels.
std::vector<std::uint8_t> decode_rgb(const std::string& bytes, png_uint_32& w, png_uint_32& h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Set after the header is read, since that call fills in the format of the file itself;
    // PNG_IMAGE_SIZE depends on it and gives three bytes per pixel here.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    w = image.width;
    h = image.height;
    return rgb;
}

TEST(PngFile, DecodesToTheScreenWithThePaletteInForce) {
    for (screen_mode mode : {screen_mode::vga, screen_mode::cga}) {
        framebuffer fb;
        fb.set_mode(mode);
        // Changes the background from black, so an encoder using the default palette fails.
        if (mode == screen_mode::vga) fb.set_palette(0, 42);
        fb.line(0.f, 0.f, 639.f, 0.f, 12);
        fb.pset(5.f, 7.f, 9);
        png_uint_32 w = 0, h = 0;
        const auto rgb = decode_rgb(png_bytes(fb), w, h);
        ASSERT_EQ(w, 640u);
        ASSERT_EQ(h, std::uint32_t(fb.geometry().height));
        for (int y : {0, 7, 100})
            for (int x : {0, 5, 639}) {
                const std::uint32_t want = fb.rgb(fb.pixel(x, y));
                // Rows are packed without padding: pixel (5, 7) starts at byte (7 * 640 + 5) * 3 =
                // 13455.
                const std::size_t i = (std::size_t(y) * w + x) * 3;
                const std::uint32_t got = rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2];
                EXPECT_EQ(got, want) << screen_mode_number(mode) << " at " << x << "," << y;
            }
    }
}

TEST(PngFile, TextModeHasNoPicture) {
    framebuffer text;
    EXPECT_EQ(pinaxel::testing::error_number_of([&] { png_bytes(text); }), 5);
}

}  // namespace
}  // namespace pinaxel::graphics

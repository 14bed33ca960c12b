/*
 * Chooses a 4:3 size for the picture and encodes the framebuffer at that size through libsixel.
 * The pixels are resampled as palette indexes, the palette is passed along unchanged, and the
 * encoder's output is gathered piece by piece in a string.
 */
#include "graphics/sixel.h"

#include <algorithm>
#include <memory>

#include <sixel.h>

#include "graphics/pixel_sampling.h"
#include "platform/run_time_error.h"

namespace pinaxel::graphics {
namespace {

constexpr int palette_size = 16;

struct output_release {
    void operator()(sixel_output_t* o) const { sixel_output_unref(o); }
};
struct dither_release {
    void operator()(sixel_dither_t* d) const { sixel_dither_unref(d); }
};

int append_to_string(char* data, int size, void* target) {
    static_cast<std::string*>(target)->append(data, std::size_t(size));
    return size;
}

void check(SIXELSTATUS status) {
    if (SIXEL_FAILED(status)) throw run_time_error(error::out_of_memory);
}

}  // namespace

picture_size sixel_size(const terminal_pixels& terminal, picture_size largest) {
    int width = 640;
    if (terminal.width > 0 && terminal.height > 0 && terminal.rows > 1) {
        // One text row's height is taken off: 800 pixels in 50 rows leave 784, which allows a
        // width of 1045. With a single row nothing would be left, hence the test for more than
        // one.
        const int usable_height = terminal.height - terminal.height / terminal.rows;
        width = std::min(terminal.width, usable_height * 4 / 3);
    }
    // The lower bound of 4 keeps the height at 3 or more, so neither side becomes zero.
    width = std::max(4, std::min({width, largest.width, largest.height * 4 / 3}));
    return {width, width * 3 / 4};
}

std::string encode_sixel(const framebuffer& fb, int width, int height) {
    std::vector<std::uint8_t> pixels = resample(fb, width, height);
    // fb.rgb already shows every set pixel of a two-colour mode in its one foreground.
    unsigned char palette[palette_size * 3];
    for (int i = 0; i < palette_size; ++i) {
        const std::uint32_t rgb = fb.rgb(i);
        palette[3 * i] = std::uint8_t(rgb >> 16);
        palette[3 * i + 1] = std::uint8_t(rgb >> 8);
        palette[3 * i + 2] = std::uint8_t(rgb);
    }
    // The mask keeps each index within the 16 palette entries.
    for (auto& p : pixels) p &= palette_size - 1;

    std::string out;
    sixel_output_t* raw_output = nullptr;
    check(sixel_output_new(&raw_output, append_to_string, &out, nullptr));
    // Ownership passes on at once, so a later failed check still releases the object. The string
    // is declared earlier and therefore outlives the output that appends to it.
    std::unique_ptr<sixel_output_t, output_release> output(raw_output);
    sixel_dither_t* raw_dither = nullptr;
    check(sixel_dither_new(&raw_dither, palette_size, nullptr));
    std::unique_ptr<sixel_dither_t, dither_release> dither(raw_dither);
    sixel_dither_set_palette(dither.get(), palette);
    sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);
    check(sixel_encode(pixels.data(), width, height, 8, dither.get(), output.get()));
    return out;
}

}  // namespace pinaxel::graphics

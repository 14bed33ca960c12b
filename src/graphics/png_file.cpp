/*
 * Turns the framebuffer into an indexed PNG held in memory and hands the finished bytes to the
 * file writer. Rows are first repeated when a greater height is asked for, then the palette is
 * copied out, and libpng runs twice over the same pixels, once to measure and once to write.
 */
#include "graphics/png_file.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/run_time_error.h"

namespace pinaxel::graphics {

namespace {

// The screen's rows, each repeated as often as `height` rows need.
std::vector<std::uint8_t> repeated_rows(const framebuffer& screen, int height) {
    const int width = screen.geometry().width, source = screen.geometry().height;
    const auto pixels = screen.pixels();
    std::vector<std::uint8_t> out(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        // For 350 rows shown as 480, image rows 0 and 1 both take row 0, row 2 takes 700 / 480 =
        // 1, and row 479 takes 349, the last one.
        const int from = int(std::int64_t(y) * source / height);
        std::copy_n(pixels.begin() + std::ptrdiff_t(from) * width, width,
                    out.begin() + std::ptrdiff_t(y) * width);
    }
    return out;
}

}  // namespace

std::string png_bytes(const framebuffer& screen, int height) {
    if (!screen.graphics()) throw run_time_error(error::illegal_function_call);
    // Declared outside the branch because the pixel pointer may refer to it until the encoding is
    // done.
    std::vector<std::uint8_t> taller;
    const std::uint8_t* pixels = screen.pixels().data();
    if (height > screen.geometry().height) {
        taller = repeated_rows(screen, height);
        pixels = taller.data();
    } else {
        height = screen.geometry().height;
    }
    const int colours = screen.geometry().colours;
    std::vector<std::uint8_t> colour_map;
    for (int i = 0; i < colours; ++i) {
        const std::uint32_t rgb = screen.rgb(i);
        colour_map.push_back(static_cast<std::uint8_t>(rgb >> 16));
        colour_map.push_back(static_cast<std::uint8_t>(rgb >> 8));
        colour_map.push_back(static_cast<std::uint8_t>(rgb));
    }

    // libpng's simplified interface reports failures by its return value and keeps the
    // library's long jumps to itself.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(screen.geometry().width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(colours);
    // A colour-mapped pixel is one byte, so a row's stride equals its width.
    const auto stride = static_cast<png_int_32>(image.width);
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, pixels, stride, colour_map.data()))
        throw run_time_error(error::out_of_memory);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, stride,
                                   colour_map.data()))
        throw run_time_error(error::out_of_memory);
    // The second call has set size to the number of bytes really written, so the string is cut to
    // that.
    bytes.resize(size);
    return bytes;
}

// The picture is encoded completely before write_text_file is entered, so an encoding error is
// thrown before the file is touched.
void write_png_file(file_system& files, std::string_view name, const framebuffer& screen,
                    int height) {
    write_text_file(files, name, png_bytes(screen, height));
}

}  // namespace pinaxel::graphics

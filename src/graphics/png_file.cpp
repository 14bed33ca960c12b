#include "graphics/png_file.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/run_time_error.h"

namespace pinaxel::graphics {

std::string png_bytes(const framebuffer& screen) {
    if (!screen.graphics()) throw run_time_error(error::illegal_function_call);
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
    image.height = static_cast<png_uint_32>(screen.geometry().height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(colours);
    const auto stride = static_cast<png_int_32>(image.width);
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, screen.pixels().data(), stride,
                                         colour_map.data()))
        throw run_time_error(error::out_of_memory);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, screen.pixels().data(), stride,
                                   colour_map.data()))
        throw run_time_error(error::out_of_memory);
    bytes.resize(size);
    return bytes;
}

void write_png_file(file_system& files, std::string_view name, const framebuffer& screen) {
    write_text_file(files, name, png_bytes(screen));
}

}  // namespace pinaxel::graphics

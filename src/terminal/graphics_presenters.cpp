#include "terminal/graphics_presenters.h"

#include <algorithm>
#include <array>

#include "graphics/braille.h"
#include "graphics/braille_text.h"
#include "terminal/colour_mapping.h"
#include "platform/cp437.h"

namespace pinaxel::terminal {
namespace {

constexpr std::string_view clear_screen = "\x1b[0m\x1b[H\x1b[2J";

void move_to(std::string& out, int row, int column) {
    out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

// The select-graphic-rendition parameters of a palette colour as the foreground ("38")
// or background ("48"): the 256-colour entry nearest to the palette entry as it is now, so
// that a changed entry (the intro's dark red) shows too. A two-colour mode's set pixels
// are white, as its palette says.
std::string colour_sgr(const graphics::framebuffer& fb, std::string_view layer, int index) {
    return "\x1b[" + std::string(layer) + ";5;" +
           std::to_string(nearest_256_colour_of_rgb(fb.rgb(index))) + 'm';
}

// colour_sgr of every palette colour, worked out once for a picture.
std::array<std::string, 16> palette_sgr(const graphics::framebuffer& fb, std::string_view layer) {
    std::array<std::string, 16> sgr;
    for (int i = 0; i < 16; ++i) sgr[std::size_t(i)] = colour_sgr(fb, layer, i);
    return sgr;
}

// The select-graphic-rendition sequence of a terminal colour pair's foreground: the eight
// and the sixteen ANSI colours by their own numbers, the others as 256-colour entries.
std::string foreground_sgr(const terminal_colours& colours) {
    const short n = colours.foreground;
    std::string sgr = "\x1b[0;";
    if (colours.bold) sgr += "1;";
    if (n < 8) sgr += std::to_string(30 + n);
    else if (n < 16) sgr += std::to_string(90 + n - 8);
    else sgr += "38;5;" + std::to_string(n);
    return sgr + 'm';
}

// Characters of code page 437 in UTF-8.
void append_cp437(std::string& out, std::string_view text) {
    for (char c : text) out += utf8(cp437_to_unicode(std::uint8_t(c)));
}

}  // namespace

std::string sixel_presentation(const graphics::framebuffer& fb, const terminal_extent& extent,
                               graphics::picture_size largest) {
    const graphics::picture_size size =
        graphics::sixel_size({extent.pixel_width, extent.pixel_height, extent.rows}, largest);
    // The terminal around the picture in colour 0, as a monitor shows it.
    std::string out = colour_sgr(fb, "48", 0) + "\x1b[H\x1b[2J";
    // Centred on whole columns when the cell width is known.
    int column = 0;
    if (extent.pixel_width > 0 && extent.columns > 0) {
        const int cell_width = std::max(1, extent.pixel_width / extent.columns);
        column = std::max(0, (extent.pixel_width - size.width) / 2 / cell_width);
    }
    move_to(out, 0, column);
    out += graphics::encode_sixel(fb, size.width, size.height);
    out += "\x1b[0m";
    return out;
}

std::string braille_presentation(const graphics::framebuffer& fb, const terminal_extent& extent,
                                 graphics::cell_pixels cell_size) {
    const graphics::dot_area area = graphics::picture_dots(extent.rows, extent.columns, cell_size);
    const graphics::braille_picture picture =
        graphics::render_braille(fb, extent.rows, extent.columns, area,
                                 graphics::text_pixels::left_out);
    const auto foreground = palette_sgr(fb, "38");
    // Colour 0 behind every cell, whatever the terminal's own background is.
    const std::string background = colour_sgr(fb, "48", 0);
    std::string out(clear_screen);
    out.reserve(out.size() + std::size_t(extent.rows) * std::size_t(extent.columns) * 4);
    for (int row = 0; row < picture.rows; ++row) {
        move_to(out, row, 0);
        out += background;
        int shown = -1;
        for (int column = 0; column < picture.columns; ++column) {
            const graphics::braille_cell& cell = picture.at(row, column);
            if (cell.dots != 0 && cell.colour != shown) {
                out += foreground[cell.colour & 15];
                shown = cell.colour;
            }
            out += utf8(graphics::braille_character(cell.dots));
        }
    }
    for (const graphics::braille_text& text :
         graphics::braille_text_segments(fb, extent.rows, extent.columns, area)) {
        move_to(out, text.row, text.column);
        int shown = -1;
        for (std::size_t i = 0; i < text.text.size(); ++i) {
            if (text.colours[i] != shown) {
                out += foreground[text.colours[i] & 15];
                shown = text.colours[i];
            }
            append_cp437(out, text.text.substr(i, 1));
        }
    }
    out += "\x1b[0m";
    return out;
}

std::string text_page_presentation(const graphics::framebuffer& fb, int colours) {
    constexpr int text_colour = 7;  // the page's own colour: the terminal's default
    std::string out(clear_screen);
    const int rows = fb.geometry().text_rows;
    for (int row = 1; row <= rows; ++row) {
        std::string_view text = fb.text_row(row);
        const auto last = text.find_last_not_of(' ');
        text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
        if (text.empty()) continue;
        move_to(out, row - 1, 0);
        int shown = text_colour;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int colour = colours >= 8 ? fb.text_colour(row, int(i) + 1) : text_colour;
            if (colour != shown) {
                out += colour == text_colour
                           ? std::string("\x1b[0m")
                           : foreground_sgr(map_colours(std::uint8_t(colour), 0, colours));
                shown = colour;
            }
            append_cp437(out, text.substr(i, 1));
        }
        if (shown != text_colour) out += "\x1b[0m";
    }
    return out;
}

std::string bottom_line(const terminal_extent& extent, std::string_view text) {
    std::string out;
    move_to(out, extent.rows - 1, 0);
    out += "\x1b[0m\x1b[2K";
    out += text;
    return out;
}

}  // namespace pinaxel::terminal

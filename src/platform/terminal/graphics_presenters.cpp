/*
 * Builds the escape sequences that show a framebuffer on a terminal, as sixel graphics, braille
 * characters or plain text. Each function only returns a string; writing it is left to the caller.
 * The three presentations begin by clearing the screen, so bottom_line has to be written after
 * them or its text is lost.
 */
#include "platform/terminal/graphics_presenters.h"

#include <algorithm>

#include "platform/graphics/braille.h"
#include "platform/terminal/colour_mapping.h"
#include "platform/terminal/cp437.h"

namespace pinaxel::terminal {
namespace {

constexpr std::string_view clear_screen = "\x1b[0m\x1b[H\x1b[2J";

// Takes positions counted from 0, while the terminal counts from 1.
void move_to(std::string& out, int row, int column) {
    out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

// The SGR colour number of a palette colour on a terminal's 16 standard colours: a
// two-colour mode shows every set pixel in its one foreground colour, white.
int foreground_sgr(const graphics::framebuffer& fb, std::uint8_t colour) {
    if (fb.geometry().colours == 2 && colour != 0) colour = 15;
    const short ansi = map_colours(colour, 0, 16).foreground;
    // Bright colours have their own SGR range from 90: palette 12 becomes ANSI 9 and so 91, while
    // palette 1 becomes ANSI 4 and so 34.
    return ansi < 8 ? 30 + ansi : 90 + (ansi - 8);
}

}  // namespace

std::string sixel_presentation(const graphics::framebuffer& fb, const terminal_extent& extent,
                               graphics::picture_size largest) {
    const graphics::picture_size size =
        graphics::sixel_size({extent.pixel_width, extent.pixel_height, extent.rows}, largest);
    std::string out(clear_screen);
    // Centred on whole columns when the cell width is known.
    int column = 0;
    if (extent.pixel_width > 0 && extent.columns > 0) {
        // At least 1, since fewer pixels than columns would otherwise give a zero divisor below.
        const int cell_width = std::max(1, extent.pixel_width / extent.columns);
        // With 800 pixels over 80 columns a cell is 10 wide, so a 640 pixel picture starts at
        // column (800 - 640) / 2 / 10 = 8. A picture wider than the screen starts at 0.
        column = std::max(0, (extent.pixel_width - size.width) / 2 / cell_width);
    }
    move_to(out, 0, column);
    out += graphics::encode_sixel(fb, size.width, size.height);
    return out;
}

std::string braille_presentation(const graphics::framebuffer& fb, const terminal_extent& extent) {
    const graphics::braille_picture picture =
        graphics::render_braille(fb, extent.rows, extent.columns);
    std::string out(clear_screen);
    out.reserve(out.size() + std::size_t(extent.rows) * std::size_t(extent.columns) * 4);
    for (int row = 0; row < picture.rows; ++row) {
        move_to(out, row, 0);
        out += "\x1b[40m";  // black, whatever the terminal's own background is
        int shown = -1;
        for (int column = 0; column < picture.columns; ++column) {
            const graphics::braille_cell& cell = picture.at(row, column);
            // A cell without dots shows no foreground, so it neither needs a colour change nor
            // disturbs the one in force.
            if (cell.dots != 0) {
                const int sgr = foreground_sgr(fb, cell.colour);
                if (sgr != shown) {
                    out += "\x1b[" + std::to_string(sgr) + 'm';
                    shown = sgr;
                }
            }
            out += utf8(graphics::braille_character(cell.dots));
        }
    }
    out += "\x1b[0m";
    return out;
}

std::string text_page_presentation(const graphics::framebuffer& fb) {
    std::string out(clear_screen);
    const int rows = fb.geometry().text_rows;
    for (int row = 1; row <= rows; ++row) {
        std::string_view text = fb.text_row(row);
        const auto last = text.find_last_not_of(' ');
        text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
        // The screen is already cleared, so blank rows and trailing blanks need no output.
        if (text.empty()) continue;
        move_to(out, row - 1, 0);
        for (char c : text) out += utf8(cp437_to_unicode(std::uint8_t(c)));
    }
    return out;
}

std::string bottom_line(const terminal_extent& extent, std::string_view text) {
    std::string out;
    move_to(out, extent.rows - 1, 0);
    // Attributes are reset first because the erase may fill the line with the current background.
    // The text follows unconverted, so it must already be in the terminal's encoding.
    out += "\x1b[0m\x1b[2K";
    out += text;
    return out;
}

}  // namespace pinaxel::terminal

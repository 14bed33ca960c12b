#pragma once
// The picture drawn in Unicode braille characters over a terminal's cells: every cell
// holds 2 x 4 dots, so an 80 x 25 terminal shows 160 x 100 dots. A dot is on when any
// pixel under it is set (not colour 0): a lone point or a line one pixel thin stays
// visible however small the terminal. A cell takes the palette colour that most of its
// set pixels have, since a character has one colour.
//
// Every mode fills a 4:3 screen, so a picture true to shape takes a 4:3 block of the
// dots: on cells twice as high as wide (most terminal fonts) the dots are square and an
// 80 x 25 terminal gives the picture 133 of its 160 dot columns, centred.
//
//   braille_picture p = render_braille(fb, 25, 80, picture_dots(25, 80, {}));
//   char32_t shown = braille_character(p.at(0, 0).dots);   // U+2800 (blank) .. U+28FF

#include <cstdint>
#include <vector>

#include "graphics/framebuffer.h"

namespace pinaxel::graphics {

struct braille_cell {
    // Dots in the bit order of the Unicode braille block: bits 0, 1, 2 the left column
    // from the top, 3, 4, 5 the right column, 6 and 7 the bottom row, left and right.
    std::uint8_t dots = 0;
    std::uint8_t colour = 0;  // palette index; 0 when no dot is on
    friend bool operator==(const braille_cell&, const braille_cell&) = default;
};

// The size of a terminal's character cell in pixels; 0 x 0 when the terminal does not
// tell, and then a cell counts as twice as high as wide.
struct cell_pixels {
    int width = 0;
    int height = 0;
    friend bool operator==(const cell_pixels&, const cell_pixels&) = default;
};

// A block of braille dots: dot columns from `column` on, dot rows from `row` on, counted
// from the top left dot of the terminal.
struct dot_area {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;
    friend bool operator==(const dot_area&, const dot_area&) = default;
};

// The dots of rows x columns cells (both positive) that show a 4:3 picture undistorted:
// every dot row and as many dot columns as that takes, centred, or on a terminal too
// narrow for that every dot column and the rows they take, centred.
// Example: picture_dots(25, 80, {}) == dot_area{13, 0, 133, 100}; cells of 10 x 16 pixels
// (dots 5 x 4) give picture_dots(25, 80, {10, 16}) == dot_area{26, 0, 107, 100}.
dot_area picture_dots(int rows, int columns, cell_pixels cell);

struct braille_picture {
    int rows = 0;
    int columns = 0;
    std::vector<braille_cell> cells;  // row-major
    const braille_cell& at(int row, int column) const {
        return cells[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
    }
};

// A character of the character page that shows nothing: a blank, or the NUL of a cell
// never printed to.
constexpr bool blank_character(char c) { return c == ' ' || c == '\0'; }

// What becomes of the pixels of printed text: drawn as dots like the rest, or left out
// where the text is shown as characters instead.
enum class text_pixels { drawn, left_out };

// The framebuffer stretched over the dots `area` of rows x columns cells (both positive),
// the other dots blank; a framebuffer in text mode gives blank cells. With
// text_pixels::left_out the cells of the character page that hold a printed character
// other than a blank add no dots.
braille_picture render_braille(const framebuffer& fb, int rows, int columns, const dot_area& area,
                               text_pixels text = text_pixels::drawn);
// The framebuffer stretched over all the cells.
braille_picture render_braille(const framebuffer& fb, int rows, int columns);

constexpr char32_t braille_character(std::uint8_t dots) { return char32_t(0x2800 + dots); }

}  // namespace pinaxel::graphics

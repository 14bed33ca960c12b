#pragma once
// The picture drawn in Unicode braille characters over a terminal's cells: every cell
// holds 2 x 4 dots, so an 80 x 25 terminal shows 160 x 100 dots. A dot is on when any
// pixel under it is set (not colour 0): a lone point or a line one pixel thin stays
// visible however small the terminal. A cell takes the palette colour that most of its
// set pixels have, since a character has one colour.
//
//   braille_picture p = render_braille(fb, 25, 80);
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

struct braille_picture {
    int rows = 0;
    int columns = 0;
    std::vector<braille_cell> cells;  // row-major
    const braille_cell& at(int row, int column) const {
        return cells[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
    }
};

// The framebuffer stretched over rows x columns cells (both positive); a framebuffer in
// text mode gives blank cells.
braille_picture render_braille(const framebuffer& fb, int rows, int columns);

constexpr char32_t braille_character(std::uint8_t dots) { return char32_t(0x2800 + dots); }

}  // namespace pinaxel::graphics

#pragma once
// The text of the graphics screen (the prompt line above a plot, the intro's banner and
// title) where a braille picture shows the screen: braille dots make letters unreadable,
// so the printed characters are shown as terminal characters at the cells their text
// covers, one character to a cell, over the picture.
//
// The character page of a mode has 80 columns and 25 or 30 rows, the picture's dot area
// fewer cells, so a text row keeps its characters side by side from the cell under its
// first character (moved left where it would run off the terminal), and text rows that
// fall on one terminal row move down one by one, so no row of text hides another.
//
//   for (const braille_text& t : braille_text_segments(fb, 25, 80, picture_dots(25, 80, {})))
//       ...  // t.text at row t.row, column t.column, character i in colour t.colours[i]

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/braille.h"
#include "graphics/framebuffer.h"

namespace pinaxel::graphics {

struct braille_text {
    int row = 0;                        // terminal cell row, 0 at the top
    int column = 0;                     // terminal cell column of the first character
    std::string text;                   // code page 437 bytes, no two blanks in a row
    std::vector<std::uint8_t> colours;  // the colour each character was printed in
    friend bool operator==(const braille_text&, const braille_text&) = default;
};

// The printed text of the framebuffer (a graphics mode) whose picture takes the dots
// `area` of rows x columns cells, top row first and left to right. A gap of two blanks or
// more splits a row into segments, so the picture shows through between them; text that
// finds no terminal row below the ones taken is left out. Text mode gives nothing.
std::vector<braille_text> braille_text_segments(const framebuffer& fb, int rows, int columns,
                                                const dot_area& area);

}  // namespace pinaxel::graphics

#pragma once
// Screens as text for the tests: CP437 box and marker bytes shown as plain ASCII, so an
// expected screen can be written as rows of a table.

#include <string>
#include <vector>

#include "toolkit/memory_back_end.h"

namespace pinaxel::toolkit::testing {

// Single-line box bytes as + - |, the check mark as v, pointers as > <, arrows as ^ v < >,
// shades as #, the bullet as *, 255 and 0 as blank.
inline char ascii_of(unsigned char c) {
    switch (c) {
    case 0xDA:
    case 0xBF:
    case 0xC0:
    case 0xD9: return '+';
    case 0xC4: return '-';
    case 0xB3: return '|';
    case 0xFB: return 'v';
    case 0x10: return '>';
    case 0x11: return '<';
    case 0x18: return '^';
    case 0x19: return 'v';
    case 0x1A: return '>';
    case 0x1B: return '<';
    case 0xB0:
    case 0xB1: return '#';
    case 0xFE: return '=';
    case 0x07: return '*';
    case 0xFF:
    case 0x00: return ' ';
    default: return char(c);
    }
}

// Rows first .. first + count - 1, columns column .. column + width - 1, in ASCII.
inline std::vector<std::string> text_rows(const memory_back_end& screen, int first, int count,
                                          int column = 0, int width = 80) {
    std::vector<std::string> rows;
    for (const std::string& row : screen.rows(first, count, column, width)) {
        std::string text;
        for (char c : row) text += ascii_of(static_cast<unsigned char>(c));
        rows.push_back(text);
    }
    return rows;
}

// The colour role of a cell, for the screens where colour is the behaviour (highlighted
// menu items, selected list rows, disabled controls):
//   .  text: black on light grey           :  text on white (list boxes, text boxes)
//   a  an access letter: white on grey     d  dim: dark grey, a disabled item or control
//   #  highlighted: anything on black      ?  any other colour pair
inline char role_of(const cell& c) {
    if (c.background == 0) return '#';
    if (c.foreground == 8) return 'd';
    if (c.background == 7 && c.foreground == 0) return '.';
    if (c.background == 7 && c.foreground == 15) return 'a';
    if (c.background == 15 && c.foreground == 0) return ':';
    return '?';
}

// The roles of the same rectangle text_rows shows, one letter a cell.
inline std::vector<std::string> role_rows(const memory_back_end& screen, int first, int count,
                                          int column = 0, int width = 80) {
    std::vector<std::string> rows;
    for (int r = first; r < first + count; ++r) {
        std::string roles;
        for (int c = column; c < column + width; ++c) roles += role_of(screen.screen().at(r, c));
        rows.push_back(roles);
    }
    return rows;
}

}  // namespace pinaxel::toolkit::testing

#pragma once
// Drawing into the cell grid through a clipped window: a control draws in its own
// coordinates (0,0 is its top left cell) and never outside its container.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/letter_case.h"
#include "toolkit/cell_grid.h"

namespace pinaxel::toolkit {

// Box-drawing bytes of code page 437 (single line).
namespace cp437 {
inline constexpr std::uint8_t top_left = 0xDA, top_right = 0xBF, bottom_left = 0xC0,
                              bottom_right = 0xD9, horizontal = 0xC4, vertical = 0xB3,
                              check_mark = 0xFB, right_pointer = 0x10, left_pointer = 0x11,
                              up_arrow = 0x18, down_arrow = 0x19, right_arrow = 0x1A,
                              left_arrow = 0x1B, light_shade = 0xB0, medium_shade = 0xB1,
                              full_block = 0xDB, radio_on = 0x07;
}  // namespace cp437

class painter {
public:
    // Draws at screen cell (origin_row + r, origin_column + c) for r, c inside the clip
    // rectangle given in screen cells.
    painter(cell_grid& grid, int origin_row, int origin_column, int clip_top, int clip_left,
            int clip_bottom, int clip_right);
    explicit painter(cell_grid& grid);

    // A painter for a sub-rectangle {row, column, height, width} in this painter's
    // coordinates, clipped to it and to this painter's clip.
    painter inside(int row, int column, int height, int width) const;

    void put(int row, int column, std::uint8_t character, int foreground, int background);
    // Writes CP437 text from (row, column); cells past the clip are dropped.
    void text(int row, int column, std::string_view text, int foreground, int background);
    // Fills height x width cells from (row, column).
    void fill(int row, int column, int height, int width, std::uint8_t character, int foreground,
              int background);
    // A single-line box around height x width cells from (row, column).
    void box(int row, int column, int height, int width, int foreground, int background);
    // Writes a caption with an access letter ("&File"): the letter after '&' in
    // `access_foreground`, "&&" as one '&'. Returns the number of cells written.
    int caption(int row, int column, std::string_view caption, int foreground, int background,
                int access_foreground);

    cell_grid& grid() const { return *grid_; }
    int origin_row() const { return origin_row_; }
    int origin_column() const { return origin_column_; }

private:
    cell_grid* grid_;
    int origin_row_, origin_column_;
    int clip_top_, clip_left_, clip_bottom_, clip_right_;  // screen cells, bottom/right exclusive
};

// The caption without access markers ("&File" -> "File", "&&" -> "&").
std::string display_caption(std::string_view caption);
// The access letter of a caption in upper case, 0 when it has none.
std::uint8_t access_letter(std::string_view caption);
using pinaxel::upper;

}  // namespace pinaxel::toolkit

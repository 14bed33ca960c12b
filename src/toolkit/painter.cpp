/*
 * Turns drawing calls in local coordinates into writes to a shared cell grid. Text, fills, boxes
 * and captions all reach the grid through put, which adds the origin and drops cells outside the
 * clip, so the other methods need no bounds checks. The free functions at the end read the same
 * '&' markers as the caption method.
 */
#include "toolkit/painter.h"

#include <algorithm>

namespace pinaxel::toolkit {

// The clip is cut down to the grid here, which is what lets put index the grid after testing the
// clip alone. The grid is held by pointer and must outlive the painter.
painter::painter(cell_grid& grid, int origin_row, int origin_column, int clip_top, int clip_left,
                 int clip_bottom, int clip_right)
    : grid_(&grid),
      origin_row_(origin_row),
      origin_column_(origin_column),
      clip_top_(std::max(clip_top, 0)),
      clip_left_(std::max(clip_left, 0)),
      clip_bottom_(std::min(clip_bottom, grid.rows())),
      clip_right_(std::min(clip_right, grid.columns())) {}

painter::painter(cell_grid& grid) : painter(grid, 0, 0, 0, 0, grid.rows(), grid.columns()) {}

painter painter::inside(int row, int column, int height, int width) const {
    const int top = origin_row_ + row, left = origin_column_ + column;
    // The new clip is the overlap of both rectangles, so nesting can only narrow it. With origin
    // column 10 and right clip 30, a part at column 5 of width 40 runs from 15 to min(55, 30) =
    // 30. Without an overlap the clip is empty and nothing is drawn.
    return painter(*grid_, top, left, std::max(top, clip_top_), std::max(left, clip_left_),
                   std::min(top + height, clip_bottom_), std::min(left + width, clip_right_));
}

void painter::put(int row, int column, std::uint8_t character, int foreground, int background) {
    const int r = origin_row_ + row, c = origin_column_ + column;
    if (r < clip_top_ || r >= clip_bottom_ || c < clip_left_ || c >= clip_right_) return;
    // Only the low four bits of a colour are kept, so 17 is stored as 1.
    grid_->at(r, c) = cell{character, std::uint8_t(foreground & 15), std::uint8_t(background & 15)};
}

void painter::text(int row, int column, std::string_view text, int foreground, int background) {
    for (std::size_t i = 0; i < text.size(); ++i)
        put(row, column + int(i), std::uint8_t(text[i]), foreground, background);
}

void painter::fill(int row, int column, int height, int width, std::uint8_t character,
                   int foreground, int background) {
    for (int r = row; r < row + height; ++r)
        for (int c = column; c < column + width; ++c) put(r, c, character, foreground, background);
}

void painter::box(int row, int column, int height, int width, int foreground, int background) {
    if (height < 2 || width < 2) return;
    const int bottom = row + height - 1, right = column + width - 1;
    for (int c = column + 1; c < right; ++c) {
        put(row, c, cp437::horizontal, foreground, background);
        put(bottom, c, cp437::horizontal, foreground, background);
    }
    for (int r = row + 1; r < bottom; ++r) {
        put(r, column, cp437::vertical, foreground, background);
        put(r, right, cp437::vertical, foreground, background);
    }
    put(row, column, cp437::top_left, foreground, background);
    put(row, right, cp437::top_right, foreground, background);
    put(bottom, column, cp437::bottom_left, foreground, background);
    put(bottom, right, cp437::bottom_right, foreground, background);
}

int painter::caption(int row, int column, std::string_view caption, int foreground, int background,
                     int access_foreground) {
    int written = 0;
    bool access_done = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        std::uint8_t ch = std::uint8_t(caption[i]);
        int colour = foreground;
        // An '&' at the very end has no letter to mark and is written as it stands. Only the first
        // marked letter gets the access colour; later markers are still removed. "&Save && E&xit"
        // shows "Save & Exit" with the S coloured and returns 11.
        if (ch == '&' && i + 1 < caption.size()) {
            ++i;
            ch = std::uint8_t(caption[i]);
            if (ch != '&' && !access_done) {
                colour = access_foreground;
                access_done = true;
            }
        }
        put(row, column + written, ch, colour, background);
        // Clipped cells are counted too, so the result is the caption's full width.
        ++written;
    }
    return written;
}

std::string display_caption(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

std::uint8_t access_letter(std::string_view caption) {
    // Testing i + 1 against the size also covers an empty caption, where size() - 1 would wrap
    // round.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            // Both characters of "&&" are passed over, or the second would be taken as a marker:
            // "A&&B&c" gives 'C', not 'B'.
            ++i;
            continue;
        }
        return upper(std::uint8_t(caption[i + 1]));
    }
    return 0;
}

}  // namespace pinaxel::toolkit

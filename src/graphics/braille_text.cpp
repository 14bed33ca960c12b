#include "graphics/braille_text.h"

#include <algorithm>
#include <string_view>

namespace pinaxel::graphics {
namespace {

constexpr int cell_width = 8;  // pixels of a text cell in every graphics mode

// The terminal cell (along one axis) under pixel p of a picture `pixels` long that takes
// `used` dots from dot `first` on, cells of `dots_per_cell` dots.
int cell_under(int p, int pixels, int first, int used, int dots_per_cell) {
    return (first + int(std::int64_t(p) * used / pixels)) / dots_per_cell;
}

// The pieces of text[first, end) between runs of two blanks or more, as [from, to).
std::vector<std::pair<int, int>> pieces(std::string_view text, int first, int end) {
    std::vector<std::pair<int, int>> out;
    int from = first;
    while (from < end) {
        int to = from;
        while (to < end && !(blank_character(text[std::size_t(to)]) &&
                             (to + 1 >= end || blank_character(text[std::size_t(to + 1)]))))
            ++to;
        out.emplace_back(from, to);
        from = to;
        while (from < end && blank_character(text[std::size_t(from)])) ++from;
    }
    return out;
}

}  // namespace

std::vector<braille_text> braille_text_segments(const framebuffer& fb, int rows, int columns,
                                                const dot_area& area) {
    std::vector<braille_text> out;
    if (!fb.graphics()) return out;
    const mode_geometry& g = fb.geometry();
    int last_row = -1;
    for (int page_row = 1; page_row <= g.text_rows; ++page_row) {
        const std::string_view text = fb.text_row(page_row);
        int first = 0, end = int(text.size());
        while (first < end && blank_character(text[std::size_t(first)])) ++first;
        while (end > first && blank_character(text[std::size_t(end - 1)])) --end;
        if (first == end) continue;
        const int middle_y = (page_row - 1) * g.cell_height + g.cell_height / 2;
        const int row =
            std::max(cell_under(middle_y, g.height, area.row, area.rows, 4), last_row + 1);
        if (row >= rows) break;
        last_row = row;
        // The row's text keeps its own spacing from the cell under its first character.
        const int length = end - first;
        int column =
            cell_under(first * cell_width + cell_width / 2, g.width, area.column, area.columns, 2);
        column = std::max(0, std::min(column, columns - length));
        for (const auto& [from, to] : pieces(text, first, end)) {
            const int at = column + (from - first);
            if (at >= columns) break;
            const int shown = std::min(to, from + (columns - at));
            braille_text t{row,
                           at,
                           std::string(text.substr(std::size_t(from), std::size_t(shown - from))),
                           {}};
            for (int c = from; c < shown; ++c)
                t.colours.push_back(std::uint8_t(fb.text_colour(page_row, c + 1)));
            out.push_back(std::move(t));
        }
    }
    return out;
}

}  // namespace pinaxel::graphics

#include "graphics/braille.h"

#include <algorithm>
#include <array>

#include "graphics/pixel_sampling.h"

namespace pinaxel::graphics {
namespace {

// The braille bit of the dot in column 0..1 and row 0..3 of a cell.
constexpr std::uint8_t dot_bit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// round(numerator / denominator) for positive values, kept within 1 .. most.
int rounded_count(std::int64_t numerator, std::int64_t denominator, int most) {
    const std::int64_t n = (2 * numerator + denominator) / (2 * denominator);
    return int(std::clamp<std::int64_t>(n, 1, most));
}

// The source pixels under each of `count` dots of one axis: the dots of the area take
// runs of the whole picture, the dots outside it none.
std::vector<pixel_run> runs_over(int source, int count, int first, int used) {
    std::vector<pixel_run> runs(static_cast<std::size_t>(count));
    const auto inside = sample_runs(source, used);
    for (int i = 0; i < used; ++i) runs[std::size_t(first + i)] = inside[std::size_t(i)];
    return runs;
}

// For each pixel column (or row), the text column (row) of the character page it lies in.
std::vector<int> text_cells_of(int pixels, int cell) {
    std::vector<int> of(static_cast<std::size_t>(pixels));
    for (int p = 0; p < pixels; ++p) of[std::size_t(p)] = p / cell;
    return of;
}

}  // namespace

dot_area picture_dots(int rows, int columns, cell_pixels cell) {
    // A dot is cell.width / 2 wide and cell.height / 4 high; the picture is 4:3, so it
    // takes dot columns = 4/3 * dot rows * (cell.height / 4) / (cell.width / 2).
    std::int64_t width = 1, height = 2;
    if (cell.width > 0 && cell.height > 0) {
        width = cell.width;
        height = cell.height;
    }
    const int dot_rows = 4 * rows, dot_columns = 2 * columns;
    const int wanted =
        rounded_count(2 * std::int64_t(dot_rows) * height, 3 * width, dot_columns * 2);
    if (wanted <= dot_columns) return {(dot_columns - wanted) / 2, 0, wanted, dot_rows};
    const int taken = rounded_count(3 * std::int64_t(dot_columns) * width, 2 * height, dot_rows);
    return {0, (dot_rows - taken) / 2, dot_columns, taken};
}

braille_picture render_braille(const framebuffer& fb, int rows, int columns, const dot_area& area,
                               text_pixels text) {
    braille_picture picture{rows, columns,
                            std::vector<braille_cell>(std::size_t(rows) * std::size_t(columns))};
    if (!fb.graphics()) return picture;
    const mode_geometry& g = fb.geometry();
    const int width = g.width;
    const auto pixels = fb.pixels();
    const auto dot_columns = runs_over(width, 2 * columns, area.column, area.columns);
    const auto dot_rows = runs_over(g.height, 4 * rows, area.row, area.rows);
    const auto text_column = text_cells_of(width, 8);
    const auto text_row = text_cells_of(g.height, g.cell_height);
    const bool skip_text = text == text_pixels::left_out;
    // Set pixels of each colour under each cell of the current cell row.
    std::vector<std::array<std::uint32_t, 16>> counts(static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row) {
        for (auto& c : counts) c.fill(0);
        braille_cell* cells = picture.cells.data() + std::size_t(row) * std::size_t(columns);
        for (int dot_row = 0; dot_row < 4; ++dot_row) {
            const pixel_run ys = dot_rows[std::size_t(4 * row + dot_row)];
            for (int y = ys.first; y < ys.end; ++y) {
                const std::uint8_t* line = pixels.data() + std::size_t(y) * std::size_t(width);
                const int page_row = text_row[std::size_t(y)] + 1;
                const std::string_view page = skip_text && page_row <= g.text_rows
                                                  ? fb.text_row(page_row)
                                                  : std::string_view{};
                for (int column = 0; column < columns; ++column) {
                    for (int dot_column = 0; dot_column < 2; ++dot_column) {
                        const pixel_run xs = dot_columns[std::size_t(2 * column + dot_column)];
                        for (int x = xs.first; x < xs.end; ++x) {
                            const std::uint8_t c = line[x];
                            if (c == 0) continue;
                            if (!page.empty() &&
                                !blank_character(page[std::size_t(text_column[std::size_t(x)])]))
                                continue;
                            cells[column].dots |= dot_bit[dot_row][dot_column];
                            ++counts[std::size_t(column)][c & 15];  // palette indices are 0..15
                        }
                    }
                }
            }
        }
        for (int column = 0; column < columns; ++column) {
            const auto& count = counts[std::size_t(column)];
            std::uint8_t best = 0;
            for (int c = 1; c < 16; ++c)
                if (count[std::size_t(c)] > count[best]) best = std::uint8_t(c);
            cells[column].colour = best;
        }
    }
    return picture;
}

braille_picture render_braille(const framebuffer& fb, int rows, int columns) {
    return render_braille(fb, rows, columns, {0, 0, 2 * columns, 4 * rows});
}

}  // namespace pinaxel::graphics

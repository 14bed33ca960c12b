#include "graphics/braille.h"

#include <array>

#include "graphics/pixel_sampling.h"

namespace pinaxel::graphics {
namespace {

// The braille bit of the dot in column 0..1 and row 0..3 of a cell.
constexpr std::uint8_t dot_bit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

}  // namespace

braille_picture render_braille(const framebuffer& fb, int rows, int columns) {
    braille_picture picture{rows, columns, std::vector<braille_cell>(std::size_t(rows) * std::size_t(columns))};
    if (!fb.graphics()) return picture;
    const int width = fb.geometry().width;
    const auto pixels = fb.pixels();
    const auto dot_columns = sample_runs(width, 2 * columns);
    const auto dot_rows = sample_runs(fb.geometry().height, 4 * rows);
    // Set pixels of each colour under each cell of the current cell row.
    std::vector<std::array<std::uint32_t, 16>> counts(static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row) {
        for (auto& c : counts) c.fill(0);
        braille_cell* cells = picture.cells.data() + std::size_t(row) * std::size_t(columns);
        for (int dot_row = 0; dot_row < 4; ++dot_row) {
            const pixel_run ys = dot_rows[std::size_t(4 * row + dot_row)];
            for (int y = ys.first; y < ys.end; ++y) {
                const std::uint8_t* line = pixels.data() + std::size_t(y) * std::size_t(width);
                for (int column = 0; column < columns; ++column) {
                    for (int dot_column = 0; dot_column < 2; ++dot_column) {
                        const pixel_run xs = dot_columns[std::size_t(2 * column + dot_column)];
                        for (int x = xs.first; x < xs.end; ++x) {
                            const std::uint8_t c = line[x];
                            if (c == 0) continue;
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

}  // namespace pinaxel::graphics

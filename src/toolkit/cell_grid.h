#pragma once
// The character screen: a grid of cells, each a code-page-437 character with a foreground
// and a background colour of the 16-colour text palette (0 black .. 7 light grey,
// 8 dark grey .. 15 white).

#include <cstdint>
#include <string>
#include <vector>

namespace pinaxel::toolkit {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;

struct cell {
    std::uint8_t character = ' ';  // code page 437
    std::uint8_t foreground = 0;   // 0..15
    std::uint8_t background = 7;   // 0..15

    friend bool operator==(const cell&, const cell&) = default;
};

class cell_grid {
public:
    cell_grid(int rows = screen_rows, int columns = screen_columns, cell fill = {})
        : rows_(rows), columns_(columns), cells_(std::size_t(rows) * columns, fill) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    cell& at(int row, int column) { return cells_[std::size_t(row) * columns_ + column]; }
    const cell& at(int row, int column) const {
        return cells_[std::size_t(row) * columns_ + column];
    }
    bool contains(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    void fill(cell c) { cells_.assign(cells_.size(), c); }

    // One row's characters as CP437 bytes (tests compare screens as text rows).
    std::string row_text(int row) const {
        std::string text;
        for (int c = 0; c < columns_; ++c) text += char(at(row, c).character);
        return text;
    }

    friend bool operator==(const cell_grid&, const cell_grid&) = default;

private:
    int rows_;
    int columns_;
    std::vector<cell> cells_;
};

}  // namespace pinaxel::toolkit

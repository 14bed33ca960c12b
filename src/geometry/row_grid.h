#pragma once
// The row grid of the tooth-form table and checked access to the tables.
//
// Row k of a tooth form stands for the height base_height + k / 10^e, e being the
// increment exponent the user chose; the row of a height is (y - base_height) * 10^e
// rounded to the nearest integer, halves to even. The loops change the rack step, never
// this spacing.
//
// Tables are limited by memory, not by 16-bit subscripts: a table of more than
// max_table_rows rows, or one the allocator refuses, raises error 7 (Out of memory). A row
// index outside the table raises error 9 (Subscript out of range).

#include <cstdint>
#include <vector>

#include "geometry/gear_record.h"

namespace pinaxel {

// 2^24 rows: 256 MB of tooth form, far beyond any gear at the finest increment (100 teeth
// at diametral pitch 1 and .0001 inch need about 45 000 rows).
inline constexpr std::int64_t max_table_rows = std::int64_t{1} << 24;

struct row_grid {
    double base_height = 0;  // form_base_height y0
    double scale = 1;        // 10^increment_exponent

    row_grid(double base, double increment_exponent);

    // Nearest row of height y as a 32-bit integer; raises 6 when out of range.
    std::int32_t row_of(double y) const;
    // Height of row j: j / 10^e + y0.
    double height_of(std::int32_t j) const { return j / scale + base_height; }
};

// Sets the table to `count` entries, keeping the leading ones and zeroing new ones; raises
// 9 for count < 1 (a table needs a row 0) and 7 as described above.
template <typename T>
void resize_table(std::vector<T>& table, std::int64_t count);

// Discards the contents: `count` zeroed entries.
template <typename T>
void recreate_table(std::vector<T>& table, std::int64_t count) {
    table.clear();
    resize_table(table, count);
}

// Row k of the table; raises 9 when k lies outside it.
form_point& row_at(tooth_form& form, std::int64_t k);

extern template void resize_table(std::vector<form_point>&, std::int64_t);
extern template void resize_table(std::vector<double>&, std::int64_t);

}  // namespace pinaxel

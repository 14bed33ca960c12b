/*
 * Turns heights into table rows and guards table sizing and access, reporting range and memory
 * failures as numbered run-time errors.
 */
#include "geometry/row_grid.h"

#include <new>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

row_grid::row_grid(double base, double increment_exponent)
    : base_height(base), scale(checked::power_of_ten(increment_exponent)) {}

std::int32_t row_grid::row_of(double y) const {
    // With base 0.9 and scale 1000, y = 0.9504 gives 50.4, so row 50; heights well below the base
    // give negative rows, which row_at refuses.
    return checked::to_int32((y - base_height) * scale);
}

template <typename T>
void resize_table(std::vector<T>& table, std::int64_t count) {
    if (count < 1) throw run_time_error(error::subscript_out_of_range);
    if (count > max_table_rows) throw run_time_error(error::out_of_memory);
    try {
        table.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        throw run_time_error(error::out_of_memory);
    }
}

// The template body is visible only here, so another element type needs its own instantiation.
template void resize_table(std::vector<form_point>&, std::int64_t);
template void resize_table(std::vector<double>&, std::int64_t);

form_point& row_at(tooth_form& form, std::int64_t k) {
    if (k < 0 || k >= static_cast<std::int64_t>(form.rows.size())) {
        throw run_time_error(error::subscript_out_of_range);
    }
    return form.rows[static_cast<std::size_t>(k)];
}

}  // namespace pinaxel

#include "plotfile/flank_points.h"

#include <cmath>

#include "platform/checked_math.h"

namespace pinaxel {

flank_point::flank_point(const form_point& row)
    : radius(std::sqrt(row.x * row.x + row.y * row.y)), row_(row) {
    const double ratio = row.x / row.y;
    if (row.y != 0 && std::isfinite(ratio)) {
        angle_ = std::atan(ratio);
        known_ = true;
    }
}

// Only reached for a row whose checked division raises its error.
double flank_point::failed_angle() const { return std::atan(checked::div(row_.x, row_.y)); }

flank_points::flank_points(const tooth_form& form) {
    for (const form_point& row : form.rows)
        if (row.x > 0) points_.emplace_back(row);
}

}  // namespace pinaxel

#pragma once
// A whole gear, on the screen or in a plot file, repeats the tooth form of one tooth once
// for every tooth: N teeth taken as the integer part of the tooth count. The work grows
// with the teeth times the rows, so it is bounded like the loops of generation: the
// largest gears at .0001 inch (100 teeth at diametral pitch 1, about 45 000 rows) repeat
// some 4.5 million points, and a view of a quarter of a thousand million points (seconds
// of drawing, gigabytes of DXF) is as far as a picture of a gear can usefully go.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

inline constexpr std::int64_t whole_gear_point_limit = 250000000;

// Raises 6 (Overflow) when `teeth` repeats of a tooth of `points` points (one point at
// least) pass whole_gear_point_limit.
inline void check_whole_gear_size(std::int64_t teeth, std::int64_t points) {
    if (teeth > whole_gear_point_limit / std::max<std::int64_t>(points, 1))
        throw run_time_error(error::overflow);
}

// The teeth of a whole gear of `tooth_count` teeth, each of `points` points: 0 for a count
// below 1, else its integer part, checked as above.
//   whole_gear_teeth(20.5, 300) == 20
inline std::int32_t whole_gear_teeth(double tooth_count, std::int64_t points) {
    const std::int32_t teeth = std::max(checked::to_int32(std::floor(tooth_count)), 0);
    check_whole_gear_size(teeth, points);
    return teeth;
}

}  // namespace pinaxel

#pragma once
// Bounds on the loops of the generating cut that the mathematics leave open: the adaptive
// step loops of flank generation and the wire list, and the undercut sweep. A normal gear
// needs about three envelope steps per table row and fewer sweep positions than rows; a
// loop that reaches its bound has run away on degenerate values and ends with error 6
// (Overflow: the step count overflowed its bound) through the ordinary error path.

#include <cstdint>

#include "platform/run_time_error.h"

namespace pinaxel {

inline constexpr int runaway_loop_error = error::overflow;

// Steps or sweep positions allowed for a table of `rows` rows.
constexpr std::int64_t loop_limit(std::int64_t rows) { return 100 * rows + 100000; }

}  // namespace pinaxel

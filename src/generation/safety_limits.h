#pragma once
// Bounds on the loops of the generating cut that the mathematics leave open: the adaptive
// step loops of flank generation and the wire list, and the undercut sweep. A normal gear
// needs about three envelope steps per table row and fewer sweep positions than rows; a
// loop that reaches its bound has run away on degenerate values and ends with error 6
// (Overflow: the step count overflowed its bound) through the ordinary error path.
//
// A sweep position scans the rows its edge arc and flank pass, up to the whole table, so
// the sweep is also bounded by the rows it visits in all: a normal gear at .0001 inch
// visits about a tenth of rows * rows (at most a fifth at coarse increments, where the
// table is small), while a sweep that keeps cutting on degenerate values (a rack step
// collapsed to nothing) would scan the table millions of times.

#include <cstdint>

#include "platform/run_time_error.h"

namespace pinaxel {

inline constexpr int runaway_loop_error = error::overflow;

// Steps or sweep positions allowed for a table of `rows` rows.
constexpr std::int64_t loop_limit(std::int64_t rows) { return 100 * rows + 100000; }

// Row visits allowed to the whole undercut sweep over a table of `rows` rows. The visits
// grow with the square of the rows, so an increment typed far below the finest of the
// list (.0000001 inch: millions of rows) would keep the sweep busy for many minutes; the
// ceiling of five thousand million visits (seconds of work) stops it there. The largest
// gears at .0001 inch need about forty million.
constexpr std::int64_t sweep_visit_ceiling = 5000000000;
constexpr std::int64_t sweep_visit_limit(std::int64_t rows) {
    const std::int64_t limit = rows * rows / 2 + 10000000;
    return limit < sweep_visit_ceiling ? limit : sweep_visit_ceiling;
}

}  // namespace pinaxel

#pragma once
// The adaptive rack step of the envelope traces (flank generation and the wire list): after
// a step that skipped rows (or keys) the step shrinks by step_shrink, after one that made no
// progress it grows by step_grow, and the trace goes on from the last accepted point. Both
// factors are single-precision values widened to double.
//
//   adaptive_step step{ctx, point};
//   for (;;) {
//       const std::int32_t k = row reached by point;
//       if (step.reached(ctx, point, k, first_points)) {
//           ... record the point ...
//           step.accept(ctx, point, k);
//       }
//       envelope_step(ctx, point);
//   }

#include <cstdint>

#include "geometry/gear_record.h"
#include "geometry/rack.h"

namespace pinaxel {

inline constexpr double step_shrink = double(1.15f);  // 1.1499999761581421
inline constexpr double step_grow = double(1.1f);     // 1.1000000238418579

class adaptive_step {
public:
    adaptive_step(const generation_context& ctx, const envelope_point& start)
        : travel_(ctx.rack_travel), point_(start) {}

    // True when the point reached the row after the last accepted one, or is taken whatever
    // its row (`forced`: the first points of a trace). Otherwise the step shrinks (rows
    // skipped) or grows (no progress) and the trace is put back at the last accepted point.
    bool reached(generation_context& ctx, envelope_point& point, std::int64_t row, bool forced) {
        if (row == previous_row_ + 1 || forced) return true;
        if (row > previous_row_ + 1) {
            ctx.increment = ctx.increment / step_shrink;
        } else {
            ctx.increment = ctx.increment * step_grow;
        }
        ctx.rack_travel = travel_;
        point = point_;
        return false;
    }

    // The point the trace goes back to after a rejected step, and its row.
    void accept(const generation_context& ctx, const envelope_point& point, std::int64_t row) {
        travel_ = ctx.rack_travel;
        point_ = point;
        previous_row_ = row;
    }

private:
    double travel_;
    envelope_point point_;
    std::int64_t previous_row_ = 0;
};

}  // namespace pinaxel

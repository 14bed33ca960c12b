#pragma once
// The adaptive rack step of the envelope traces (flank generation and the wire list): after
// a step that skipped rows (or keys) the step shrinks by step_shrink, after one that made no
// progress it grows by step_grow, and the trace goes on from the last accepted point. Both
// factors are single-precision values widened to double.

namespace pinaxel {

inline constexpr double step_shrink = double(1.15f);  // 1.1499999761581421
inline constexpr double step_grow = double(1.1f);     // 1.1000000238418579

}  // namespace pinaxel

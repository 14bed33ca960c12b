#pragma once
// Bisection for the few monotonic relations the inspection inverts numerically (a chord at
// a depth, a wire at a contact radius, a scale). Bounded: at most 200 halvings, which
// reach the spacing of doubles over any bracket of finite numbers.

#include <cmath>

namespace pinaxel::inspection {

inline constexpr int bisection_limit = 200;

// The x in [lo, hi] where the increasing f crosses `target`, to within `width` or the last
// bit the bracket allows; lo or hi when f stays on one side.
template <class F>
double bisect(F f, double lo, double hi, double target, double width = 0) {
    for (int i = 0; i < bisection_limit && hi - lo > width; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        if (f(mid) < target) lo = mid;
        else hi = mid;
    }
    return lo + (hi - lo) / 2;
}

}  // namespace pinaxel::inspection

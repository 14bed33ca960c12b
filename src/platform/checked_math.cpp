/*
 * Checks arguments before calling the math library and passes the computed logarithms and powers
 * through finite.
 */
#include "platform/checked_math.h"

#include <cmath>

#include "platform/run_time_error.h"

namespace pinaxel::checked {

void raise(int number) { throw run_time_error(number); }

double log(double v) {
    // Negated so that a NaN, for which every comparison is false, raises 5 too.
    if (!(v > 0.0)) raise(error::illegal_function_call);
    return finite(std::log(v));
}

double nearest(double v) { return std::nearbyint(v); }

double decimal_exponent(double v) {
    // Must come first: the next check would turn 0 into 5.
    if (v == 0.0) raise(error::division_by_zero);
    if (!(v > 0.0)) raise(error::illegal_function_call);
    const long double wide = std::log(1.0L / static_cast<long double>(v)) / std::log(10.0L);
    return finite(static_cast<double>(wide));
}

double power_of_ten(double e) { return finite(std::pow(10.0, e)); }

}  // namespace pinaxel::checked

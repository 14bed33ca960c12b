#pragma once
// Arithmetic that fails the way the program's run-time errors expect: a division by zero
// raises 11, an argument outside a function's domain 5, a result that is not a finite
// double or an integer conversion out of range 6. Rounding to integers is to the nearest
// integer with halves to even (the default floating-point rounding mode).

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/run_time_error.h"

namespace pinaxel::checked {

// Raise run-time error `number`; out of line, so the checks below stay small enough to
// inline into the generation loops, which call them millions of times.
[[noreturn]] void raise(int number);

// Raises 6 unless v is finite; returns v.
inline double finite(double v) {
    if (!std::isfinite(v)) [[unlikely]]
        raise(error::overflow);
    return v;
}

// a / b; raises 11 when b is 0 and 6 when the quotient is not finite.
inline double div(double a, double b) {
    if (b == 0.0) [[unlikely]]
        raise(error::division_by_zero);
    return finite(a / b);
}

// sqrt(v); raises 5 for v < 0.
inline double sqrt(double v) {
    if (v < 0.0) [[unlikely]]
        raise(error::illegal_function_call);
    return finite(std::sqrt(v));
}

// Natural logarithm; raises 5 for v <= 0.
double log(double v);

// Nearest integer as a double, halves to even: nearest(2.5) == 2, nearest(3.5) == 4.
double nearest(double v);

// Nearest integer, halves to even, held in 32 or 16 bits; raises 6 when out of range
// (or not a number).
template <typename Int>
inline Int to_int(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= double(std::numeric_limits<Int>::min()) &&
          r <= double(std::numeric_limits<Int>::max()))) [[unlikely]]
        raise(error::overflow);
    return static_cast<Int>(r);
}
inline std::int32_t to_int32(double v) { return to_int<std::int32_t>(v); }
inline std::int16_t to_int16(double v) { return to_int<std::int16_t>(v); }

// The decimal exponent of an increment or a resolution, log(1 / v) / log(10), evaluated in
// extended precision and rounded once to double, so ".001" gives exactly 3 and ".00005"
// gives the exponent whose power of ten reads back as 20000. Raises 11 for v = 0 and 5 for
// v < 0.
double decimal_exponent(double v);

// 10 to the power e in double, the scale of a row grid or an output resolution.
double power_of_ten(double e);

}  // namespace pinaxel::checked

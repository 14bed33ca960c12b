#pragma once
// Arithmetic that fails the way the program's run-time errors expect: a division by zero
// raises 11, an argument outside a function's domain 5, a result that is not a finite
// double or an integer conversion out of range 6. Rounding to integers is to the nearest
// integer with halves to even (the default floating-point rounding mode).

#include <cstdint>

namespace pinaxel::checked {

// a / b; raises 11 when b is 0 and 6 when the quotient is not finite.
double div(double a, double b);

// Raises 6 unless v is finite; returns v.
double finite(double v);

// sqrt(v); raises 5 for v < 0.
double sqrt(double v);

// Natural logarithm; raises 5 for v <= 0.
double log(double v);

// Nearest integer as a double, halves to even: nearest(2.5) == 2, nearest(3.5) == 4.
double nearest(double v);

// Nearest integer, halves to even, held in 32 or 16 bits; raises 6 when out of range
// (or not a number).
std::int32_t to_int32(double v);
std::int16_t to_int16(double v);

// The decimal exponent of an increment or a resolution, log(1 / v) / log(10), evaluated in
// extended precision and rounded once to double, so ".001" gives exactly 3 and ".00005"
// gives the exponent whose power of ten reads back as 20000. Raises 11 for v = 0 and 5 for
// v < 0.
double decimal_exponent(double v);

// 10 to the power e in double, the scale of a row grid or an output resolution.
double power_of_ten(double e);

}  // namespace pinaxel::checked

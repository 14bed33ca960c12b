#pragma once
// The exact decimal digits of a double, rounded once, which every number text of the
// program is built from. The digits come from the exact binary value (std::to_chars with a
// precision), so 0.1 rounded to 20 decimals is .10000000000000000555 and an exact tie such
// as 0.125 to two decimals goes to the even digit (.12).

#include <cstdint>

namespace pinaxel {

// A rounded value as significant digits and a point position:
// value = (negative ? -1 : 1) * 0.d1 d2 ... dn * 10^point, with d1 != 0 and dn != 0.
// Zero (also a value that rounds to zero) has count 0; `negative` still tells the sign of
// the value that was rounded, so a writer can decide whether "-" survives.
struct decimal_digits {
    // Room for the 309 integer digits of the largest double plus the decimals we ever ask for.
    static constexpr int capacity = 340;

    bool negative = false;
    int count = 0;
    int point = 0;
    char digits[capacity];
};

// v rounded to `decimals` places after the point (0 <= decimals <= 20).
// Example: round_to_decimals(1.23456, 4) gives digits "12346", point 1.
// Raises run-time error 6 for an infinite or not-a-number value.
decimal_digits round_to_decimals(double v, int decimals);

// The nearest integer to |v| * 10^decimals, exact ties to the even one, worked out in
// integers for the values the writers meet most: true with q set when |v| lies between
// about 2^-67 and 2^53 (or is zero) and q is below 2^64; false for the others, which take
// the long way through round_to_decimals. (0 <= decimals <= 20.)
// Example: nearest_scaled_integer(-0.125, 2, q) gives q = 12.
bool nearest_scaled_integer(double v, int decimals, std::uint64_t& q);

// v rounded to `significant` digits (1 <= significant <= 17).
// Example: round_to_significant(0.000123456, 3) gives digits "123", point -3.
// Raises run-time error 6 for an infinite or not-a-number value.
decimal_digits round_to_significant(double v, int significant);

// How a writer lays out plain (non-exponent) digits.
struct fixed_layout {
    bool zero_before_point;  // "0.5" rather than ".5"; also "0." for zero
    bool point_always;       // "2." rather than "2"
    int min_decimals;        // pad the decimals with zeros up to this many (".5000")
};

// The largest text write_fixed can produce for digits of round_to_decimals(v, 20).
inline constexpr int fixed_text_capacity = decimal_digits::capacity + 24;

// Writes n in decimal at out, zero-padded to at least min_digits digits (at most 20);
// returns the end of the text. write_digits(out, 0, 1) -> "0", (out, 42, 5) -> "00042".
char* write_digits(char* out, std::uint64_t n, int min_digits);

// Writes n * 10^-decimals without a sign at out (decimals <= 19), laid out as told, the
// trailing zeros of its decimals dropped down to min_decimals (which must not exceed
// decimals); returns the end of the text. For a value already rounded to an integer count
// of its last decimal: (2500, 3) -> "2.5" with the DXF layout, (52, 4) -> ".0052" with no
// zero before the point. out needs room for scaled_text_room characters.
inline constexpr int scaled_text_room = 21;
char* write_scaled(char* out, std::uint64_t n, int decimals, fixed_layout layout);

// Writes d without its sign at out, laid out as told; returns the end of the text.
// out must have room for fixed_text_capacity characters.
char* write_fixed(char* out, const decimal_digits& d, fixed_layout layout);

}  // namespace pinaxel

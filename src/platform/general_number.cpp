// The general number text: 15 significant digits, plain where they fit in 15 digit
// positions, otherwise in D-exponent form. Configuration and data files write their doubles
// with it; tool paths write their coordinates with the same digits, always plain.

#include <cstdint>
#include <cstdlib>

#include "platform/decimal_digits.h"
#include "platform/number_text.h"

namespace pinaxel {

namespace {

constexpr int significant_digits = 15;

// The digit positions a plain text of d needs. With value = 0.d1..dn * 10^point:
// point >= 1: the integer digits or all digits, whichever is more
//   (123.45 -> 5, 1e14 -> 15, 1e15 -> 16);
// point <= 0: the zeros between the point and d1, then the digits
//   (.00005 -> 5, 1e-15 -> 15, 1.5e-15 -> 16).
// So a value is plain exactly when, written as digits d1..dn times 10^e, |e| <= 15 and
// e + n <= 15.
int plain_positions(const decimal_digits& d) {
    return d.point >= 1 ? (d.point > d.count ? d.point : d.count) : -d.point + d.count;
}

// First digit, point and the others if any, "D", the exponent's sign and at least two
// exponent digits: 1e15 -> "1D+15", 1.5e-16 -> "1.5D-16", 1.25e100 -> "1.25D+100".
char* write_exponent_form(char* out, const decimal_digits& d) {
    *out++ = d.digits[0];
    if (d.count > 1) {
        *out++ = '.';
        for (int i = 1; i < d.count; ++i) *out++ = d.digits[i];
    }
    const int exponent = d.point - 1;
    *out++ = 'D';
    *out++ = exponent < 0 ? '-' : '+';
    return write_digits(out, static_cast<std::uint64_t>(std::abs(exponent)), 2);
}

// The general text of v, or with `exponent_allowed` false its digits always plain.
char* write_significant(char* out, double v, bool exponent_allowed) {
    const decimal_digits d = round_to_significant(v, significant_digits);
    // Zero is the single digit: 0 -> "0", -0.0 -> "0". (Fifteen significant digits never
    // round a value other than zero to zero.)
    if (d.count == 0) {
        *out++ = '0';
        return out;
    }
    if (d.negative) *out++ = '-';
    // Too long for plain: 1e15 -> "1D+15", 1.5e-16 -> "1.5D-16".
    if (exponent_allowed && plain_positions(d) > significant_digits)
        return write_exponent_form(out, d);
    // Plain, no 0 before the point and no point for a whole number: 2 -> "2",
    // 100 -> "100", 0.49995 -> ".49995", -0.00005 -> "-.00005", 14.5 -> "14.5".
    return write_fixed(out, d,
                       {.zero_before_point = false, .point_always = false, .min_decimals = 0});
}

}  // namespace

char* write_general(char* out, double v) { return write_significant(out, v, true); }

char* write_general_plain(char* out, double v) { return write_significant(out, v, false); }

std::string format_general(double v) {
    char text[number_text_capacity];
    return std::string(text, write_general(text, v));
}

}  // namespace pinaxel

#include "platform/decimal_digits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// Reads the plain text std::to_chars wrote ("-123.4500" or "1.2345e-07") into d: the
// digits without the sign, the point or the exponent, leading and trailing zeros removed.
void take_digits(decimal_digits& d, const char* first, const char* last) {
    d.negative = false;
    if (first != last && *first == '-') {
        d.negative = true;
        ++first;
    }
    int point = -1;   // digits seen before the decimal point
    int exponent = 0;
    int seen = 0;     // digits seen, leading zeros included
    int leading = 0;  // zeros before the first non-zero digit
    d.count = 0;
    for (const char* p = first; p != last; ++p) {
        if (*p == '.') {
            point = seen;
        } else if (*p == 'e') {
            std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, exponent);
            break;
        } else {
            if (d.count == 0 && *p == '0') {
                ++leading;
            } else {
                d.digits[d.count++] = *p;
            }
            ++seen;
        }
    }
    if (point < 0) point = seen;
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    d.point = d.count == 0 ? 0 : point - leading + exponent;
}

decimal_digits round_with(double v, std::chars_format format, int precision) {
    if (!std::isfinite(v)) throw run_time_error(error::overflow);
    char text[decimal_digits::capacity + 16];
    const auto result = std::to_chars(text, text + sizeof text, v, format, precision);
    decimal_digits d;
    take_digits(d, text, result.ptr);
    return d;
}

using wide = unsigned __int128;

constexpr wide power_of_ten(int n) { return n == 0 ? 1 : 10 * power_of_ten(n - 1); }

// The same rounding as std::to_chars(v, fixed, decimals), in integers, for the values the
// program writes most (wire lines, the gear fields): |v| = m / 2^shift exactly, with m
// below 2^53, so |v| * 10^decimals = m * 10^decimals / 2^shift, whose nearest integer (exact
// ties to the even one) holds the digits. False when the value lies outside what this
// covers (2^53 and above, below about 2^-67, more than 19 digits); the caller then takes
// the general way.
bool round_in_integers(double v, int decimals, decimal_digits& d) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    d.negative = std::signbit(v);
    if (biased_exponent == 0 && m == 0) {  // zero, either sign
        d.count = 0;
        d.point = 0;
        return true;
    }
    if (biased_exponent == 0) return false;  // subnormal: far below every shortcut
    m |= std::uint64_t{1} << 52;
    const int shift = 1075 - biased_exponent;  // |v| = m / 2^shift
    if (shift <= 0 || shift > 120) return false;
    const wide scaled = wide{m} * power_of_ten(decimals);  // below 2^53 * 10^20 < 2^120
    wide q = scaled >> shift;
    const wide rest = scaled - (q << shift);
    const wide half = wide{1} << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    if (q > UINT64_MAX) return false;

    char reversed[20];
    int length = 0;
    for (std::uint64_t n = static_cast<std::uint64_t>(q); n != 0; n /= 10)
        reversed[length++] = char('0' + n % 10);
    int trailing = 0;
    while (trailing < length && reversed[trailing] == '0') ++trailing;
    d.count = length - trailing;
    for (int i = 0; i < d.count; ++i) d.digits[i] = reversed[length - 1 - i];
    d.point = d.count == 0 ? 0 : length - decimals;
    return true;
}

}  // namespace

decimal_digits round_to_decimals(double v, int decimals) {
    if (!std::isfinite(v)) throw run_time_error(error::overflow);
    decimal_digits d;
    if (decimals >= 0 && decimals <= 20 && round_in_integers(v, decimals, d)) return d;
    return round_with(v, std::chars_format::fixed, decimals);
}

decimal_digits round_to_significant(double v, int significant) {
    // The scientific precision counts the digits after the first one.
    return round_with(v, std::chars_format::scientific, significant - 1);
}

char* write_fixed(char* out, const decimal_digits& d, fixed_layout layout) {
    // Integer part: the digits before the point, padded with zeros when the point lies
    // beyond the last digit (digits "12", point 4 -> "1200").
    if (d.point > 0) {
        for (int i = 0; i < d.point; ++i) *out++ = i < d.count ? d.digits[i] : '0';
    } else if (layout.zero_before_point) {
        *out++ = '0';
    }
    // Decimals: zeros between the point and the first digit (point -2 -> ".00"), then the
    // remaining digits, then padding up to min_decimals.
    const int first_decimal = d.point > 0 ? d.point : 0;
    const int leading_zeros = d.point < 0 ? -d.point : 0;
    const int decimals = leading_zeros + (d.count > first_decimal ? d.count - first_decimal : 0);
    if (layout.point_always || decimals > 0 || layout.min_decimals > 0) *out++ = '.';
    for (int i = 0; i < leading_zeros; ++i) *out++ = '0';
    for (int i = first_decimal; i < d.count; ++i) *out++ = d.digits[i];
    for (int i = decimals; i < layout.min_decimals; ++i) *out++ = '0';
    return out;
}

}  // namespace pinaxel

#include "platform/decimal_digits.h"

#include <array>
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

void round_with(double v, std::chars_format format, int precision, decimal_digits& d) {
    char text[decimal_digits::capacity + 16];
    const auto result = std::to_chars(text, text + sizeof text, v, format, precision);
    take_digits(d, text, result.ptr);
}

using uint128 = unsigned __int128;

// 5^0 .. 5^20, the decimals round_to_decimals is asked for.
constexpr auto powers_of_five = [] {
    std::array<std::uint64_t, 21> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
    return p;
}();

// The fast road of round_to_decimals, exact in integers: with |v| = m * 2^e (m < 2^53),
// |v| * 10^decimals = m * 5^decimals * 2^(e + decimals), which for e + decimals < 0 is
// P = m * 5^decimals (below 2^100) shifted right, rounded on the bits shifted out with
// exact ties to the even integer. False for values too large for it (|v| * 10^decimals
// of 2^53 or more), which take the text road.
bool round_exactly(double v, int decimals, decimal_digits& d) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const int shift = -(e + decimals);
    if (shift <= 0) return false;
    const uint128 p = uint128{m} * powers_of_five[decimals];
    uint128 n = 0;
    if (shift < 127) {
        n = p >> shift;
        const uint128 rest = p & ((uint128{1} << shift) - 1);
        const uint128 half = uint128{1} << (shift - 1);
        if (rest > half || (rest == half && (n & 1) != 0)) ++n;
    }  // else p < 2^100 is below half of 2^shift: n = 0
    d.negative = std::signbit(v);
    d.count = 0;
    d.point = 0;
    if (n == 0) return true;
    // Digits of n, last first, in 64-bit pieces (n < 2^100 < 10^31): the low 19 digits,
    // then the rest. Trailing zeros are not digits of the result.
    constexpr std::uint64_t ten_to_19 = 10000000000000000000u;
    char reversed[40] = {};
    int length = 0;
    const bool wide = n >> 64 != 0;  // rare: |v| * 10^decimals of 2^64 or more
    std::uint64_t high = wide ? static_cast<std::uint64_t>(n / ten_to_19) : 0;
    std::uint64_t low = wide ? static_cast<std::uint64_t>(n % ten_to_19) : static_cast<std::uint64_t>(n);
    if (high != 0) {
        for (int i = 0; i < 19; ++i, low /= 10) reversed[length++] = static_cast<char>('0' + low % 10);
        for (; high != 0; high /= 10) reversed[length++] = static_cast<char>('0' + high % 10);
    } else {
        for (; low != 0; low /= 10) reversed[length++] = static_cast<char>('0' + low % 10);
    }
    int skip = 0;
    while (reversed[skip] == '0') ++skip;
    for (int i = length - 1; i >= skip; --i) d.digits[d.count++] = reversed[i];
    d.point = length - decimals;
    return true;
}

}  // namespace

// Both fill the one result in place (it is large, and copies of it would cost more than
// the rounding).
decimal_digits round_to_decimals(double v, int decimals) {
    if (!std::isfinite(v)) throw run_time_error(error::overflow);
    decimal_digits d;
    if (!round_exactly(v, decimals, d)) round_with(v, std::chars_format::fixed, decimals, d);
    return d;
}

decimal_digits round_to_significant(double v, int significant) {
    if (!std::isfinite(v)) throw run_time_error(error::overflow);
    // The fast road: the shortest text that reads back as v, when it has no more digits
    // than asked. It is then the rounding of the exact value too: it lies within half a
    // unit in the last place of v (1.2e-16 of |v|) of v, while neighbouring values of 15
    // significant digits lie at least 1e-15 of |v| apart, so it is the nearest of them
    // (and no tie). Not for more than 15 digits, where that margin is gone, nor for
    // subnormal values, which have fewer bits.
    decimal_digits d;
    if (significant <= 15 && (std::isnormal(v) || v == 0)) {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, v);
        take_digits(d, text, result.ptr);
        if (d.count <= significant) return d;
    }
    // The scientific precision counts the digits after the first one.
    round_with(v, std::chars_format::scientific, significant - 1, d);
    return d;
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

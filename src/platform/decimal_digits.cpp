#include "platform/decimal_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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
    int point = -1;  // digits seen before the decimal point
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

// A GCC and Clang extension: 128-bit products of 64-bit digit blocks.
__extension__ typedef unsigned __int128 wide;

constexpr auto powers_of_ten = [] {
    std::array<wide, 21> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The number of decimal digits of n (1 for 0): from its bit width, log10(2) being about
// 1233 / 4096, then one comparison. 99 -> 2, 100 -> 3.
int digit_count(std::uint64_t n) {
    const int t = (std::bit_width(n | 1) * 1233) >> 12;
    return t - (n < powers_of_ten[static_cast<std::size_t>(t)]) + 1;
}

constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void write_pair(char* at, std::uint32_t n) { std::memcpy(at, digit_pairs + 2 * n, 2); }

// The eight digits of n < 10^8, leading zeros included, as four independent pairs.
void write_eight(char* at, std::uint32_t n) {
    const std::uint32_t high = n / 10000;
    const std::uint32_t low = n % 10000;
    write_pair(at, high / 100);
    write_pair(at + 2, high % 100);
    write_pair(at + 4, low / 100);
    write_pair(at + 6, low % 100);
}

// The same rounding as std::to_chars(v, fixed, decimals), in integers, for the values the
// program writes most (wire lines, the gear fields, DXF coordinates): the digits of
// nearest_scaled_integer. False where that gives up; the caller then takes the general way.
bool round_in_integers(double v, int decimals, decimal_digits& d) {
    std::uint64_t q;
    if (!nearest_scaled_integer(v, decimals, q)) return false;
    d.negative = std::signbit(v);
    if (q == 0) {
        d.count = 0;
        d.point = 0;
        return true;
    }
    const int length = static_cast<int>(write_digits(d.digits, q, 1) - d.digits);
    d.count = length;
    while (d.digits[d.count - 1] == '0') --d.count;
    d.point = length - decimals;
    return true;
}

}  // namespace

// |v| = m / 2^shift exactly, with m below 2^53, so |v| * 10^decimals = m * 10^decimals /
// 2^shift, whose nearest integer (exact ties to the even one) is the result.
bool nearest_scaled_integer(double v, int decimals, std::uint64_t& q) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased_exponent == 0 && m == 0) {  // zero, either sign
        q = 0;
        return true;
    }
    if (biased_exponent == 0) return false;  // subnormal: far below every shortcut
    m |= std::uint64_t{1} << 52;
    const int shift = 1075 - biased_exponent;  // |v| = m / 2^shift
    if (shift <= 0 || shift > 120) return false;
    const wide scaled =
        wide{m} * powers_of_ten[static_cast<std::size_t>(decimals)];  // below 2^53 * 10^20 < 2^120
    wide n = scaled >> shift;
    const wide rest = scaled - (n << shift);
    const wide half = wide{1} << (shift - 1);
    if (rest > half || (rest == half && (n & 1) != 0)) ++n;
    if (n > UINT64_MAX) return false;
    q = static_cast<std::uint64_t>(n);
    return true;
}

char* write_digits(char* out, std::uint64_t n, int min_digits) {
    int length = digit_count(n);
    if (length < min_digits) length = min_digits;
    // From the last digit back: eight at a time while more than eight are left, then two
    // at a time, then the zeros of the padding.
    char* p = out + length;
    while (n >= 100'000'000) {
        p -= 8;
        write_eight(p, static_cast<std::uint32_t>(n % 100'000'000));
        n /= 100'000'000;
    }
    auto m = static_cast<std::uint32_t>(n);
    while (m >= 100) {
        p -= 2;
        write_pair(p, m % 100);
        m /= 100;
    }
    if (m >= 10) {
        p -= 2;
        write_pair(p, m);
    } else {
        *--p = static_cast<char>('0' + m);
    }
    while (p != out) *--p = '0';
    return out + length;
}

char* write_scaled(char* out, std::uint64_t n, int decimals, fixed_layout layout) {
    // All digits at once, at least one before the point, then copied with the point put
    // in. A division by 10^decimals would cost more than the digits, and the copy goes
    // character by character: wider loads of the digits just stored would wait for them.
    char digits[20];
    const int length = static_cast<int>(write_digits(digits, n, decimals + 1) - digits);
    const int whole = length - decimals;  // digits before the point: "0" for n < 10^decimals
    if (whole > 1 || digits[0] != '0' || layout.zero_before_point)
        for (int i = 0; i < whole; ++i) *out++ = digits[i];
    int last = length;
    while (last > whole + layout.min_decimals && digits[last - 1] == '0') --last;
    if (last > whole || layout.point_always) *out++ = '.';
    for (int i = whole; i < last; ++i) *out++ = digits[i];
    return out;
}

// Both fill their one result in place: it is large, and a copy of it costs more than the
// rounding in integers.
decimal_digits round_to_decimals(double v, int decimals) {
    if (!std::isfinite(v)) throw run_time_error(error::overflow);
    decimal_digits d;
    if (decimals >= 0 && decimals <= 20 && round_in_integers(v, decimals, d)) return d;
    round_with(v, std::chars_format::fixed, decimals, d);
    return d;
}

decimal_digits round_to_significant(double v, int significant) {
    if (!std::isfinite(v)) throw run_time_error(error::overflow);
    decimal_digits d;
    // The shortest text that reads back as v, when it has no more digits than asked, is
    // also the rounding of the exact value: it lies within half a unit in the last place
    // of v (1.2e-16 of |v|), while neighbouring values of 15 significant digits lie at
    // least 1e-15 of |v| apart, so it is the nearest of them and no tie. Not for more than
    // 15 digits, where that margin is gone, nor for subnormal values, which have fewer bits.
    // (A tool path's coordinates on a decimal grid come here only past 10^15 grid steps:
    // grid_number writes the others from their steps.)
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

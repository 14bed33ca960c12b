// The integer and shortest-text roads of the decimal rounding against the exact text of
// std::to_chars with a precision, which every number writer was first built on: the same
// digits, point and sign for values across the whole double range, exact ties, gear-sized
// values and the grid values of tool paths.

#include "platform/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pinaxel {
namespace {

// "-1234@2" for -12.34.
std::string described(bool negative, const std::string& digits, int point) {
    std::string text(1, negative ? '-' : '+');
    text.append(digits).append("@").append(std::to_string(point));
    return text;
}

// Sign, significant digits and point position of a plain or exponent text.
std::string normalised(const char* first, const char* last) {
    bool negative = false;
    if (*first == '-') {
        negative = true;
        ++first;
    }
    std::string digits;
    int point = -1, exponent = 0, seen = 0, leading = 0;
    for (const char* p = first; p != last; ++p) {
        if (*p == '.') point = seen;
        else if (*p == 'e') {
            std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, exponent);
            break;
        } else {
            if (digits.empty() && *p == '0') ++leading;
            else digits += *p;
            ++seen;
        }
    }
    if (point < 0) point = seen;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    const int at = digits.empty() ? 0 : point - leading + exponent;
    return described(negative, digits, at);
}

std::string normalised(const decimal_digits& d) {
    return described(d.negative, std::string(d.digits, std::size_t(d.count)), d.point);
}

std::string reference(double v, std::chars_format format, int precision) {
    char text[400];
    const auto r = std::to_chars(text, text + sizeof text, v, format, precision);
    return normalised(text, r.ptr);
}

std::vector<double> samples() {
    std::vector<double> v{0.0, -0.0, 0.5, 2.5, -2.5, 0.125, 1e-15, 5e-16, -5e-16, 1.5e-15,
                          0.49995, -0.00005, 4.94065645841247e-324, 2.2250738585072014e-308,
                          9.999999999999999, 99.99999999999999, 1e15, 9007199254740991.0,
                          1.7976931348623157e308};
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 50000; ++i) {
        // Any bit pattern of a finite double.
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any)) v.push_back(any);
        // Gear sizes: a mantissa times 10^-6 .. 10^4, both signs.
        const double gear = std::ldexp(double(random() >> 11), -53) * std::pow(10.0, int(random() % 11) - 6);
        v.push_back(i % 2 ? gear : -gear);
        // Exact ties of every number of decimals up to 20: odd multiples of 2^-k.
        v.push_back(std::ldexp(double(random() % 100000 * 2 + 1), -int(random() % 70)));
        // Tool-path grid values.
        v.push_back(double(std::int32_t(random() % 4000000) - 2000000) / 20000);
    }
    return v;
}

TEST(DecimalDigits, RoundsAsTheExactDecimalText) {
    for (const double v : samples()) {
        for (const int decimals : {0, 4, 15, 20})
            ASSERT_EQ(normalised(round_to_decimals(v, decimals)), reference(v, std::chars_format::fixed, decimals))
                << v << " to " << decimals << " decimals";
        for (const int significant : {1, 15, 17})
            ASSERT_EQ(normalised(round_to_significant(v, significant)),
                      reference(v, std::chars_format::scientific, significant - 1))
                << v << " to " << significant << " digits";
    }
}

}  // namespace
}  // namespace pinaxel

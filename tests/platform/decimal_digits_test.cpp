// The rounding every number text is built from, against the exact decimal expansion that
// std::to_chars writes: random doubles of every size, every number of decimals the writers
// ask for, and the ties and carries where a shortcut would go wrong.

#include "platform/decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace pinaxel {
namespace {

// v written with `decimals` decimals through the rounded digits.
std::string through_digits(double v, int decimals) {
    const decimal_digits d = round_to_decimals(v, decimals);
    char text[fixed_text_capacity + 2];
    char* end = text;
    if (d.negative) *end++ = '-';
    end = write_fixed(end, d, {.zero_before_point = true, .point_always = false,
                               .min_decimals = decimals});
    return std::string(text, end);
}

std::string exact(double v, int decimals) {
    char text[decimal_digits::capacity + 32];
    const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals);
    return std::string(text, r.ptr);
}

TEST(DecimalDigits, RoundingToDecimalsMatchesTheExactExpansion) {
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> decimals_of(0, 20);
    std::uniform_int_distribution<int> exponent_of(-80, 80);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 5; ++i) {
        const double v = std::ldexp(mantissa(random), exponent_of(random));
        const int decimals = decimals_of(random);
        if (through_digits(v, decimals) != exact(v, decimals)) {
            ++mismatches;
            ADD_FAILURE() << v << " to " << decimals << ": " << through_digits(v, decimals)
                          << " instead of " << exact(v, decimals);
        }
    }
}

TEST(DecimalDigits, TiesCarriesAndEdgesMatchTheExactExpansion) {
    const double values[] = {0.125, 0.375, 2.5, 3.5, -2.5, 0.03125, 0.99995, 9.99995, 1.00005,
                             0.00005, -0.00005, 0.0, -0.0, 1e-300, -1e-20, 123456789.98765,
                             9007199254740991.0, 9007199254740992.0, 1e300,
                             std::numeric_limits<double>::denorm_min(), 0.1, 0.7, 1.15};
    for (double v : values)
        for (int decimals : {0, 1, 2, 4, 15, 20})
            EXPECT_EQ(through_digits(v, decimals), exact(v, decimals)) << v << " to " << decimals;
}

}  // namespace
}  // namespace pinaxel

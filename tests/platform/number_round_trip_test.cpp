// Every writer's text read back: random doubles of all magnitudes, fixed seed.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/number_text.h"
#include "platform/value_text.h"

namespace pinaxel {
namespace {

// Doubles from random bit patterns (every exponent equally likely) and from a random
// mantissa scaled by 10^-18 .. 10^18 (the magnitudes gear values have), both signs.
std::vector<double> sample_values() {
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    while (values.size() < 20000) {
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v)) values.push_back(v);
        const double mantissa = static_cast<double>(random() >> 11) * 0x1p-53;
        const int exponent = static_cast<int>(random() % 37) - 18;
        values.push_back((random() & 1 ? -1 : 1) * mantissa * std::pow(10.0, exponent));
    }
    return values;
}

// v rounded to 15 significant digits by an independent route (printf-style scientific
// text, read by the standard library).
double rounded_to_15_digits(double v) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 14).ptr;
    double back = 0;
    std::from_chars(text, end, back);
    return back;
}

// Half a unit of the 15th decimal, plus the reading's own rounding to the nearest double.
bool within_fifteen_decimals(double back, double v) {
    const long double error =
        std::fabs(static_cast<long double>(back) - static_cast<long double>(v));
    const long double ulp = std::fabs(std::nextafter(back, HUGE_VAL) - back);
    return error <= 0.5e-15L * (1 + 1e-12L) + ulp / 2;
}

std::string with_e_exponent(std::string text) {
    const auto d = text.find('D');
    if (d != std::string::npos) text[d] = 'e';
    return text;
}

TEST(NumberRoundTrip, EveryWriterReadsBackWithinItsRounding) {
    for (double v : sample_values()) {
        const std::string display = format_display(v);
        ASSERT_TRUE(within_fifteen_decimals(text_to_number(display), v)) << v << " " << display;

        const std::string dxf = format_dxf(v);
        ASSERT_TRUE(within_fifteen_decimals(text_to_number(dxf), v)) << v << " " << dxf;
        ASSERT_EQ(dxf.find_first_of("eED"), std::string::npos) << dxf;

        const std::string general = format_general(v);
        const double expected = rounded_to_15_digits(v);
        ASSERT_EQ(text_to_number(general), expected) << v << " " << general;
        ASSERT_EQ(read_number_value(double_text(v)), expected) << v;
        // The standard library agrees about the value of the text once D becomes e.
        ASSERT_EQ(std::strtod(with_e_exponent(general).c_str(), nullptr), expected) << general;
    }
}

}  // namespace
}  // namespace pinaxel

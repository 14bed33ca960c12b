// The rounding every number text is built from, against the exact decimal expansion that
// std::to_chars writes: random doubles of every size, every number of decimals the writers
// ask for, and the ties and carries where a shortcut would go wrong.

#include "platform/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace pinaxel {
namespace {

// v written with `decimals` decimals through the rounded digits.
std::string through_digits(double v, int decimals) {
    const decimal_digits d = round_to_decimals(v, decimals);
    // The sign is written here and not by write_fixed, so the buffer needs room beyond
    // fixed_text_capacity.
    char text[fixed_text_capacity + 2];
    char* end = text;
    // The sign is kept apart from the digits and must survive when they round away: -1e-20 to 2
    // decimals has to read -0.00, as the exact expansion does.
    if (d.negative) *end++ = '-';
    // min_decimals keeps the trailing zeros that the fixed format of std::to_chars writes, so 2.5
    // to 4 decimals gives 2.5000. With 0 decimals no point may appear, hence point_always is off.
    end = write_fixed(end, d,
                      {.zero_before_point = true, .point_always = false, .min_decimals = decimals});
    return std::string(text, end);
}

std::string exact(double v, int decimals) {
    char text[decimal_digits::capacity + 32];
    // Nothing terminates the text; the returned pointer marks its end.
    const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals);
    return std::string(text, r.ptr);
}

TEST(DecimalDigits, RoundingToDecimalsMatchesTheExactExpansion) {
    // The fixed seed makes a mismatch repeatable from run to run.
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> decimals_of(0, 20);
    std::uniform_int_distribution<int> exponent_of(-80, 80);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 5; ++i) {
        // Scaling by 2^-80 to 2^80 spans roughly 1e-24 to 1e24, so the sample holds values that
        // vanish even at 20 decimals as well as values with long whole parts.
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
    // Binary fractions such as 0.125 and 2.5 are exact ties: 0.125 to 2 decimals goes to the even
    // 0.12 and 0.375 to 0.38. Values like 9.99995 carry through a run of nines, to 10 at 0
    // decimals, which adds a digit before the point.
    const double values[] = {0.125,
                             0.375,
                             2.5,
                             3.5,
                             -2.5,
                             0.03125,
                             0.99995,
                             9.99995,
                             1.00005,
                             0.00005,
                             -0.00005,
                             0.0,
                             -0.0,
                             1e-300,
                             -1e-20,
                             123456789.98765,
                             9007199254740991.0,
                             9007199254740992.0,
                             1e300,
                             std::numeric_limits<double>::denorm_min(),
                             0.1,
                             0.7,
                             1.15};
    for (double v : values)
        for (int decimals : {0, 1, 2, 4, 15, 20})
            EXPECT_EQ(through_digits(v, decimals), exact(v, decimals)) << v << " to " << decimals;
}

// v written with `significant` digits through the rounded digits, in exponent form.
std::string through_significant(double v, int significant) {
    const decimal_digits d = round_to_significant(v, significant);
    std::string text = d.negative ? "-" : "";
    // Zero is held as no digits at all, so its text is fixed as 0e0, with the minus kept for -0.0.
    text.append(d.count == 0 ? "0" : std::string(d.digits, std::size_t(d.count)));
    // The point is counted from in front of the first digit: 1.23e-05 is .123 times 10^-4, so the
    // exponent written is -4.
    text.append("e").append(std::to_string(d.count == 0 ? 0 : d.point));
    return text;
}

// The same from the exact expansion: "1.2300e-05" -> "123e-4".
std::string exact_significant(double v, int significant) {
    char text[decimal_digits::capacity + 32];
    // The precision of the scientific format counts digits after the point, and one stands before
    // it, so 15 significant digits need a precision of 14.
    const auto r =
        std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, significant - 1);
    const std::string s(text, r.ptr);
    const std::size_t e = s.find('e');
    std::string digits;
    // Stopping at the e keeps the exponent's digits out; the digit test drops the minus and the
    // point.
    for (std::size_t i = 0; i < e; ++i)
        if (std::isdigit(static_cast<unsigned char>(s[i]))) digits += s[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // std::stoi takes the sign and the leading zeros, so e-05 gives -5.
    const int exponent = std::stoi(s.substr(e + 1));
    std::string out = s[0] == '-' ? "-" : "";
    // Zero returns early because the shift by one below would turn it into 0e1, while the rounded
    // digits give 0e0.
    if (digits == "0") return out.append("0e0");
    // One more than the scientific exponent, since the digits are read as a fraction with the
    // point in front of them.
    return out.append(digits).append("e").append(std::to_string(exponent + 1));
}

TEST(DecimalDigits, RoundingToSignificantDigitsMatchesTheExactExpansion) {
    std::mt19937_64 random(20261225);
    std::vector<double> values{0.0,
                               -0.0,
                               0.49995,
                               -0.00005,
                               9.999999999999999,
                               1e15,
                               1e-15,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max()};
    for (int i = 0; i < 100000; ++i) {
        // Reusing 64 random bits as a double reaches tiny and huge magnitudes alike; patterns that
        // are infinite or not a number are dropped by the next check.
        const double any = std::bit_cast<double>(random());  // any finite double
        if (std::isfinite(any)) values.push_back(any);
        // Tool-path grid values: whole multiples of a resolution such as .00005.
        values.push_back(double(static_cast<std::int32_t>(random() % 4000000) - 2000000) / 20000);
        // Few digits, exactly or nearly: where the shortest text is short.
        values.push_back(double(random() % 100000) / 1000 * (i % 2 ? 1 : -1));
    }
    // The count moves only on a mismatch, and just the first five are reported, so a broad failure
    // does not flood the output.
    int mismatches = 0;
    for (const double v : values)
        for (int significant : {1, 6, 15, 16, 17})
            if (through_significant(v, significant) != exact_significant(v, significant) &&
                mismatches++ < 5)
                ADD_FAILURE() << v << " to " << significant << ": "
                              << through_significant(v, significant) << " instead of "
                              << exact_significant(v, significant);
}

TEST(DecimalDigits, WritesIntegersPaddedToTheirWidth) {
    // min_digits is a lower bound: 42 at width 5 is padded to 00042, while 100 at width 1 keeps
    // its three digits. The pairs around 9, 99 and 99999999 cross to a longer number, and
    // UINT64_MAX is the longest at 20 digits.
    const struct {
        std::uint64_t n;
        int min_digits;
        const char* text;
    } cases[] = {
        {0, 1, "0"},
        {0, 4, "0000"},
        {9, 1, "9"},
        {10, 1, "10"},
        {99, 1, "99"},
        {100, 1, "100"},
        {42, 5, "00042"},
        {99999999, 1, "99999999"},
        {100000000, 1, "100000000"},
        {123456789012345, 15, "123456789012345"},
        {52, 15, "000000000000052"},
        {10000000000000000000u, 1, "10000000000000000000"},
        {UINT64_MAX, 1, "18446744073709551615"},
        {UINT64_MAX, 20, "18446744073709551615"},
    };
    for (const auto& c : cases) {
        char text[24];
        // write_digits returns the end of what it wrote, which gives the string its length.
        EXPECT_EQ(std::string(text, write_digits(text, c.n, c.min_digits)), c.text) << c.n;
    }
}

}  // namespace
}  // namespace pinaxel

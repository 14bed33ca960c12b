#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {
namespace {

struct written {
    double value;
    const char* text;
};

const double pi = 4.0 * std::atan(1.0);

TEST(DisplayNumber, WritesFifteenDecimalsWithoutLeadingZero) {
    const written cases[] = {
        {1, "1."},
        {0.25, ".25"},
        {0, "."},
        {-0.0, "."},
        {2, "2."},
        {-0.5, "-.5"},
        {-12.75, "-12.75"},
        {pi / 20, ".15707963267949"},
        {double(0.3f) / 10, ".030000001192093"},
        {(20 + double(1.6f)) / 10, "2.160000002384186"},
        {0.1, ".1"},
        {1e-15, ".000000000000001"},
        {4e-16, "."},                 // below half a unit of the 15th decimal
        {5e-16, ".000000000000001"},  // 5e-16 is a little above the exact tie
        {-1e-17, "-."},               // the minus stays, the digits round away
        {0.0000000000000005, ".000000000000001"},
        {123456789.125, "123456789.125"},
        {1e20, "100000000000000000000."},
    };
    for (const written& c : cases) EXPECT_EQ(format_display(c.value), c.text) << c.value;
}

TEST(DisplayNumber, ExactTiesRoundToEven) {
    // 2^-16 = .0000152587890625 and 3 * 2^-16 = .0000457763671875 are exact doubles with
    // a 5 in the 16th decimal: the 15th decimal goes to the even digit.
    EXPECT_EQ(format_display(std::ldexp(1.0, -16)), ".000015258789062");
    EXPECT_EQ(format_display(std::ldexp(3.0, -16)), ".000045776367188");
    // 1 + 2^-48 = 1.00000000000000355...: above the tie, rounds up.
    EXPECT_EQ(format_display(1.0 + std::ldexp(1.0, -48)), "1.000000000000004");
}

TEST(DisplayNumber, DisplayedValueIsTheTextReadBack) {
    EXPECT_EQ(displayed_value(pi / 20), 0.15707963267949);
    EXPECT_EQ(displayed_value(double(0.3f) / 10), 0.030000001192093);
    EXPECT_EQ(displayed_value(-2.5), -2.5);
    EXPECT_EQ(displayed_value(1e-17), 0.0);
}

TEST(DxfNumber, WritesALeadingZeroAndDropsTheMinusOfZero) {
    const written cases[] = {
        {2, "2."},
        {0, "0."},
        {-0.0, "0."},
        {-1e-17, "0."},
        {0.25, "0.25"},
        {-0.5, "-0.5"},
        {-81, "-81."},
        {pi / 20, "0.15707963267949"},
        {1e-20, "0."},
        {1e20, "100000000000000000000."},
        {-1.5e-15, "-0.000000000000001"},  // the double 1.5e-15 lies a little below the tie
        {2.9630650217854133, "2.963065021785413"},
    };
    for (const written& c : cases) EXPECT_EQ(format_dxf(c.value), c.text) << c.value;
}

// The DXF text made from the exact expansion with fifteen decimals: "-0.500000000000000"
// loses its trailing zeros but not the point, and a minus before nothing but zeros.
std::string dxf_from_exact_expansion(double v) {
    char text[400];
    const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 15);
    std::string s(text, r.ptr);
    while (s.back() == '0') s.pop_back();
    return s == "-0." ? "0." : s;
}

TEST(DxfNumber, MatchesTheExactExpansionForAnyDouble) {
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<double> values{18446.744073709551,
                               18446.744073709553,
                               18446.7440737095,
                               std::ldexp(1.0, -67),
                               std::ldexp(1.0, -68),
                               std::ldexp(1.0, 52),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               5e-16,
                               -5e-16,
                               1.5e-15};
    for (int i = 0; i < 100000; ++i) {
        const double any = std::bit_cast<double>(random());  // any finite double
        if (std::isfinite(any)) values.push_back(any);
        // Drawing coordinates, as a vertex of a gear up to 120 inches across gives them.
        values.push_back(60 * unit(random) * std::cos(unit(random) * 4));
        // Odd multiples of 2^-16 are exact ties at the 15th decimal; of 2^-17 quarters.
        values.push_back(std::ldexp(double(random() % (1 << 22)) * 2 + 1, -16) * (i % 2 ? 1 : -1));
        values.push_back(std::ldexp(double(random() % (1 << 22)) * 2 + 1, -17));
        // Near the ends of the integer rounding: about 2^-67 and 18446.74 (q near 2^64).
        values.push_back(std::ldexp(1 + unit(random), -67 + static_cast<int>(random() % 3)));
        values.push_back(18446.744073709551 + unit(random) * 1e-9);
    }
    int mismatches = 0;
    for (const double v : values)
        if (format_dxf(v) != dxf_from_exact_expansion(v) && mismatches++ < 5)
            ADD_FAILURE() << v << ": " << format_dxf(v) << " instead of "
                          << dxf_from_exact_expansion(v);
}

TEST(GeneralNumber, WritesFifteenSignificantDigitsPlainWhereTheyFit) {
    const written cases[] = {
        {2, "2"},
        {0, "0"},
        {-0.0, "0"},
        {0.49995, ".49995"},
        {-0.00005, "-.00005"},
        {20, "20"},
        {14.5, "14.5"},
        {0.05, ".05"},
        {0.0001, ".0001"},
        {-1.25, "-1.25"},
        {100, "100"},
        {1, "1"},
        {0.005, ".005"},
        {pi, "3.14159265358979"},
        {0.1 + 0.2, ".3"},
        {2.0 / 3, ".666666666666667"},
        // Boundary of the plain form: at most 15 digit positions.
        {999999999999999, "999999999999999"},
        {1e14, "100000000000000"},
        {123456789012345.6, "123456789012346"},
        {1e15, "1D+15"},
        {1234567890123456, "1.23456789012346D+15"},
        {1e-15, ".000000000000001"},
        {1.5e-15, "1.5D-15"},
        {1.5e-16, "1.5D-16"},
        {-2.5e-300, "-2.5D-300"},
        {1e100, "1D+100"},
        {1e-5, ".00001"},
        {9.99999999999999e-16, "9.99999999999999D-16"},
        {9.999999999999999e14, "1D+15"},  // rounds up into the exponent form
        {std::numeric_limits<double>::max(), "1.79769313486232D+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247D-324"},
    };
    for (const written& c : cases) EXPECT_EQ(format_general(c.value), c.text) << c.value;
}

TEST(GeneralNumber, ToolPathCoordinateOnTheResolutionGrid) {
    // The tool-path resolution .00005: its scale reads back as 20000, and a coordinate of
    // 9999 grid steps is written as .49995.
    const double scale = checked::power_of_ten(checked::decimal_exponent(.00005));
    EXPECT_EQ(format_general(9999 / scale), ".49995");
    EXPECT_EQ(format_general(-1 / scale), "-.00005");
    EXPECT_EQ(format_general(40000 / scale), "2");
}

TEST(NumberWriters, RaiseOverflowForValuesThatAreNotFinite) {
    const double bad[] = {std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (double v : bad) {
        for (auto writer : {format_display, format_dxf, format_general}) {
            try {
                writer(v);
                ADD_FAILURE() << v << " was written";
            } catch (const run_time_error& e) {
                EXPECT_EQ(e.number(), error::overflow);
            }
        }
    }
}

}  // namespace
}  // namespace pinaxel

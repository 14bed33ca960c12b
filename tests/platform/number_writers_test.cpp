#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
        {4e-16, "."},                      // below half a unit of the 15th decimal
        {5e-16, ".000000000000001"},       // 5e-16 is a little above the exact tie
        {-1e-17, "-."},                    // the minus stays, the digits round away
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

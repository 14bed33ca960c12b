/*
 * Checks the guarded arithmetic from three sides: the error number each bad input raises, the
 * rounding of doubles to integers, and the turning of a decimal increment into an exponent and
 * back into a scale. Failing calls run inside error_number_of, so a call that raises nothing shows
 * up as 0.
 */
#include "platform/checked_math.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "error_number.h"
#include "platform/run_time_error.h"

namespace pinaxel {
namespace {

using testing::error_number_of;

TEST(CheckedMath, RaisesTheNumberedErrors) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(error_number_of([] { checked::div(1, 0); }), 11);
    EXPECT_EQ(error_number_of([] { checked::div(0, 0); }), 11);
    // The divisor is not zero here; the quotient, about 1e616, is past the largest double.
    EXPECT_EQ(error_number_of([] { checked::div(1e308, 1e-308); }), 6);
    EXPECT_EQ(error_number_of([] { checked::sqrt(-1e-300); }), 5);
    EXPECT_EQ(error_number_of([] { checked::log(0); }), 5);
    EXPECT_EQ(error_number_of([] { checked::log(-2); }), 5);
    EXPECT_EQ(error_number_of([&] { checked::finite(inf); }), 6);
    EXPECT_EQ(error_number_of([] { checked::finite(std::nan("")); }), 6);
    // Rounds to 32768, one above the 16-bit maximum.
    EXPECT_EQ(error_number_of([] { checked::to_int16(32767.6); }), 6);
    EXPECT_EQ(error_number_of([] { checked::to_int32(2147483648.0); }), 6);
    EXPECT_EQ(error_number_of([] { checked::to_int32(std::nan("")); }), 6);
    EXPECT_EQ(error_number_of([] { checked::decimal_exponent(0); }), 11);
    EXPECT_EQ(error_number_of([] { checked::decimal_exponent(-0.1); }), 5);
    EXPECT_EQ(checked::sqrt(0.0), 0.0);
}

TEST(CheckedMath, RoundsHalvesToEven) {
    const std::pair<double, std::int32_t> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {1126.5, 1126}};
    for (auto [v, expected] : cases) {
        EXPECT_EQ(checked::to_int32(v), expected) << v;
        EXPECT_EQ(checked::nearest(v), expected) << v;
    }
    // The range holds for the rounded value: -32768.4 becomes -32768, which still fits.
    EXPECT_EQ(checked::to_int16(-32768.4), -32768);
}

TEST(CheckedMath, DecimalExponentIsExactForDecimalIncrements) {
    // In plain double arithmetic log(1/.001)/log(10) is 2.9999999999999996.
    EXPECT_EQ(checked::decimal_exponent(.001), 3.0);
    EXPECT_EQ(checked::decimal_exponent(.0001), 4.0);
    EXPECT_EQ(checked::decimal_exponent(.01), 2.0);
    EXPECT_EQ(checked::power_of_ten(-checked::decimal_exponent(.0001)), 1e-4);
    // This exponent is not whole: 1/.00005 is 20000, so .49995 * s lands near 9999.
    const double s = checked::power_of_ten(checked::decimal_exponent(.00005));
    // Written with 15 significant digits this must read .49995, not .499950000000001.
    EXPECT_NEAR(std::nearbyint(0.49995 * s) / s, 0.49995, 2e-16);
}

}  // namespace
}  // namespace pinaxel

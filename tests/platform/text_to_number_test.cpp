/*
 * Checks the conversion of text to double. Where a text holds no number, text_to_number gives 0
 * and read_number gives an empty optional, so the tests use the second to tell "no number" from a
 * real zero. Values are compared exactly, since rounding to the nearest double is part of what is
 * checked, and overflow is expected as a run-time error while underflow is not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {
namespace {

struct reading {
    const char* text;
    double value;
};

TEST(TextToNumber, ReadsTheNumberAtTheStartIgnoringBlanks) {
    // Blanks are dropped even inside a number, so "1 2" is 12 and "1e0 2" has the exponent 02,
    // giving 100. Reading stops at the first character that does not fit: "&HFFZ" is 255, and
    // "&O8" has no octal digit and gives 0. An exponent without digits is ignored, so "1e+" is 1.
    const reading cases[] = {
        {"1 2", 12},
        {"20 Stub", 20},
        {"", 0},
        {"abc", 0},
        {"&H1F", 31},
        {"&h1f", 31},
        {"&O17", 15},
        {"& H 1 F", 31},
        {"&HFFZ", 255},
        {"&O8", 0},
        {"&", 0},
        {"-.5e1", -5},
        {"1d2", 100},
        {"1D-2", 0.01},
        {"1E+2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"1ex", 1},
        {"+3", 3},
        {"\t1\r\n", 1},
        {"  - 2 . 5", -2.5},
        {"14.5", 14.5},
        {".0001", 0.0001},
        {"2.", 2},
        {"-", 0},
        {".", 0},
        {"1.2.3", 1.2},
        {"1,5", 1},
        {"00012.50", 12.5},
        {"-0", 0},
        {"5-3", 5},
        {"1e0 2", 1e2},
        {"0.30000001192092896", 0.30000001192092896},
        {"2.160000002384186", 2.160000002384186},
    };
    for (const reading& c : cases) {
        EXPECT_EQ(text_to_number(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, TellsNoNumberFromZero) {
    EXPECT_FALSE(read_number("").has_value());
    EXPECT_FALSE(read_number("abc").has_value());
    EXPECT_FALSE(read_number("-.").has_value());
    EXPECT_FALSE(read_number("&H").has_value());
    // The leading 0 is already a number and the x merely ends it, whereas "&H" above has no digit
    // at all.
    EXPECT_EQ(read_number("0x"), 0.0);
    EXPECT_EQ(read_number(".0"), 0.0);
}

TEST(TextToNumber, RoundsLongTextsToTheNearestDouble) {
    // 0.1 followed by 800 zeros and a 1: just above 0.1, still nearest to the double 0.1;
    // the same with a 6 at the 17th digit decides the rounding beyond the kept digits.
    EXPECT_EQ(text_to_number("0.1" + std::string(800, '0') + "1"), 0.1);
    // Halfway between 1 and the next double, plus a tiny bit far beyond 780 digits: rounds up.
    const std::string half_up =
        "1.00000000000000011102230246251565404236316680908203125" + std::string(800, '0') + "1";
    // The long fraction is exactly 2^-53, half the step from 1 to the next double. Only the last
    // digit, after 800 zeros, lifts the value over the tie, so dropping it unseen would give 1.
    EXPECT_EQ(text_to_number(half_up), std::nextafter(1.0, 2.0));
    const std::string half_exact = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(text_to_number(half_exact), 1.0);  // exact tie goes to the even double
    // Leading zeros must not use up the digits that are kept; in the next case the trailing zeros
    // must still count towards the size.
    EXPECT_EQ(text_to_number(std::string(400, '0') + "7"), 7);
    EXPECT_EQ(text_to_number("1" + std::string(300, '0')), 1e300);
}

TEST(TextToNumber, OverflowRaisesErrorSix) {
    // The largest double is about 1.7977e308, so 1.8e308 is just over it. The last exponent does
    // not fit in 32 bits and must not wrap round to a small one.
    for (const char* text : {"1e400", "-1e400", "1.8e308", "1e99999999999999"}) {
        try {
            text_to_number(text);
            ADD_FAILURE() << text << " did not raise";
        } catch (const run_time_error& e) {
            EXPECT_EQ(e.number(), error::overflow) << text;
        }
    }
    EXPECT_EQ(text_to_number("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(TextToNumber, UnderflowReadsAsNearestDoubleOrZero) {
    EXPECT_EQ(text_to_number("4.9e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(text_to_number("1e-310"), 1e-310);
    // The smallest double is about 4.94e-324. 2e-324 is less than half of that and goes to 0,
    // while 4.9e-324 is nearer to the smallest double.
    EXPECT_EQ(text_to_number("2e-324"), 0.0);
    EXPECT_EQ(text_to_number("1e-400"), 0.0);
    EXPECT_EQ(text_to_number("1e-99999999999"), 0.0);
}

}  // namespace
}  // namespace pinaxel

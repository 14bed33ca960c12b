/*
 * Pins the text form of a wire size and distance pair in both directions: numbers to text, then
 * text back to numbers. The first tests compare exact strings and values, including ties and
 * malformed lines. The last sends random pairs through writer and reader together, so it holds
 * only while both agree on the layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "design/wire_line.h"

namespace pinaxel {
namespace {

TEST(WireLine, WritesSizeTwoBlanksAndDistanceInFourDecimals) {
    EXPECT_EQ(wire_line(0.0625, 1.23456), ".0625  1.2346");
    EXPECT_EQ(wire_line(1.5, 0), "1.5000  .0000");
    EXPECT_EQ(wire_line(-0.5, 12), "-.5000  12.0000");
}

TEST(WireLine, RoundsFourDecimalsOnTheExactValue) {
    struct written {
        double value;
        const char* text;
    };
    // A value below zero keeps its minus even when its digits round to zero, but negative zero
    // gets none.
    const written cases[] = {
        {0.03125, ".0312"},  // exact tie, even digit kept
        {0.09375, ".0938"},  // exact tie, odd digit rounded up
        // Decimal texts that look like ties are not: the double decides.
        {0.00015, ".0001"},   // 0.000149999999999999986...
        {2.00045, "2.0004"},  // 2.000449999999999839...
        {1.00005, "1.0001"},  // 1.000050000000000105...
        {0.12345, ".1235"},   // 0.123450000000000004...
        {0.99996, "1.0000"},
        {-0.00001, "-.0000"},
        {-0.0, ".0000"},
        {123.4, "123.4000"},
    };
    for (const written& c : cases) EXPECT_EQ(format_wire(c.value), c.text) << c.value;
}

TEST(WireLine, ReadsSizeAndDistanceBack) {
    struct reading {
        const char* line;
        double size;
        double distance;
    };
    // A missing part reads as 0: without a blank the whole line is the size, and a leading blank
    // leaves the size empty.
    const reading cases[] = {
        {"-.5000  12.0000", -0.5, 12},
        {".0625  1.2346", 0.0625, 1.2346},
        {"abc", 0, 0},
        {"", 0, 0},
        {"1.5000", 1.5, 0},
        {" 2.0000", 0, 2},
    };
    for (const reading& c : cases) {
        EXPECT_EQ(wiresize(c.line), c.size) << c.line;
        EXPECT_EQ(wiredist(c.line), c.distance) << c.line;
    }
}

TEST(WireLine, LinesReadBackWithinHalfAUnitOfTheFourthDecimal) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> size(0.0, 0.5);
    std::uniform_real_distribution<double> distance(-2.0, 40.0);
    for (int i = 0; i < 5000; ++i) {
        const double s = size(random);
        const double d = distance(random);
        const std::string line = wire_line(s, d);
        ASSERT_EQ(line.find(','), std::string::npos);
        // Rounding may cost half of 0.0001; the tiny extra term absorbs double error, and is
        // larger for distances because they reach 40.
        ASSERT_LE(std::fabs(wiresize(line) - s), 0.00005 + 1e-15) << line;
        ASSERT_LE(std::fabs(wiredist(line) - d), 0.00005 + 1e-14) << line;
    }
}

}  // namespace
}  // namespace pinaxel

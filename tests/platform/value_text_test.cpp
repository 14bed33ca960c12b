/*
 * Pins the exact text written for integers, strings and doubles, and what the lenient readers make
 * of a line. Tables of literals fix each direction on its own, then the last test feeds the
 * writers' output to the readers. The tests share no state.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/value_text.h"

namespace pinaxel {
namespace {

TEST(ValueText, WritesIntegersStringsAndDoubles) {
    EXPECT_EQ(integer_text(-1), "-1");
    EXPECT_EQ(integer_text(0), "0");
    EXPECT_EQ(integer_text(12), "12");
    // 2147483648 does not fit a 32-bit int, so the smallest int is reached by subtraction.
    EXPECT_EQ(integer_text(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(string_text(".0001"), "\".0001\"");
    EXPECT_EQ(string_text(""), "\"\"");

    struct written {
        double value;
        const char* text;
    };
    // At most 15 significant digits appear, so 1.0000000000000002 becomes 1, and a fraction has no
    // zero before its point.
    const written doubles[] = {
        {20, "20"},
        {14.5, "14.5"},
        {.05, ".05"},
        {.0001, ".0001"},
        {-1.25, "-1.25"},
        {100, "100"},
        {1e15, "1D+15"},
        {1.5e-16, "1.5D-16"},
        {1, "1"},
        {0.005, ".005"},
        {0, "0"},
        {1.0000000000000002, "1"},
        {double(0.3f), ".300000011920929"},
        {-7.5e22, "-7.5D+22"},
    };
    for (const written& c : doubles) EXPECT_EQ(double_text(c.value), c.text) << c.value;
}

TEST(ValueText, ReadsNumbersLeniently) {
    struct reading {
        const char* line;
        std::optional<double> value;
    };
    // A comma ends the number, so 3,4 gives 3; with nothing before the comma the result is empty,
    // not 0.
    const reading cases[] = {
        {"  .5,", 0.5},        {"1.5E-3", 0.0015},
        {"2D+2", 200},         {"1D+15", 1e15},
        {"1.5D-16", 1.5e-16},  {"-1", -1},
        {"12 ", 12},           {"3,4", 3},
        {"", std::nullopt},    {"abc", std::nullopt},
        {" ,5", std::nullopt},
    };
    for (const reading& c : cases) EXPECT_EQ(read_number_value(c.line), c.value) << c.line;
}

TEST(ValueText, ReadsQuotedAndBareStrings) {
    struct reading {
        const char* line;
        const char* value;
    };
    // Quotes keep commas and trailing blanks, even when the closing quote is absent; bare text is
    // trimmed and ends at a comma.
    const reading cases[] = {
        {"\".0001\"", ".0001"},
        {"  \"a, b \" tail", "a, b "},
        {"\"open", "open"},
        {"\"\"", ""},
        {"  bare text  ", "bare text"},
        {" x , y", "x"},
        {"", ""},
        {"1.5", "1.5"},
    };
    for (const reading& c : cases) EXPECT_EQ(read_string_value(c.line), c.value) << c.line;
}

TEST(ValueText, WrittenValuesReadBack) {
    // Doubles of every magnitude are read back in the round-trip test; here the texts that
    // need the lenient reader: D exponents and a bare point.
    EXPECT_EQ(read_number_value(double_text(1e15)), 1e15);
    EXPECT_EQ(read_number_value(double_text(-1.5e-16)), -1.5e-16);
    EXPECT_EQ(read_number_value(double_text(0.005)), 0.005);
    // Without the written quotes the reader would stop at the comma and return only a.
    EXPECT_EQ(read_string_value(string_text("a,b")), "a,b");
}

}  // namespace
}  // namespace pinaxel

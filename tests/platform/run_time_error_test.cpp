/*
 * Compares the text built for an error number, and the number and text carried by a caught
 * exception, with literal expected strings, including numbers that have no description of their
 * own.
 */
#include "platform/run_time_error.h"

#include <gtest/gtest.h>

namespace pinaxel {
namespace {

TEST(RunTimeError, MessageHasLeadingBlankDescriptionAndProcedure) {
    struct Case {
        int number;
        std::string_view procedure;
        std::string expected;
    };
    // The first character is the sign's place: 11 starts with a blank, -3 with its minus and no
    // blank. An empty procedure leaves out the " in " part.
    const Case cases[] = {
        {11, "", " 11 Division by zero"},
        {6, "flank", " 6 Overflow in flank"},
        {7, "ucut", " 7 Out of memory in ucut"},
        {61, "", " 61 Disk full"},
        {430, "", " 430 No currently active control"},
        {1234, "", " 1234 Unprintable error"},
        {-3, "", "-3 Unprintable error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_message(c.number, c.procedure), c.expected) << c.number;
    }
}

TEST(RunTimeError, CarriesItsNumber) {
    try {
        throw run_time_error(error::disk_full);
    } catch (const run_time_error& e) {
        EXPECT_EQ(e.number(), 61);
        EXPECT_STREQ(e.what(), " 61 Disk full");
    }
}

}  // namespace
}  // namespace pinaxel

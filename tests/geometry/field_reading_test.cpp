// Whether a field's text is a number a command can use: what reads wholly as a number,
// what does not, and the values no gear can have.

#include "geometry/field_reading.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pinaxel {
namespace {

TEST(FieldReading, NamesTheTextItCannotUse) {
    struct case_ {
        gear_field field;
        std::string text;
        double value;
        std::string problem;
    };
    const case_ cases[] = {
        {gear_field::diametral_pitch, "10", 10, ""},
        {gear_field::diametral_pitch, "1 0", 10, ""},  // blanks are ignored where they stand
        {gear_field::diametral_pitch, "&H10", 16, ""},
        {gear_field::diametral_pitch, "", 0, ""},  // an empty box is its 0
        {gear_field::diametral_pitch, "  ", 0, ""},
        {gear_field::diametral_pitch, "0", 0, ""},  // left to the command's own answer
        {gear_field::diametral_pitch, ".", 0, ""},  // the display text of 0
        {gear_field::tooth_count, "20.5", 20.5, ""},
        {gear_field::root_diameter, "1.75D0", 1.75, ""},
        {gear_field::diametral_pitch, "ten", 0, "'ten' is not a number"},
        {gear_field::diametral_pitch, "2,5", 0, "'2,5' is not a number"},
        {gear_field::diametral_pitch, "10x", 0, "'10x' is not a number"},
        {gear_field::diametral_pitch, "1e", 0, "'1e' is not a number"},
        {gear_field::diametral_pitch, "-", 0, "'-' is not a number"},
        {gear_field::diametral_pitch, "1e999", 0, "'1e999' is too large a number"},
        {gear_field::diametral_pitch, "-10", -10, "-10 must be above 0"},
        {gear_field::fillet_radius, "-.01", -.01, "-.01 must be above 0"},
        // A module in the pitch box stands for P = 25.4 / module.
        {gear_field::diametral_pitch, "m 2.54", 10, ""},
        {gear_field::diametral_pitch, " M2.5", 10.16, ""},
        {gear_field::diametral_pitch, "m", 0, ""},  // no module yet: the pitch is missing
        {gear_field::diametral_pitch, "m 2,5", 0, "module '2,5' is not a number"},
        {gear_field::diametral_pitch, "m -2.54", -10, "module -2.54 must be above 0"},
        {gear_field::diametral_pitch, "m 1e-320", 0, "module '1e-320' is too small"},
        {gear_field::diametral_pitch, "2.5m", 0, "'2.5m' is not a number"},
        {gear_field::tooth_count, "m 2", 0, "'m 2' is not a number"},  // pitch only
        {gear_field::pressure_angle, "20 Stub", 20, ""},
        {gear_field::pressure_angle, "14.5", 14.5, ""},
        {gear_field::pressure_angle, "22.5", 22.5, ""},
        {gear_field::pressure_angle, "20 stub", 0, "'20 stub' is not a number"},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(std::string(field_name(c.field)) + " '" + c.text + "'");
        const field_reading r = read_field(c.field, c.text);
        EXPECT_EQ(r.problem, c.problem);
        if (c.problem.empty() || c.problem.ends_with("above 0")) {
            EXPECT_EQ(r.value, c.value);
        }
    }
}

TEST(FieldReading, MessagesNameTheGearAndTheField) {
    EXPECT_EQ(field_problem(0, gear_field::diametral_pitch, "ten"),
              "Gear 1: diametral pitch 'ten' is not a number");
    EXPECT_EQ(field_problem(2, gear_field::nctt, "-1"), "Gear 3: NCTT -1 must be above 0");
    EXPECT_EQ(field_problem(1, gear_field::tooth_count, "20"), "");
    EXPECT_EQ(field_problem(1, gear_field::root_diameter, "-.05", field_check::number), "");
    // An overburn below 0 is an electrode larger than the cavity; the expansion divides.
    EXPECT_EQ(allowance_problem(allowance::electrode_overburn, "-.01"), "");
    EXPECT_EQ(allowance_problem(allowance::cavity_expansion, "-1"),
              "cavity expansion -1 must be above 0");
    EXPECT_EQ(allowance_problem(allowance::electrode_overburn, ".01 in"),
              "electrode overburn '.01 in' is not a number");
}

TEST(FieldReading, TheFirstFieldThatCannotBeUsedIsNamed) {
    std::map<gear_field, std::string> texts{{gear_field::tooth_count, "20"},
                                            {gear_field::diametral_pitch, "ten"}};
    const auto text_of = [&](gear_field f) { return texts[f]; };
    EXPECT_EQ(first_field_problem(0, calculate_values_fields, text_of),
              "Gear 1: diametral pitch 'ten' is not a number");
    EXPECT_EQ(first_field_problem(0, generation_fields, text_of), "");  // no pitch needed
    EXPECT_FALSE(holds_no_values(text_of));
    texts = {{gear_field::tooth_count, " "}};
    EXPECT_TRUE(holds_no_values(text_of));
}

}  // namespace
}  // namespace pinaxel

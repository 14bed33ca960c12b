/*
 * Drives generate_gear with inputs that must end without a completed result, and with one gear
 * that completes. The first test walks a table of spoiled inputs: a row alters a copy of the
 * standard gear or gives another increment text, and the outcome and collected messages are
 * compared with the row. Where generation is refused early, the record and the tooth form must
 * also be as they were. The second test checks what a completed run leaves in the record and the
 * context. Each run has its own record, form, context and interaction, so no case depends on
 * another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"

namespace pinaxel {
namespace {

using testing::scripted_interaction;
using testing::standard_gear;

struct bad_input_case {
    const char* name;
    std::function<void(gear_record&)> change;
    // Passed on as text, so reading the number is tested too: "1e400" is beyond the range of a
    // double and must give the overflow message.
    const char* increment;
    // The whole list in order; an empty list means the input is refused without a word.
    std::vector<std::string> messages;
    bool reaches_generation;  // increment exponent stored, table touched
};

TEST(GenerateGear, BadInputEndsWithItsMessageAndAnOrderlyState) {
    const std::string fillet_message =
        "fillet radius too large for root diameter,\r\n  pressure angle and N.C.T.T. specified";
    const std::vector<bad_input_case> cases = {
        {"no teeth",
         [](gear_record& g) { g.tooth_count = 0; },
         ".0001",
         {"Must generate at least 3 teeth"},
         false},
        {"two teeth",
         [](gear_record& g) { g.tooth_count = 2; },
         ".0001",
         {"Must generate at least 3 teeth"},
         false},
        {"no pitch diameter", [](gear_record& g) { g.pitch_diameter = 0; }, ".0001", {}, false},
        {"no outside diameter", [](gear_record& g) { g.outside_diameter = 0; }, ".0001", {}, false},
        {"negative root", [](gear_record& g) { g.root_diameter = -1.75; }, ".0001", {}, false},
        {"no thickness", [](gear_record& g) { g.nctt = 0; }, ".0001", {}, false},
        {"no pressure angle", [](gear_record& g) { g.pressure_angle = 0; }, ".0001", {}, false},
        {"increment 0",
         [](gear_record&) {},
         "0",
         {"Generation increment must be a positive number"},
         false},
        {"negative increment",
         [](gear_record&) {},
         "-.001",
         {"Generation increment must be a positive number"},
         false},
        {"increment text",
         [](gear_record&) {},
         "fine",
         {"Generation increment must be a positive number"},
         false},
        {"empty increment",
         [](gear_record&) {},
         "",
         {"Generation increment must be a positive number"},
         false},
        {"overflowing increment", [](gear_record&) {}, "1e400", {" 6 Overflow"}, false},
        {"fillet above maximum",
         [](gear_record& g) { g.fillet_radius = 0.05; },
         ".0001",
         {fillet_message},
         true},
        {"table beyond memory",
         [](gear_record&) {},
         ".00000001",
         {" 7 Out of memory in flank"},
         true},
        {"huge outside diameter",
         [](gear_record& g) { g.outside_diameter = 1e300; },
         ".0001",
         {" 6 Overflow in flank"},
         true},
        {"pressure angle 90",
         [](gear_record& g) { g.pressure_angle = 90; },
         ".0001",
         {fillet_message},
         true},
        // The flank's step collapses to nothing and leaves the sweep a rack step of about
        // 1e-12 inch: the sweep would rescan the table for ever.
        {"pressure angle 1",
         [](gear_record& g) { g.pressure_angle = 1; },
         ".0001",
         {" 6 Overflow in ucut"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gear_record record = standard_gear();
        // A marker: ".0001" would store 4, so a 2 found afterwards shows that the exponent was not
        // written.
        record.increment_exponent = 2;
        c.change(record);
        // Taken after the change, so the comparison below is with the spoiled record, not with the
        // standard gear.
        const gear_record before = record;
        tooth_form form;
        form.rows.assign(5, {1, 1});  // a previous table
        generation_context ctx;
        scripted_interaction io;
        const ucut_result result = generate_gear(record, form, c.increment, ctx, io);
        EXPECT_FALSE(result.completed);
        EXPECT_EQ(io.messages, c.messages);
        EXPECT_TRUE(io.questions.empty());
        // Rows that get as far as generation may leave a changed record and table, so only their
        // result and messages are checked.
        if (!c.reaches_generation) {
            EXPECT_EQ(record.increment_exponent, 2);
            EXPECT_EQ(form.rows.size(), 5u);
            EXPECT_EQ(record.form_base_height, before.form_base_height);
        }
    }
}

TEST(GenerateGear, CopiesTheSevenValuesAndStoresTheExponent) {
    // Half a tooth makes a rounded or truncated count show up in the context.
    gear_record record = testing::preset_gear(20.5, 10, "20");
    tooth_form form;
    generation_context ctx;
    scripted_interaction io;
    EXPECT_TRUE(generate_gear(record, form, ".001", ctx, io).completed);
    EXPECT_TRUE(io.messages.empty());
    EXPECT_EQ(record.increment_exponent, 3);  // exactly, not 2.9999999999999996
    EXPECT_EQ(ctx.increment_exponent, 3);
    EXPECT_EQ(ctx.tooth_count, 20.5);
    EXPECT_EQ(ctx.pitch_diameter, record.pitch_diameter);
    EXPECT_EQ(ctx.fillet_radius, record.fillet_radius);
    EXPECT_EQ(ctx.nctt, record.nctt);
}

}  // namespace
}  // namespace pinaxel

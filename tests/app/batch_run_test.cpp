#include "app/batch_run.h"

#include <sstream>

#include <gtest/gtest.h>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "geometry/scripted_interaction.h"

namespace pinaxel {
namespace {

batch_request standard_request() {
    batch_request q;
    q.tooth_count = "20";
    q.diametral_pitch = "10";
    q.pressure_angle = "20";
    q.calculate_values = true;
    return q;
}

// The document round-trips every double bit for bit: the parsed table equals a direct
// generation of the same gear.
TEST(BatchRun, DocumentHoldsTheGeneratedGearExactly) {
    batch_request q = standard_request();
    q.wire_list = true;
    std::ostringstream messages;
    const batch_outcome out = run_batch(q, messages);
    ASSERT_TRUE(out.completed) << messages.str();
    EXPECT_EQ(messages.str(), "");

    const auto parsed = nlohmann::ordered_json::parse(out.document.dump());
    EXPECT_EQ(parsed.begin().key(), "gear");
    EXPECT_EQ(parsed["gear"]["nctt"].get<double>(), .15707963267949);
    EXPECT_EQ(parsed["gear"]["fillet_radius"].get<double>(), .030000001192093);

    gear_record record = testing::standard_gear();
    tooth_form form;
    generation_context ctx;
    testing::scripted_interaction io;
    ASSERT_TRUE(generate_gear(record, form, ".0001", ctx, io).completed);

    const auto& rows = parsed["tooth_form"];
    ASSERT_EQ(rows.size(), form.rows.size());
    for (std::size_t k = 0; k < form.rows.size(); ++k) {
        ASSERT_EQ(rows[k][0].get<double>(), form.rows[k].x) << k;
        ASSERT_EQ(rows[k][1].get<double>(), form.rows[k].y) << k;
    }
    EXPECT_EQ(parsed["gear"]["tip_half_angle"].get<double>(), record.tip_half_angle);

    const auto& lines = parsed["wire_list"];
    ASSERT_GT(lines.size(), 100u);
    // The first wire recorded (.150734 at 1.004496) is never listed; the list starts with
    // the second, one increment further out.
    EXPECT_EQ(lines.front().get<std::string>(), ".1508  1.0046");
    EXPECT_EQ(lines.back().get<std::string>(), ".3519  1.2009");
}

TEST(BatchRun, StoppedComputationsReportTheirMessages) {
    // One field of the standard gear typed differently: a plain or an optional field.
    struct Case {
        const char* name;
        std::string batch_request::*field;
        std::optional<std::string> batch_request::*optional_field;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"pitch zero", &batch_request::diametral_pitch, nullptr, "0", " 11 Division by zero\n"},
        {"two teeth", &batch_request::tooth_count, nullptr, "2",
         "Must generate at least 3 teeth\n"},
        {"overflowing text", &batch_request::tooth_count, nullptr, "1e400", " 6 Overflow\n"},
        {"bad increment", &batch_request::increment, nullptr, "abc",
         "Generation increment must be a positive number\n"},
        {"fillet too large", nullptr, &batch_request::fillet_radius, ".05",
         "fillet radius too large for root diameter,\r\n"
         "  pressure angle and N.C.T.T. specified\n"},
        {"sharp tooth declined", nullptr, &batch_request::outside_diameter, "2.6",
         "Tooth form is sharp.  O.D. will\r\n   be truncated.  Continue? No\n"},
    };
    for (const Case& c : cases) {
        batch_request q = standard_request();
        if (c.field) {
            q.*c.field = c.text;
        } else {
            q.*c.optional_field = c.text;
        }
        std::ostringstream messages;
        const batch_outcome out = run_batch(q, messages);
        EXPECT_FALSE(out.completed) << c.name;
        EXPECT_EQ(messages.str(), c.message) << c.name;
        EXPECT_FALSE(out.document["generated"].get<bool>()) << c.name;
        EXPECT_FALSE(out.document.contains("tooth_form")) << c.name;
    }
}

// Generate Gear ends without a message of its own when a value it needs is not above 0; the
// batch tool names them all in one line (and adds nothing where a message already said why,
// see the table above).
TEST(BatchRun, SilentEndsNameTheValuesNotAboveZero) {
    struct Case {
        const char* pressure_angle;
        std::optional<std::string> batch_request::*field;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"22", nullptr, "",  // no preset: Calculate values leaves both diameters at 0
         "Not generated: outside diameter 0 and root diameter 0 must be above 0 "
         "(--outside-diameter, --root-diameter)\n"},
        {"0", nullptr, "",
         "Not generated: pressure angle 0, outside diameter 0 and root diameter 0 must be "
         "above 0 (--pressure-angle, --outside-diameter, --root-diameter)\n"},
        {"20", &batch_request::pitch_diameter, "0",
         "Not generated: pitch diameter 0 must be above 0 (--pitch-diameter)\n"},
        {"20", &batch_request::nctt, "-.1", "Not generated: NCTT -.1 must be above 0 (--nctt)\n"},
    };
    for (const Case& c : cases) {
        batch_request q = standard_request();
        q.pressure_angle = c.pressure_angle;
        if (c.field) q.*c.field = c.text;
        std::ostringstream messages;
        const batch_outcome out = run_batch(q, messages);
        EXPECT_FALSE(out.completed) << c.message;
        EXPECT_EQ(messages.str(), c.message);
        EXPECT_FALSE(out.document["generated"].get<bool>()) << c.message;
    }
}

TEST(BatchRun, SharpToothAcceptedTruncatesTheOutsideDiameter) {
    batch_request q = standard_request();
    q.outside_diameter = "2.6";
    q.truncate_sharp_tooth = true;
    std::ostringstream messages;
    const batch_outcome out = run_batch(q, messages);
    ASSERT_TRUE(out.completed) << messages.str();
    const double od = out.document["gear"]["outside_diameter"].get<double>();
    EXPECT_LT(od, 2.6);
    EXPECT_EQ(out.document["gear"]["tip_half_angle"].get<double>(), 0.0);
    const auto& last = out.document["tooth_form"].back();
    EXPECT_EQ(last[0].get<double>(), 0.0);
    EXPECT_NEAR(2 * last[1].get<double>(), od, 1e-14);
}

}  // namespace
}  // namespace pinaxel

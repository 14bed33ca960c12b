/*
 * Runs typed gear requests through run_batch and checks three things that come back: the completed
 * flag, the text put in the message stream, and the JSON document. The tests start from one
 * standard gear and change a few fields, so a result can be traced to the value that was changed.
 * Successful runs are compared with a direct generation or with figures worked out by hand.
 * Stopped runs must match their message text exactly, so an extra line fails the test as surely as
 * a missing one.
 */
#include "app/batch_run.h"

#include <sstream>

#include <gtest/gtest.h>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "geometry/scripted_interaction.h"
#include "platform/number_text.h"

namespace pinaxel {
namespace {

// The increment stays unset here, so a test that does not type one runs at the request's own
// default.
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

    // Going through dump and parse tests the written text, not the values still held in memory.
    // The ordered type keeps the keys as written, which the checks on the first two keys depend
    // on.
    const auto parsed = nlohmann::ordered_json::parse(out.document.dump());
    // The format first, so a reader knows the layout before it reads on.
    EXPECT_EQ(parsed.begin().key(), "format");
    EXPECT_EQ(parsed["format"], "pinaxel-batch/1");
    EXPECT_EQ(std::next(parsed.begin()).key(), "gear");
    // Half the circular pitch: pi / 10 / 2 = .157079632679490, to fifteen decimals.
    EXPECT_EQ(parsed["gear"]["nctt"].get<double>(), .15707963267949);
    EXPECT_EQ(parsed["gear"]["fillet_radius"].get<double>(), .030000001192093);

    gear_record record = testing::standard_gear();
    tooth_form form;
    generation_context ctx;
    testing::scripted_interaction io;
    // The batch request left its increment at the default, so this literal has to equal that
    // default; otherwise the row counts differ and the comparison below stops.
    ASSERT_TRUE(generate_gear(record, form, ".0001", ctx, io).completed);

    const auto& rows = parsed["tooth_form"];
    ASSERT_EQ(rows.size(), form.rows.size());
    for (std::size_t k = 0; k < form.rows.size(); ++k) {
        ASSERT_EQ(rows[k][0].get<double>(), form.rows[k].x) << k;
        ASSERT_EQ(rows[k][1].get<double>(), form.rows[k].y) << k;
    }
    EXPECT_EQ(parsed["gear"]["tip_half_angle"].get<double>(), record.tip_half_angle);

    const auto& lines = parsed["wire_list"];
    // Also guards front() and back() below, which must not be called on an empty list.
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
        // Plain and optional strings need different member pointer types, hence two fields; a case
        // sets one and leaves the other null.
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
        // A null plain pointer means the optional one is set, so a new case must fill exactly one
        // of the two.
        if (c.field) {
            q.*c.field = c.text;
        } else {
            q.*c.optional_field = c.text;
        }
        std::ostringstream messages;
        const batch_outcome out = run_batch(q, messages);
        EXPECT_FALSE(out.completed) << c.name;
        EXPECT_EQ(messages.str(), c.message) << c.name;
        // A stopped run still yields a document. It says generated is false and leaves the
        // tooth_form key out altogether, rather than writing an empty list.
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
        // Null when the pressure angle alone brings the case about; text is then not used.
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
        // Replaces the 20 of the standard request in every case, so a case about another field has
        // to give 20 again.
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
    // This answers the truncation question in advance. Without it the same 2.6 diameter ends in
    // the declined case of the table above.
    q.truncate_sharp_tooth = true;
    std::ostringstream messages;
    const batch_outcome out = run_batch(q, messages);
    ASSERT_TRUE(out.completed) << messages.str();
    const double od = out.document["gear"]["outside_diameter"].get<double>();
    EXPECT_LT(od, 2.6);
    EXPECT_EQ(out.document["gear"]["tip_half_angle"].get<double>(), 0.0);
    // The tooth now ends in a point: the last row has x 0, and its y is the tip radius, so
    // doubling it gives the truncated outside diameter.
    const auto& last = out.document["tooth_form"].back();
    EXPECT_EQ(last[0].get<double>(), 0.0);
    EXPECT_NEAR(2 * last[1].get<double>(), od, 1e-14);
}

// The typed values describe Gear 1; Mold derives the cavity (Gear 2) and the electrode
// (Gear 3), each value read back from its fifteen-decimal text, and --gear picks one.
TEST(BatchRun, MoldDerivesTheChosenGearFromGearOne) {
    batch_request q = standard_request();
    // Typed rather than calculated, because the calculated radius is .030000001192093 and the
    // derived fillets would not come out as the round figures below.
    q.fillet_radius = ".03";
    q.mold = true;
    q.cavity_expansion = "1.02";
    q.electrode_overburn = ".01";
    struct expected {
        int gear;
        double pitch, outside, root, fillet;
    };
    // Gear 1 has diameters 2, 2.2 and 1.75. The cavity multiplies lengths by 1.02: 2.2 becomes
    // 2.244, 1.75 becomes 1.785 and .03 becomes .0306. The electrode then loses the overburn of
    // .01 from the outside and root diameters, giving 2.234 and 1.775, and gains half of it on the
    // fillet, .0306 + .005 = .0356. The pitch diameter stays 2.04 for both.
    for (const expected& e : {expected{2, 10 / 1.02, 2.244, 1.785, .0306},
                              expected{3, 10 / 1.02, 2.234, 1.775, .0356}}) {
        q.gear = e.gear;
        std::ostringstream messages;
        const batch_outcome out = run_batch(q, messages);
        ASSERT_TRUE(out.completed) << messages.str();
        const auto& gear = out.document["gear"];
        // 10 / 1.02 has no finite decimal form, so the expected quotient takes the same rounding
        // through text before an exact comparison.
        EXPECT_EQ(gear["diametral_pitch"].get<double>(), displayed_value(e.pitch)) << e.gear;
        EXPECT_EQ(gear["pitch_diameter"].get<double>(), 2.04) << e.gear;
        EXPECT_EQ(gear["outside_diameter"].get<double>(), e.outside) << e.gear;
        EXPECT_EQ(gear["root_diameter"].get<double>(), e.root) << e.gear;
        EXPECT_EQ(gear["fillet_radius"].get<double>(), e.fillet) << e.gear;
        EXPECT_EQ(gear["tooth_count"].get<double>(), 20) << e.gear;
    }
    // Expansion 1 and overburn 0 copy Gear 1: the same tooth form as Gear 1 itself.
    q.cavity_expansion = "1";
    q.electrode_overburn = "0";
    q.gear = 3;
    std::ostringstream quiet;
    const batch_outcome copied = run_batch(q, quiet);
    // The request is reused, so mold and gear must both be set back; the typed fillet radius stays
    // and is the same in the two runs.
    q.mold = false;
    q.gear = 1;
    const batch_outcome original = run_batch(q, quiet);
    EXPECT_EQ(copied.document["tooth_form"], original.document["tooth_form"]);
}

TEST(BatchRun, GearChoiceWithoutMoldDescribesThatGear) {
    batch_request q = standard_request();
    std::ostringstream messages;
    const batch_outcome first = run_batch(q, messages);
    q.gear = 2;
    const batch_outcome second = run_batch(q, messages);
    ASSERT_TRUE(second.completed) << messages.str();
    // Whole documents are compared, so nothing in the document may depend on which gear was
    // chosen.
    EXPECT_EQ(second.document, first.document);
}

TEST(BatchRun, MoldWithNoExpansionStops) {
    batch_request q = standard_request();
    q.mold = true;
    // The derived diametral pitch is Gear 1's pitch divided by the expansion, as 10 / 1.02 above,
    // so 0 ends in the division message.
    q.cavity_expansion = "0";
    q.gear = 2;
    std::ostringstream messages;
    const batch_outcome out = run_batch(q, messages);
    EXPECT_FALSE(out.completed);
    EXPECT_EQ(messages.str(), " 11 Division by zero\n");
    EXPECT_FALSE(out.document["generated"].get<bool>());
}

}  // namespace
}  // namespace pinaxel

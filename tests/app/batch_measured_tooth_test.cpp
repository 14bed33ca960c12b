/*
 * Runs whole batch requests with inspection options and checks the "inspection" member of the
 * resulting JSON document. The tests start from one inch gear or a metric one, change a few
 * options and read the member through inspection_of. Between them they cover a measured tooth, a
 * wire with no measurement, a mould set, millimetre units and a wire that touches the fillet.
 */
#include "app/batch_run.h"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

namespace pinaxel {
namespace {

// Pitch diameter 32 / 4 = 8 in; the wire .432 is 1.728 / 4.
batch_request handbook_request() {
    batch_request q;
    q.tooth_count = "32";
    q.diametral_pitch = "4";
    q.calculate_values = true;
    q.inspection.wire = ".432";
    return q;
}

// EXPECT is used because gtest's ASSERT macros cannot return from a function that yields a value.
// A document without the member gives a null value.
nlohmann::ordered_json inspection_of(const batch_request& q, std::string* said = nullptr) {
    std::ostringstream messages;
    const batch_outcome out = run_batch(q, messages);
    EXPECT_TRUE(out.completed) << messages.str();
    if (said) *said = messages.str();
    return out.document.value("inspection", nlohmann::ordered_json());
}

TEST(BatchInspection, MemberHoldsItsItemsInOrder) {
    batch_request q = handbook_request();
    q.inspection.wires_measured = "8.5980";
    q.inspection.nctt_limits = {".393", ".390"};  // either order
    const nlohmann::ordered_json r = inspection_of(q);
    std::vector<std::string> keys;
    for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "method", "measured", "actual_nctt", "deviation", "profile_shift", "pass",
                        "over_wires", "span", "chordal", "dm_ds", "corrections", "contact",
                        "wires_on_involute", "limits", "suggested_wire", "notes"}));
    EXPECT_EQ(r["method"], "wires");
    EXPECT_EQ(r["measured"], 8.598);
    // The nominal NCTT is pi / 8 = .3927, so the actual one is about .3905, which lies within .390
    // to .393 and passes.
    EXPECT_NEAR(r["deviation"].get<double>(), -0.0022, 0.00005);
    EXPECT_EQ(r["pass"], true);
    EXPECT_EQ(r["over_wires"]["wire"], 0.432);
    // Worked out again from the tooth that the measurement gave, so it must come back to the
    // measured 8.598.
    EXPECT_NEAR(r["over_wires"]["m"].get<double>(), 8.598, 1e-9);
    EXPECT_EQ(r["span"]["teeth"], 4);
    EXPECT_EQ(r["contact"]["on"], "involute");
    // Null because this request has no mould; the mould test below gets a number for Gear 1.
    EXPECT_EQ(r["corrections"]["scale"], nullptr);
    EXPECT_EQ(r["limits"]["nctt"], nlohmann::ordered_json::array({.390, .393}));
    EXPECT_EQ(r["wires_on_involute"].size(), 2u);
}

TEST(BatchInspection, WireAloneGivesTheForwardValues) {
    const nlohmann::ordered_json r = inspection_of(handbook_request());
    EXPECT_EQ(r["method"], nullptr);
    EXPECT_EQ(r["actual_nctt"], nullptr);
    EXPECT_EQ(r["pass"], nullptr);
    EXPECT_EQ(r["corrections"]["infeed"], nullptr);
    // The design size, .0052 above the 8.5980 measured in the test before.
    EXPECT_NEAR(r["over_wires"]["m"].get<double>(), 8.6032, 0.00005);
    // Without an inspection option the document has no member.
    batch_request plain = handbook_request();
    plain.inspection.wire.reset();
    std::ostringstream messages;
    EXPECT_FALSE(run_batch(plain, messages).document.contains("inspection"));
}

TEST(BatchInspection, GearOneOfAMouldSetIsAlsoReadAsTheMouldedPart) {
    batch_request q = handbook_request();
    q.mold = true;
    q.cavity_expansion = "1.02";
    q.inspection.wires_measured = "8.5700";
    for (int gear : {1, 2}) {
        q.gear = gear;
        const nlohmann::ordered_json c = inspection_of(q)["corrections"];
        EXPECT_EQ(c["scale"].is_number(), gear == 1) << "Gear " << gear;
        if (gear == 1) {
            EXPECT_LT(c["scale"].get<double>(), 1);  // the part came out small
            // The expansion in use is divided by the scale, so a small part asks for a larger one:
            // a scale of .999 would give 1.02 / .999 = 1.02102.
            EXPECT_DOUBLE_EQ(c["expansion"].get<double>(), 1.02 / c["scale"].get<double>());
        }
    }
}

// The published chordal example in its own millimetres: module 10, 12 teeth, 20 degrees,
// profile shift +.3 (outside diameter 146 mm), 17.8256 mm at the chordal height 13.6657 mm.
TEST(BatchInspection, MillimetresInAndOut) {
    batch_request q;
    q.tooth_count = "12";
    q.diametral_pitch = "m 10";
    q.calculate_values = true;
    // The design is still typed in inches; the units option covers the inspection values. 10 x (12
    // + 2 + 2 x .3) = 146 mm becomes "5.748031", and the six decimals of to_string cost about
    // .00001 mm, well inside the tolerances below.
    q.outside_diameter = std::to_string(146 / 25.4);
    q.inspection.units = length_unit::millimetre;
    q.inspection.chordal_measured = "17.8256";
    q.inspection.chordal_height = "13.6657";
    const nlohmann::ordered_json r = inspection_of(q);
    EXPECT_NEAR(r["profile_shift"].get<double>(), 0.3, 0.00005);
    EXPECT_NEAR(r["measured"].get<double>(), 17.8256, 1e-12);
    EXPECT_NEAR(r["chordal"]["height"].get<double>(), 13.6657, 1e-12);
    // The shift of +.3 at module 10 thickens the tooth by 2 x 3 tan(20 degrees) mm.
    EXPECT_NEAR(r["deviation"].get<double>(), 6 * std::tan(20 * pi / 180), 0.0005);
    EXPECT_NEAR(r["over_wires"]["wire"].get<double>(), 17.28, 1e-9);  // 1.728 / P in mm
}

TEST(BatchInspection, WireOnTheFilletIsNamedInTheMessages) {
    batch_request q = handbook_request();
    q.inspection.wire = ".27";
    std::string said;
    const nlohmann::ordered_json r = inspection_of(q, &said);
    EXPECT_EQ(r["contact"]["on"], "fillet");
    EXPECT_TRUE(r["suggested_wire"].is_number());
    // Stops the test here if the count is wrong, since the next line indexes the first note. That
    // line also shows that the run printed the note and nothing else.
    ASSERT_EQ(r["notes"].size(), 1u);
    EXPECT_EQ(said, r["notes"][0].get<std::string>() + "\n");
}

}  // namespace
}  // namespace pinaxel

// The Inspect dialog, opened from Run, Inspect in the running program.

#include <gtest/gtest.h>

#include "forms/program_fixture.h"

namespace pinaxel::forms {
namespace {

using testing::program_fixture;
using toolkit::key;

// Each test starts with the program running, the start-up form dismissed and Gear 1 calculated.
struct inspect_dialog : ::testing::Test, program_fixture {
    inspect_dialog() {
        screen.key(key::escape);  // the About form of the start-up
        app.run_until_idle();
        calculated_gear(0, "20", "4", "32");  // 32 teeth, P 4: NCTT pi / 8
        // Runs past the 100 ms covering of the gear form, so the menu keys that follow meet an
        // uncovered form.
        let_timers_run();
    }
    measured_tooth_form& d = p.inspection;

    // Run, Inspect, Gear k + 1, the boxes filled, then Enter (Inspect, the default) and Esc
    // (Close); the results stay in the hidden dialog.
    void inspect(int k, std::string measured, std::string wire, std::string low = "",
                 std::string high = "") {
        screen.alt('R').type("I");
        // The menu starts on Gear 1, so k = 0 needs no Down key.
        for (int i = 0; i < k; ++i) screen.key(key::down);
        screen.key(key::enter).then([=, this] {
            // Runs between the two Enter keys, once the dialog is open. All four boxes are
            // written, so an empty argument clears its box.
            d.measured_text.set_text(measured);
            d.wire_text.set_text(wire);
            d.low_text.set_text(low);
            d.high_text.set_text(high);
        });
        screen.key(key::enter).then([this] { EXPECT_TRUE(d.visible()); }).key(key::escape);
        // Plays the queued keys; the results can be read only after this.
        app.run_until_idle();
    }
    std::vector<std::string> result_lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < d.results.list_count(); ++i) lines.push_back(d.results.list(i));
        return lines;
    }
};

TEST_F(inspect_dialog, OpensModalForTheGearWithinTheScreen) {
    screen.alt('R').type("I").key(key::enter).then([&] {
        EXPECT_TRUE(d.visible());
        EXPECT_TRUE(d.modal());
        EXPECT_EQ(d.caption(), "Inspect Gear 1");
        EXPECT_LE(d.row() + d.height(), 25);
        EXPECT_LE(d.column() + d.width(), 80);
        EXPECT_TRUE(d.method_buttons(0).has_focus());
        EXPECT_EQ(d.gear_label.caption(), "Gear 1:  32 teeth, pitch diameter 8, 20 degrees");
    });
    screen.key(key::escape);  // Close
    app.run_until_idle();
    EXPECT_FALSE(d.visible());
}

TEST_F(inspect_dialog, ThinToothOverWiresAgainstItsLimits) {
    inspect(0, "8.5980", ".432", ".390", ".393");
    const std::vector<std::string> lines = result_lines();
    // An assertion that stops the test, because the fixed indexes below would read past a shorter
    // list.
    ASSERT_GE(lines.size(), 8u);
    // The deviation is taken from pi / 8: .390516 - .392699 = -.002183.
    EXPECT_EQ(lines[0], "Actual NCTT  .390516  deviation -.002183  profile shift -.011998");
    EXPECT_EQ(lines[1].substr(0, 4), "PASS");
    EXPECT_EQ(lines[2], "Over wires .4320  M 8.598000  dM/ds 2.4062");
    // Deviation / (2 tan 20) = -.002183 / .72794, about -.002999; times pitch 4 it gives the
    // profile shift above.
    EXPECT_EQ(lines[5], "Hob or shaper: feed in -.002999 (radial)");
    // Half the deviation times cos 20, .00109 x .9397, with the sign reversed.
    EXPECT_EQ(lines[6], "Wire EDM: change the offset per flank by +.001026");
    for (const std::string& line : lines) EXPECT_LE(line.size(), 68u) << line;
    EXPECT_TRUE(io.messages.empty());
}

TEST_F(inspect_dialog, WireOnTheFilletOfTheGeneratedGearIsNamed) {
    // Must come before the generation, which would otherwise use finer rows and take longer.
    testing::coarse_increment(p);
    g.commands.generate_one(0);
    let_timers_run();
    // With no measured value, the result falls back on the gear's own tooth, pi / 8.
    inspect(0, "", ".27");
    const std::vector<std::string> lines = result_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "NCTT  .392699 (the gear's own tooth)");
    bool named = false;
    for (const std::string& line : lines) named = named || line.find("fillet") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(inspect_dialog, TextThatIsNoNumberIsNamed) {
    inspect(0, "8,598", ".432");
    // Comparing the whole list also proves that no second message came.
    EXPECT_EQ(io.messages, std::vector<std::string>{"Measured: '8,598' is not a number"});
    EXPECT_EQ(d.results.list_count(), 0);
}

}  // namespace
}  // namespace pinaxel::forms

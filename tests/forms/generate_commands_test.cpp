// Generate Gear, Generate All and Wire List in the program: the state each leaves, the
// meter, the covering of the form while they run, and their failures.

#include <functional>

#include <gtest/gtest.h>

#include "forms/program_fixture.h"
#include "generation/generate_gear.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "design/wire_line.h"

namespace pinaxel::forms {
namespace {

using testing::program_fixture;
using toolkit::mouse_pointer;

struct generate : ::testing::Test, program_fixture {
    generate() { testing::coarse_increment(p); }
    // 20 teeth, P 10, "20" in every gear.
    void three_standard_gears() {
        for (int k = 0; k < gear_count; ++k) calculated_gear(k, "20", "10", "20");
    }
    // Gear 1 as the standard gear, generated at .001.
    void generated_standard_gear() {
        calculated_gear(0, "20", "10", "20");
        g.commands.generate_one(0);
    }
    bool generated(int k) { return p.state.design.generated(k); }
    void expect_idle() {
        EXPECT_FALSE(p.meter.visible());
        EXPECT_EQ(app.pointer(), mouse_pointer::default_pointer);
    }
    // The wire lines the list should hold: columns 1..n of the table computed headlessly
    // at the increment of the gear's last generation.
    std::vector<std::string> expected_lines(int k) {
        generation_context ctx;
        wire_table table;
        pinaxel::testing::scripted_interaction quiet;
        EXPECT_TRUE(generate_wire_list(record(k), ctx, table, quiet));
        std::vector<std::string> lines;
        for (std::size_t j = 1; j < table.diameter.size(); ++j)
            lines.push_back(wire_line(table.diameter[j], table.centre_distance[j]));
        return lines;
    }
};

// Sees the pointer at the moment a gear becomes generated, inside the command.
struct pointer_mirror : design::design_observer {
    const toolkit::application& app;
    std::vector<mouse_pointer> seen;
    explicit pointer_mirror(const toolkit::application& a) : app(a) {}
    void gear_generated(int) override { seen.push_back(app.pointer()); }
    void gear_voided(int) override {}
};

TEST_F(generate, GenerateAllGeneratesEveryCompleteGearAndListsWires) {
    three_standard_gears();
    pointer_mirror pointer{app};
    p.state.design.add_observer(pointer);
    g.generate_all_button.press();
    EXPECT_EQ(g.status.text(), "Gears 1-3 generated");
    EXPECT_EQ(pointer.seen, std::vector<mouse_pointer>(3, mouse_pointer::hourglass));
    for (int k = 0; k < gear_count; ++k) {
        EXPECT_TRUE(generated(k)) << k;
        EXPECT_TRUE(p.main_form.wire_list_items(k).enabled()) << k;
        EXPECT_EQ(mirror.generated[std::size_t(k)], 1) << k;
        EXPECT_EQ(record(k).increment_exponent, 3) << k;
    }
    expect_idle();
    EXPECT_TRUE(io.messages.empty());
    EXPECT_EQ(io.bars.back(), std::string(30, '\xDB'));
    p.main_form.wire_list_items(1).click.fire();
    expect_idle();
    EXPECT_TRUE(g.wire_lists(1).visible());
    EXPECT_TRUE(g.wire_headings(1).visible());
    EXPECT_TRUE(g.wire_subheadings(1).visible());
    EXPECT_EQ(p.state.design.wire_list(1).lines, expected_lines(1));
    EXPECT_FALSE(g.wire_lists(0).visible());
    EXPECT_EQ(screen.meter_lines,
              (std::vector<std::string>{
                  "      Generating Gear 1 Form", "      Generating Gear 2 Form",
                  "      Generating Gear 3 Form", "      Generating Wire List 2"}));
}

TEST_F(generate, AnEditVoidsOnlyThatGear) {
    three_standard_gears();
    g.generate_all_button.press();
    for (int k = 0; k < gear_count; ++k) g.commands.make_wire_list(k);
    screen.meter_lines.clear();
    const std::array<int, 3> voided = mirror.voided;
    g.root_diameter_text(1).set_text("1.76");
    EXPECT_FALSE(generated(1));
    EXPECT_FALSE(g.wire_lists(1).visible());
    EXPECT_FALSE(g.wire_headings(1).visible());
    EXPECT_EQ(g.wire_lists(1).list_count(), 0);
    EXPECT_FALSE(p.main_form.wire_list_items(1).enabled());
    EXPECT_EQ(screen.meter_lines, std::vector<std::string>{"      Unloading Wire List 2"});
    for (int k : {0, 2}) {
        EXPECT_TRUE(generated(k));
        EXPECT_TRUE(g.wire_lists(k).visible());
        EXPECT_TRUE(p.main_form.wire_list_items(k).enabled());
    }
    EXPECT_EQ(mirror.voided, (std::array<int, 3>{voided[0], voided[1] + 1, voided[2]}));
    // The allowances belong to no gear.
    g.expansion_text.set_text("1.05");
    g.overburn_text.set_text(".002");
    EXPECT_TRUE(generated(0));
    EXPECT_TRUE(generated(2));
    // Mold recalculates Gears 2 and 3: Gear 3 loses its list too.
    g.mold_button.press();
    EXPECT_TRUE(generated(0));
    EXPECT_FALSE(generated(2));
    EXPECT_FALSE(g.wire_lists(2).visible());
    expect_idle();
}

TEST_F(generate, GenerateAllSkipsAnIncompleteGear) {
    three_standard_gears();
    g.pitch_diameter_text(1).set_text("0");
    g.generate_all_button.press();
    EXPECT_EQ(g.status.text(), "Gears 1 and 3 generated");
    EXPECT_EQ((std::array<bool, 3>{generated(0), generated(1), generated(2)}),
              (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(io.messages, std::vector<std::string>{"Gear 2: pitch diameter 0 must be above 0"});
    EXPECT_FALSE(g.covering_buttons(1).visible());
}

// A column nothing was typed into (as at start-up) is no gear to generate; one partly
// filled still says what it lacks.
TEST_F(generate, GenerateAllPassesOverEmptyColumns) {
    calculated_gear(0, "20", "10", "20");
    g.generate_all_button.press();
    EXPECT_TRUE(generated(0));
    EXPECT_TRUE(io.messages.empty());
    EXPECT_EQ(g.status.text(), "Gear 1 generated");
    let_timers_run();
    g.teeth_text(2).set_text("20");
    g.generate_all_button.press();
    EXPECT_EQ(io.messages, std::vector<std::string>{"Gear 3: pressure angle 0, pitch diameter 0, "
                                                    "outside diameter 0, root diameter 0 and "
                                                    "NCTT 0 must be above 0"});
}

TEST_F(generate, TooFewTeethShowOnlyTheTeethMessage) {
    calculated_gear(0, "20", "10", "2");
    io.bars.clear();
    p.main_form.generate_items(0).click.fire();
    EXPECT_EQ(io.messages, std::vector<std::string>{"Must generate at least 3 teeth"});
    EXPECT_FALSE(generated(0));
    EXPECT_TRUE(screen.meter_lines.empty());
    EXPECT_TRUE(io.bars.empty());
    EXPECT_FALSE(g.covering_buttons(0).visible());
}

// A Generate that does nothing says why, naming the gear; Generate All names the gear of
// every message, the teeth message included.
TEST_F(generate, MessagesNameTheGearAndTheValue) {
    struct case_ {
        const char* what;
        gear_field field;
        const char* text;
        bool all;
        std::string message;
    };
    const case_ cases[] = {
        {"pitch 0", gear_field::pitch_diameter, "0", false,
         "Gear 2: pitch diameter 0 must be above 0"},
        {"negative NCTT", gear_field::nctt, "-.1", false, "Gear 2: NCTT -.1 must be above 0"},
        {"a word", gear_field::pitch_diameter, "two", false,
         "Gear 2: pitch diameter 'two' is not a number"},
        {"a decimal comma, all", gear_field::outside_diameter, "2,2", true,
         "Gear 2: outside diameter '2,2' is not a number"},
        {"two teeth", gear_field::tooth_count, "2", false, "Must generate at least 3 teeth"},
        {"two teeth, all", gear_field::tooth_count, "2", true,
         "Gear 2: Must generate at least 3 teeth"},
    };
    for (const case_& c : cases) {
        three_standard_gears();
        g.field_box(1, c.field).set_text(c.text);
        io.messages.clear();
        // Fewer teeth than Calc. Values had: Generate All asks before it uses the gear.
        io.answers = {true};
        if (c.all) g.generate_all_button.press();
        else g.commands.generate_one(1);
        EXPECT_EQ(io.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_FALSE(generated(1)) << c.what;
        let_timers_run();
    }
}

// Where the focus stands 100 ms after a command: where it stood before, never on the
// calculate button under the cover. A control the command took away (the wire list a
// generation removes) leaves it on the form's first control.
TEST_F(generate, TheFocusGoesBackWhereItWas) {
    three_standard_gears();
    screen.key(toolkit::key::escape);  // the About form
    app.run_until_idle();
    struct case_ {
        const char* what;
        toolkit::control& before;
        std::function<void()> command;
        toolkit::control& after;
    };
    const case_ cases[] = {
        {"Generate All", g.generate_all_button, [&] { g.generate_all_button.press(); },
         g.generate_all_button},
        {"Generate Gear", g.teeth_text(1), [&] { p.main_form.generate_items(1).click.fire(); },
         g.teeth_text(1)},
        {"Wire List", g.pitch_text(0), [&] { p.main_form.wire_list_items(1).click.fire(); },
         g.pitch_text(0)},
        {"Generate over the list", g.wire_lists(1),
         [&] { p.main_form.generate_items(1).click.fire(); }, g.generate_all_button},
    };
    for (const case_& c : cases) {
        c.before.set_focus();
        c.command();
        let_timers_run();
        EXPECT_TRUE(c.after.has_focus()) << c.what;
    }
}

// The newcomer's trap: Gear 3 derived as the electrode, Generate All by Enter, and Enter
// again must not put the standard gear's values over the electrode's.
TEST_F(generate, EnterAfterGenerateAllLeavesTheElectrodeAlone) {
    calculated_gear(0, "20", "10", "20");
    g.expansion_text.set_text("1.02");
    g.overburn_text.set_text(".01");
    g.mold_button.press();
    ASSERT_EQ(g.outside_diameter_text(2).text(), "2.234");
    screen.key(toolkit::key::escape);  // the About form
    app.run_until_idle();
    g.generate_all_button.set_focus();
    screen.key(toolkit::key::enter);
    app.run_until_idle();
    let_timers_run();
    ASSERT_TRUE(generated(2));
    screen.key(toolkit::key::enter);
    app.run_until_idle();
    let_timers_run();
    EXPECT_EQ(g.outside_diameter_text(2).text(), "2.234");
    EXPECT_TRUE(generated(2));
}

TEST_F(generate, WireListUsesTheIncrementOfTheLastGeneration) {
    generated_standard_gear();
    p.increment_options.increment_box.set_text(".0001");
    g.commands.make_wire_list(0);
    EXPECT_EQ(record(0).increment_exponent, 3);
    const std::vector<std::string> lines = p.state.design.wire_list(0).lines;
    EXPECT_EQ(lines, expected_lines(0));
    EXPECT_GT(lines.size(), 50u);
    EXPECT_LT(lines.size(), 300u) << "rows of .001, not of .0001";
}

TEST_F(generate, GeneratingAGearWithAListRemovesTheListFirst) {
    generated_standard_gear();
    g.commands.make_wire_list(0);
    screen.meter_lines.clear();
    g.commands.generate_one(0);
    EXPECT_EQ(screen.meter_lines, (std::vector<std::string>{"       Unloading Wire List 1",
                                                            "      Generating Gear 1 Form"}));
    EXPECT_FALSE(g.wire_lists(0).visible());
    EXPECT_TRUE(generated(0));
}

TEST_F(generate, AStoppedGenerationLeavesTheGearUngenerated) {
    generated_standard_gear();
    g.commands.make_wire_list(0);
    ASSERT_TRUE(generated(0));
    g.fillet_text(0).set_text(".2");  // no rack edge of that radius fits
    g.commands.generate_one(0);
    ASSERT_EQ(io.messages.size(), 1u);
    EXPECT_EQ(io.messages[0].substr(0, 24), "fillet radius too large ");
    EXPECT_FALSE(generated(0));
    EXPECT_FALSE(p.main_form.wire_list_items(0).enabled());
    EXPECT_EQ(g.wire_lists(0).list_count(), 0);
    expect_idle();
    // Regenerated with a fitting radius, after a stop that leaves a table half built.
    g.fillet_text(0).set_text(".03");
    g.commands.generate_one(0);
    EXPECT_TRUE(generated(0));
}

TEST_F(generate, AnIncrementThatIsNoPositiveNumberIsRefused) {
    generated_standard_gear();
    for (const char* text : {"abc", "0", "-.001", ""}) {
        SCOPED_TRACE(text);
        io.messages.clear();
        p.increment_options.increment_box.set_text(text);
        g.commands.generate_one(0);
        EXPECT_EQ(io.messages,
                  std::vector<std::string>{"Generation increment must be a positive number"});
        EXPECT_TRUE(generated(0)) << "the gear keeps what its last generation made";
        EXPECT_EQ(record(0).increment_exponent, 3);
        expect_idle();
    }
    // A typed increment outside the list is taken as it is.
    p.increment_options.increment_box.set_text(".002");
    g.commands.generate_one(0);
    EXPECT_EQ(record(0).increment_exponent, checked::decimal_exponent(.002));
}

TEST_F(generate, ASecondClickDuringAGenerationDoesNothing) {
    calculated_gear(0, "20", "10", "20");
    screen.key(toolkit::key::escape);  // the About form
    // Three clicks queued while the first generation runs: Generate All, Gear 1's
    // calculate button (under the covering button), Generate All again.
    screen.click(17, 5).click(9, 24).click(17, 5);
    app.run_until_idle();
    EXPECT_EQ(mirror.generated[0], 1);
    EXPECT_TRUE(g.covering_buttons(0).visible());
    let_timers_run();
    EXPECT_FALSE(g.covering_buttons(0).visible());
    EXPECT_FALSE(g.cover_timers(0).enabled());
    screen.click(17, 5);
    app.run_until_idle();
    EXPECT_EQ(mirror.generated[0], 2);
}

TEST_F(generate, AListThatMemoryCannotHoldIsNotShown) {
    generated_standard_gear();
    p.state.design.set_line_limit(5);
    screen.meter_lines.clear();
    g.commands.make_wire_list(0);
    EXPECT_EQ(io.messages, std::vector<std::string>{"Not enough memory for this wirelist"});
    EXPECT_FALSE(g.wire_lists(0).visible());
    EXPECT_FALSE(g.wire_headings(0).visible());
    EXPECT_EQ(g.wire_lists(0).list_count(), 0);
    EXPECT_TRUE(p.main_form.wire_list_items(0).enabled()) << "it can be tried again";
    EXPECT_EQ(screen.meter_lines.back(), "     Unloading Wire List 1");
    expect_idle();
}

TEST_F(generate, AWireListWithoutContactPointsShowsNoList) {
    generated_standard_gear();
    {
        gear_record r_ = p.state.design.record(0);
        r_.fillet_top_row = 1000000;
        p.state.design.set_record(0, r_);
    }  // every contact point below it
    g.commands.make_wire_list(0);
    ASSERT_EQ(io.messages.size(), 1u);
    EXPECT_EQ(io.messages[0], " 9 Subscript out of range");
    EXPECT_FALSE(g.wire_lists(0).visible());
    EXPECT_TRUE(generated(0));
    expect_idle();
}

// The program's own interaction: the bar fills the meter's 30 cells on the screen, and a
// message box with the default title takes the keys until it is answered.
TEST(GenerateOnScreen, MeterBarAndMessageBoxes) {
    testing::meter_recording_screen screen;
    toolkit::application app{screen};
    every_mode_available video;
    program p{app, video};
    screen.shown = &p;
    p.start_up();
    testing::coarse_increment(p);
    gear_data_form& g = p.gear_data;
    g.pressure_angle_boxes(0).set_text("20");
    g.pitch_text(0).set_text("10");
    g.teeth_text(0).set_text("20");
    g.calculate(0);
    g.commands.generate_one(0);
    EXPECT_TRUE(p.state.design.generated(0));
    EXPECT_EQ(screen.last_bar, std::string(30, '\xDB'));
    EXPECT_EQ(screen.meter_lines, std::vector<std::string>{"      Generating Gear 1 Form"});
    std::string shown;
    screen
        .then([&] {
            for (int r = 0; r < toolkit::screen_rows; ++r)
                if (screen.row(r).find("Must generate") != std::string::npos) shown = screen.row(r);
        })
        .key(toolkit::key::enter);
    g.teeth_text(1).set_text("2");
    g.pitch_text(1).set_text("10");
    p.main_form.generate_items(1).click.fire();
    EXPECT_NE(shown.find("Must generate at least 3 teeth"), std::string::npos);
    EXPECT_FALSE(screen.pending());
    EXPECT_FALSE(app.modal_open());
}

// A pointed tooth: accepted, its outside diameter is cut down to the crossing of the flanks
// and written into its box; declined, the gear stays ungenerated.
TEST_F(generate, SharpToothTruncationWritesTheOutsideDiameter) {
    calculated_gear(0, "20", "10", "20");
    g.outside_diameter_text(0).set_text("2.6");
    io.answers = {false};
    g.commands.generate_one(0);
    ASSERT_EQ(io.questions.size(), 1u);
    EXPECT_FALSE(generated(0));
    EXPECT_EQ(g.outside_diameter_text(0).text(), "2.6");
    io.answers = {true};
    g.commands.generate_one(0);
    EXPECT_TRUE(generated(0));
    EXPECT_LT(record(0).outside_diameter, 2.6);
    EXPECT_EQ(g.outside_diameter_text(0).text(), format_display(record(0).outside_diameter));
    EXPECT_EQ(record(0).tip_half_angle, 0);
    expect_idle();
}

}  // namespace
}  // namespace pinaxel::forms

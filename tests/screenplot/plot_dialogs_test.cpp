/*
 * Drives the screen plot options dialog and the plot colours dialog on an in-memory screen, with
 * no real display. Each fixture owns the screen, an application on it and the form under test, and
 * each test opens the form, acts through keys, events or setters, then reads the form's state
 * back. Keys are only queued on the screen, so run_until_idle must follow them before the result
 * is checked. The options tests count calls to the plot callback, while the colour tests look at
 * the design model that the form changes.
 */
#include <gtest/gtest.h>

#include <array>

#include "toolkit/memory_back_end.h"
#include "screenplot/plot_colours_form.h"
#include "screenplot/screen_plot_options_form.h"

namespace pinaxel {
namespace {

using namespace std::chrono_literals;
using toolkit::key;

// Members are built in the order declared, so the screen must stay before the application and the
// application before the form that takes it. The form asks for wire lists through a lambda that
// reads wire_list at each call, which lets a test change the array after construction.
struct screen_plot_options_dialog : ::testing::Test {
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    std::array<bool, gear_count> wire_list{};
    screen_plot_options_form options{app, [this](int k) { return wire_list[k]; }};
    int plots = 0;
    // Sampled inside the plot callback, because checking visibility after the call could not tell
    // whether the dialog was hidden before or after plotting.
    bool hidden_when_plotting = false;

    void SetUp() override {
        options.plot = [this] {
            ++plots;
            hidden_when_plotting = !options.visible();
        };
    }
    // The wire boxes are set up before the form is shown, the same order as opening from the menu;
    // that setup also takes account of which gears are generated.
    void open() {
        options.setup_wire_boxes();
        options.show();
        app.run_until_idle();
    }
    // A box counts as shown only when it is both visible and enabled, so a box that is merely
    // greyed out or hidden gives false.
    std::array<bool, gear_count> wire_boxes_shown() const {
        return {options.wire_boxes(0).visible() && options.wire_boxes(0).enabled(),
                options.wire_boxes(1).visible() && options.wire_boxes(1).enabled(),
                options.wire_boxes(2).visible() && options.wire_boxes(2).enabled()};
    }
};

TEST_F(screen_plot_options_dialog, GearBoxesFollowTheGeneratedState) {
    open();
    EXPECT_TRUE(options.plot_type_buttons(0).value());
    EXPECT_FALSE(options.gear_boxes(1).visible());
    options.gear_generated(1);
    EXPECT_TRUE(options.gear_boxes(1).visible() && options.gear_boxes(1).enabled());
    options.gear_boxes(1).set_value(1);
    options.wire_boxes(1).set_value(1);
    // Both boxes were ticked just above, so this shows that voiding a gear clears its ticks as
    // well as hiding its gear box.
    options.gear_voided(1);
    EXPECT_EQ(options.gear_boxes(1).value(), 0);
    EXPECT_EQ(options.wire_boxes(1).value(), 0);
    EXPECT_FALSE(options.gear_boxes(1).visible() || options.gear_boxes(1).enabled());
}

TEST_F(screen_plot_options_dialog, WireBoxesOnlyInTheOneSpaceView) {
    wire_list = {true, false, true};
    options.gear_generated(0);  // gear 3 has a list box shown but is not generated
    open();
    EXPECT_EQ(wire_boxes_shown(), (std::array<bool, 3>{false, false, false}));
    // Choosing the one-space view shows the boxes of the gears with a wire list...
    options.plot_type_buttons(1).set_value(true);
    EXPECT_EQ(wire_boxes_shown(), (std::array<bool, 3>{true, false, true}));
    // ...another view hides them all...
    options.plot_type_buttons(1).set_focus();
    screen.key(key::down);
    app.run_until_idle();
    EXPECT_TRUE(options.plot_type_buttons(2).value());
    EXPECT_EQ(wire_boxes_shown(), (std::array<bool, 3>{false, false, false}));
    // ...and opening from the menu in the one-space view also wants the gear generated.
    options.plot_type_buttons(1).set_value(true);
    // Hiding first makes the next open() run the setup again with the view already chosen. Gear 3
    // has a wire list but was never generated, so its box, shown a moment ago, is now left out.
    options.hide();
    open();
    EXPECT_EQ(wire_boxes_shown(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(options.choices().type, plot_type::space);
}

// No gear box is ticked here, so neither Enter nor a double click on a plot type may reach the
// callback, yet both must close the dialog.
TEST_F(screen_plot_options_dialog, PlotWithoutATickedGearJustCloses) {
    open();
    screen.key(key::enter);
    app.run_until_idle();
    EXPECT_FALSE(options.visible());
    EXPECT_EQ(plots, 0);
    open();
    options.plot_type_buttons(2).dbl_click.fire();
    EXPECT_FALSE(options.visible());
    EXPECT_EQ(plots, 0);
}

TEST_F(screen_plot_options_dialog, PlotRunsWithTheDialogHiddenAndRemembersTheGearColumn) {
    // With every gear generated, wire_list alone decides that only gear 3 gets a usable wire box.
    for (int k = 0; k < gear_count; ++k) options.gear_generated(k);
    wire_list = {false, false, true};
    open();
    options.plot_type_buttons(1).set_value(true);
    options.gear_boxes(2).set_value(1);
    options.wire_boxes(2).set_value(1);
    // Enter on the third gear's box presses Plot with that box active.
    options.gear_boxes(2).set_focus();
    screen.key(key::enter);
    app.run_until_idle();
    EXPECT_EQ(plots, 1);
    EXPECT_TRUE(hidden_when_plotting);
    EXPECT_EQ(options.gear_column(), 2);
    const plot_choices c = options.choices();
    EXPECT_EQ(c.type, plot_type::space);
    EXPECT_EQ(c.gear, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(c.wire_ticked[2] && c.wire_enabled[2]);
    // Plot pressed itself: the button has no index, so column 0.
    open();
    // Gear 3's tick survives the closing and reopening; without it Plot would just close the
    // dialog and the count would stay at 1.
    options.plot_button.set_focus();
    screen.key(key::enter);
    app.run_until_idle();
    EXPECT_EQ(plots, 2);
    EXPECT_EQ(options.gear_column(), 0);
    // A double click on a plot type plots too.
    open();
    options.plot_type_buttons(3).dbl_click.fire();
    EXPECT_EQ(plots, 3);
}

struct plotcols_fixture : ::testing::Test {
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    design::design_model design;
    plot_colours_form plotcols{app, design};

    // Three different colours, so the marked swatch tells which gear is selected.
    void SetUp() override { design.apply_settings(1, 0, {12, 9, 14}); }
    // Enables the timer and advances the clock 100 ms so that it ticks; that tick selects gear 1
    // in the list. Showing the form without it leaves no gear selected.
    void open() {
        plotcols.select_timer.set_enabled(true);
        plotcols.show();
        screen.advance(100ms);
        app.run_until_idle();
    }
    // In code page 437 the four characters are the corners of a single-line frame, read by row and
    // column. The marked swatch must also be the tab stop.
    bool marked(int i) const {
        const auto& p = plotcols.colour_boxes(i);
        return p.at(0, 0).character == 0xDA && p.at(0, 1).character == 0xBF &&
               p.at(1, 0).character == 0xC0 && p.at(1, 1).character == 0xD9 && p.tab_stop();
    }
    int marks() const {
        int n = 0;
        for (int i = 0; i < 16; ++i) n += marked(i) || plotcols.colour_boxes(i).tab_stop();
        return n;
    }
};

TEST_F(plotcols_fixture, OpeningSelectsGearOneAndMarksItsColour) {
    open();
    EXPECT_EQ(plotcols.gear_list.list_count(), 3);
    EXPECT_EQ(plotcols.gear_list.text(), "Gear 1");
    EXPECT_EQ(plotcols.selcolor(), 12);
    EXPECT_TRUE(marked(12));
    EXPECT_EQ(marks(), 1);
    EXPECT_FALSE(plotcols.select_timer.enabled());
    // Selecting by index 2 picks gear 3, whose colour is 14, and the marker has to leave 12.
    plotcols.gear_list.set_list_index(2);
    EXPECT_TRUE(marked(14));
    EXPECT_EQ(marks(), 1);
}

TEST_F(plotcols_fixture, ArrowsMoveTheMarkerAndWrap) {
    struct row {
        int from;
        key k;
        int to;
    };
    // Left and right step by 1 and up and down by 8, all modulo 16. From 11, down gives 19, which
    // wraps to 3; from 3, up gives -5, which wraps to 11. Up and down therefore land on the same
    // swatch.
    const row table[] = {
        {15, key::right, 0}, {0, key::left, 15}, {3, key::down, 11}, {3, key::up, 11},
        {11, key::down, 3},  {11, key::up, 3},   {7, key::right, 8},
    };
    open();
    for (const auto& r : table) {
        // The click puts the marker on the row's starting swatch, since the previous row left it
        // elsewhere. Focus is set separately because the arrow moves the marker but not the focus.
        plotcols.colour_boxes(r.from).click.fire();
        plotcols.colour_boxes(r.from).set_focus();
        ASSERT_EQ(plotcols.selcolor(), r.from);
        screen.key(r.k);
        app.run_until_idle();
        EXPECT_EQ(plotcols.selcolor(), r.to) << r.from;
        EXPECT_TRUE(marked(r.to)) << r.from;
        EXPECT_EQ(marks(), 1) << r.from;
        EXPECT_EQ(design.record(0).plot_colour, r.to) << r.from;
        EXPECT_TRUE(plotcols.colour_boxes(r.from).has_focus()) << "the focus stays";
        EXPECT_EQ(plotcols.colour_frame.caption(), "Colors");
    }
    // Other keys do nothing; leaving the swatches clears the frame's caption.
    screen.key(key::home).shift_tab();
    app.run_until_idle();
    // The last table row ended on 8, so an unchanged 8 shows that Home had no effect.
    EXPECT_EQ(design.record(0).plot_colour, 8);
    EXPECT_EQ(plotcols.colour_frame.caption(), "");
}

TEST_F(plotcols_fixture, ASwatchWithNoGearListedChangesNoGear) {
    plotcols.show();  // no timer tick: nothing listed is selected
    app.run_until_idle();
    plotcols.colour_boxes(5).click.fire();
    // The form still takes 5 as its own selected colour, while all three records keep the colours
    // from SetUp.
    EXPECT_EQ(plotcols.selcolor(), 5);
    EXPECT_EQ(design.record(0).plot_colour, 12);
    EXPECT_EQ(design.record(1).plot_colour, 9);
    EXPECT_EQ(design.record(2).plot_colour, 14);
    // Ok gives the list the focus and closes.
    screen.key(key::enter);
    app.run_until_idle();
    EXPECT_FALSE(plotcols.visible());
}

}  // namespace
}  // namespace pinaxel

// The plot commands in the program: the intro at start-up, Plot, To Screen with its
// dialog, the cut plot and the colours dialog, on the headless graphics display.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "forms/program_fixture.h"

namespace pinaxel::forms {
namespace {

using namespace std::chrono_literals;
using testing::program_fixture;
using toolkit::key;

struct plots : ::testing::Test, program_fixture {
    graphics::memory_display& display = p.headless_display;

    plots() { testing::coarse_increment(p); }
    void generated_gear(int k) {
        calculated_gear(k, "20", "10", "20");
        p.main_form.generate_items(k).click.fire();
        let_timers_run();
    }
    int pixels_of(const graphics::framebuffer& fb, int colour) {
        int n = 0;
        for (auto px : fb.pixels()) n += px == colour;
        return n;
    }
};

TEST_F(plots, StartUpShowsTheIntroAndGivesTheGearsTheirColours) {
    ASSERT_EQ(display.shown().size(), 1u);
    EXPECT_EQ(display.timeouts()[0], 8000ms);
    EXPECT_EQ(display.shown()[0].mode(), p.state.vidmode);
    EXPECT_FALSE(display.screen().graphics());
    EXPECT_EQ(record(0).plot_colour, 12);
    EXPECT_EQ(record(1).plot_colour, 9);
    EXPECT_EQ(record(2).plot_colour, 14);
}

TEST_F(plots, ToScreenPlotsTheTickedGearAndCoversItsColumnUntilTheTimer) {
    screen.key(key::escape);  // the About form, over the fields
    app.run_until_idle();
    EXPECT_FALSE(p.screen_plot_options.gear_boxes(1).visible());
    generated_gear(1);
    EXPECT_TRUE(p.screen_plot_options.gear_boxes(1).visible() &&
                p.screen_plot_options.gear_boxes(1).enabled());
    p.line_options.load();
    p.line_options.pitch_circle_boxes(1).set_value(1);
    g.nctt_text(1).set_focus();
    screen
        .then([&] {
            EXPECT_TRUE(p.screen_plot_options.visible());
            EXPECT_EQ(p.screen_plot_options.position().row, 3);
            p.screen_plot_options.gear_boxes(1).set_value(1);
            p.screen_plot_options.gear_boxes(1).set_focus();
        })
        .key(key::enter)
        .then([&] {
            // Back from the plot: the main window again, Gear 2's column covered.
            EXPECT_TRUE(p.main_form.visible());
            EXPECT_TRUE(g.covering_buttons(1).visible());
        });
    p.main_form.plot_to_screen_item.click.fire();
    ASSERT_EQ(display.shown().size(), 2u);
    const auto& picture = display.shown()[1];
    EXPECT_EQ(picture.mode(), graphics::screen_mode::vga);
    EXPECT_GT(pixels_of(picture, 9), 200);  // Gear 2 in its colour, pitch circle included
    EXPECT_EQ(picture.text_row(1).substr(0, 25), "press any key to continue");
    EXPECT_TRUE(io.messages.empty());
    let_timers_run();
    EXPECT_FALSE(g.covering_buttons(1).visible());
    // The keys go to the gear form again, where the plot was started, to the field that
    // had them.
    EXPECT_EQ(app.active_form(), &g);
    EXPECT_TRUE(g.nctt_text(1).has_focus());
    // Changing the gear's values takes it off the dialog.
    g.pitch_text(1).set_text("12");
    EXPECT_FALSE(p.screen_plot_options.gear_boxes(1).visible());
    EXPECT_EQ(p.screen_plot_options.gear_boxes(1).value(), 0);
}

// A whole gear of more teeth than a picture can hold (a count of 2e9, as a hand-edited
// data file may bring): one message, nothing drawn, the forms back.
TEST_F(plots, AWholeGearTooLargeToDrawEndsThePlotWithOneMessage) {
    generated_gear(0);
    {
        gear_record r_ = p.state.design.record(0);
        r_.tooth_count = 2e9;
        p.state.design.set_record(0, r_);
    }
    const std::size_t pictures = display.shown().size();
    screen
        .then([&] {
            p.screen_plot_options.plot_type_buttons(2).set_value(true);
            p.screen_plot_options.gear_boxes(0).set_value(1);
            p.screen_plot_options.plot_button.set_focus();
        })
        .key(key::enter);
    p.main_form.plot_to_screen_item.click.fire();
    let_timers_run();
    EXPECT_EQ(io.messages, (std::vector<std::string>{" 6 Overflow in plotscreen2"}));
    EXPECT_EQ(display.shown().size(), pictures);
    EXPECT_FALSE(display.screen().graphics());
    EXPECT_TRUE(p.main_form.visible());
}

// What a command lets escape, with the main window hidden as a plot hides it, becomes
// its run-time error; the menu bar is back and takes the next key.
TEST_F(plots, AnErrorNoCommandTrapsIsShownAndTheProgramGoesOn) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { throw std::length_error("vector::reserve"); }, " 7 Out of memory"},
        {[] { throw std::bad_alloc(); }, " 7 Out of memory"},
        {[] { throw std::overflow_error("too big"); }, " 6 Overflow"},
        {[] { throw std::out_of_range("at"); }, " 9 Subscript out of range"},
        {[] { throw std::invalid_argument("stoi"); }, " 5 Illegal function call"},
        {[] { throw 42; }, " 5 Illegal function call"},
    };
    screen.key(key::enter);  // the About form away
    app.run_until_idle();
    for (const auto& [failure, message] : cases) {
        io.messages.clear();
        p.main_form.save_data_item.click = [&] {
            p.main_form.hide();
            failure();
        };
        screen.alt('F').key(key::enter);
        app.run_until_idle();
        EXPECT_EQ(io.messages, (std::vector<std::string>{message}));
        EXPECT_TRUE(p.main_form.visible()) << message;
        screen.alt('F');
        app.run_until_idle();
        EXPECT_TRUE(p.main_form.menu.is_open()) << message;
        screen.key(key::escape);
        app.run_until_idle();
    }
}

TEST_F(plots, OneSpacePlotShowsTheSelectedWire) {
    generated_gear(0);
    p.main_form.wire_list_items(0).click.fire();
    let_timers_run();
    ASSERT_TRUE(g.wire_lists(0).visible());
    const auto plot_with = [&](bool wire) {
        screen
            .then([&] {
                p.screen_plot_options.plot_type_buttons(1).set_value(true);
                p.screen_plot_options.gear_boxes(0).set_value(1);
                ASSERT_TRUE(p.screen_plot_options.wire_boxes(0).visible());
                p.screen_plot_options.wire_boxes(0).set_value(wire ? 1 : 0);
                p.screen_plot_options.plot_button.set_focus();
            })
            .key(key::enter);
        p.main_form.plot_to_screen_item.click.fire();
        let_timers_run();
        return pixels_of(display.shown().back(), 12);
    };
    g.wire_lists(0).set_list_index(g.wire_lists(0).list_count() / 2);
    const int without = plot_with(false);
    EXPECT_GT(plot_with(true), without + 200);
}

TEST_F(plots, CutPlotDrawsTheDotsAndReturnsToTheForms) {
    calculated_gear(0, "20", "10", "20");
    app.activate(g);
    p.main_form.cut_plot_items(0).click.fire();
    ASSERT_EQ(display.shown().size(), 2u);
    EXPECT_GT(pixels_of(display.shown()[1], 15), 50);
    EXPECT_TRUE(p.main_form.visible());
    EXPECT_EQ(app.active_form(), &g);
    // Too few teeth: the message and no plot.
    g.teeth_text(0).set_text("3");
    p.main_form.cut_plot_items(0).click.fire();
    EXPECT_EQ(io.messages.back(), "Must generate at least 4 teeth");
    EXPECT_EQ(display.shown().size(), 2u);
}

TEST_F(plots, PlotColorsMarksGearOneAndTheArrowsChangeItsColour) {
    screen.advance(100ms)
        .then([&] {
            EXPECT_EQ(p.plot_colours.position().column, 13);
            EXPECT_EQ(p.plot_colours.selcolor(), 12);
            p.plot_colours.colour_boxes(12).set_focus();
        })
        .key(key::right)
        .key(key::enter);
    p.main_form.plot_colours_item.click.fire();
    EXPECT_FALSE(p.plot_colours.visible());
    EXPECT_EQ(record(0).plot_colour, 13);
}

}  // namespace
}  // namespace pinaxel::forms

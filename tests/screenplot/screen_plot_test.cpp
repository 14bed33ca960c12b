#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphics/png_file.h"
#include "platform/text_file.h"
#include "screenplot/plot_fixture.h"
#include "screenplot/flank_renderer.h"
#include "screenplot/reference_marks.h"
#include "screenplot/wire_mark.h"
#include "screenplot/video_modes.h"

namespace pinaxel {
namespace {

using graphics::screen_mode;
using testing::count_colour;
using testing::generated_set;
using testing::lit_near;
using testing::pixel_of;
using testing::scripted_interaction;

// One screen plot of gear 1 on a display with every mode; the picture is what the
// display showed while it waited for the key.
struct plot_run {
    gear_set set = generated_set();
    plot_choices choices;
    graphics::memory_display display;
    scripted_interaction io;
    plot_window window{};

    plot_run() { choices.gear[0] = true; }
    const graphics::framebuffer& run(screen_mode vidmode = screen_mode::vga) {
        screen_plot plot{display, io, set, choices, vidmode};
        run_screen_plot(plot);
        window = plot.plotwin;
        EXPECT_EQ(display.shown().size(), 1u);
        EXPECT_FALSE(display.screen().graphics()) << "back in text mode";
        return display.shown().back();
    }
};

TEST(ScreenPlot, OneToothIsSymmetricAboutTheYAxis) {
    plot_run p;
    p.choices.lines[0] = {.tooth_centre_line = true};
    const auto& fb = p.run();
    EXPECT_EQ(
        p.window.half_width,
        frametooth(std::vector<framed_gear>{{20, 2.2, 1.75, p.set.records[0].tip_half_angle, {}}})
            ->half_width);
    int lit = 0, asymmetric = 0;
    for (int y = 24; y <= 456; ++y)
        for (int dx = 1; dx <= 288; ++dx) {
            const int left = fb.pixel(320 - dx, y), right = fb.pixel(320 + dx, y);
            lit += right != 0;
            asymmetric += left != right;
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(asymmetric, 0);
    // The tip land is one continuous arc across the axis: lit at 90 degrees and at both
    // of its ends.
    const auto& r = p.set.records[0];
    const pixel_of at{p.window};
    for (double a : {0.0, r.tip_half_angle * 0.95, -r.tip_half_angle * 0.95})
        EXPECT_TRUE(lit_near(fb, at, -1.1 * std::sin(a), 1.1 * std::cos(a), 12)) << a;
}

TEST(ScreenPlot, WholeGearDrawsEveryToothClockwiseFromTheAxis) {
    for (auto type : {plot_type::whole_tooth, plot_type::whole_space}) {
        plot_run p;
        p.choices.type = type;
        const auto& fb = p.run();
        const pixel_of at{p.window};
        EXPECT_FLOAT_EQ(p.window.top, 1.1f + 2.2f / 40);
        // 20 tips on the outside circle, the first on +y for type 2 and half a pitch
        // round for type 3; nothing at the outside circle over the spaces.
        const double half_pitch = pi / 20;
        const double first = type == plot_type::whole_tooth ? pi / 2 : pi / 2 + half_pitch;
        for (int e = 0; e < 20; ++e) {
            const double tip = first - e * 2 * half_pitch, space = tip - half_pitch;
            EXPECT_TRUE(lit_near(fb, at, 1.1 * std::cos(tip), 1.1 * std::sin(tip), 12)) << e;
            EXPECT_FALSE(lit_near(fb, at, 1.1 * std::cos(space), 1.1 * std::sin(space), 12, 2))
                << e;
        }
    }
}

TEST(ScreenPlot, LandsCoverTheirHalfAnglesAndPointedTeethHaveNoTipLand) {
    gear_set set = generated_set();
    const gear_record& r = set.records[0];
    ASSERT_GT(r.tip_half_angle, 0);
    ASSERT_GT(r.start_roll_angle, 0);
    plot_choices choices;
    graphics::memory_display display;
    scripted_interaction io;
    screen_plot plot{display, io, set, choices, screen_mode::vga};
    plot.plotwin = *framegear(std::vector<framed_gear>{{20, 2.2, 1.75, r.tip_half_angle, {}}});
    set_plot_window(plot);
    const pixel_of at{plot.plotwin};
    const auto angles_lit = [&](double radius) {
        // The angles (from +y, clockwise positive) at which points lie on that circle.
        std::vector<double> angles;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (display.screen().pixel(x, y)) {
                    const double wx = (x - 320) * 2 * plot.plotwin.half_width / 576;
                    const double wy = (240 - y) * 2 * plot.plotwin.half_width / 576;
                    EXPECT_NEAR(std::hypot(wx, wy), radius, 0.02);
                    angles.push_back(std::atan2(wx, wy));
                }
        return angles;
    };
    // Tooth view: the tip land runs from -at to +at about +y.
    draw_land(plot, 0, false, false, land::tip);
    for (double a : angles_lit(1.1)) EXPECT_LE(std::abs(a), r.tip_half_angle + 0.01);
    EXPECT_TRUE(lit_near(display.screen(), at, 0, 1.1, 12));
    // The root land halves beside the tooth reach from the space centres at -/+ pi/N
    // towards it, no further than the root land's half-angle.
    display.screen().clear_viewport(0);
    draw_land(plot, 0, false, false, land::root);
    for (double a : angles_lit(0.875)) {
        EXPECT_GE(std::abs(a), pi / 20 - r.start_roll_angle - 0.01);
        EXPECT_LE(std::abs(a), pi / 20 + 0.01);
    }
    // A pointed tooth and a gear without root land draw nothing.
    set.records[0].tip_half_angle = 0;
    set.records[0].start_roll_angle = 0;
    display.screen().clear_viewport(0);
    draw_land(plot, 0, false, true, land::tip);
    draw_land(plot, 0, true, true, land::root);
    EXPECT_EQ(count_colour(display.screen(), 12), 0);
    EXPECT_TRUE(io.messages.empty());
}

// A window one pixel per 1/100 inch: W = 2.88, B = 0.
screen_plot blank_plot(graphics::memory_display& display, scripted_interaction& io,
                       const gear_set& set, const plot_choices& choices) {
    screen_plot plot{display, io, set, choices, screen_mode::vga};
    plot.plotwin = {2.88f, 0.f, 4.32f};
    plot.curcolor = 14;
    set_plot_window(plot);
    return plot;
}

TEST(ScreenPlot, DashesAreEightPixelsEverySixteen) {
    gear_set set;
    plot_choices choices;
    graphics::memory_display display;
    scripted_interaction io;
    screen_plot plot = blank_plot(display, io, set, choices);
    // Left to right, then the same line right to left, one row apart.
    dashed_line(plot, -2.0f, 2.0f, 2.0f, 2.0f);
    dashed_line(plot, 2.0f, 1.9f, -2.0f, 1.9f);
    const auto runs = [&](int y) {
        std::vector<std::pair<int, int>> r;  // start, length
        for (int x = 0; x < 640; ++x)
            if (display.screen().pixel(x, y)) {
                if (r.empty() || r.back().first + r.back().second != x) r.push_back({x, 0});
                ++r.back().second;
            }
        return r;
    };
    const pixel_of at{plot.plotwin};
    struct {
        float y, end_x;
    } lines[] = {{2.0f, 2.0f}, {1.9f, -2.0f}};
    for (const auto& line : lines) {
        // 400 pixels: 25 whole dashes and a last one that starts on the end point.
        auto r = runs(at.y(line.y));
        ASSERT_EQ(r.size(), 26u) << line.y;
        const std::size_t last = line.end_x > 0 ? r.size() - 1 : 0;
        EXPECT_EQ(r[last].second, 1) << line.y;
        EXPECT_EQ(r[last].first, at.x(line.end_x)) << line.y;
        r.erase(r.begin() + static_cast<long>(last));
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].second, 9) << line.y << " dash " << i;  // 8 pixels between its ends
            if (i > 0) {
                EXPECT_EQ(r[i].first - r[i - 1].first, 16) << line.y << " dash " << i;
            }
        }
    }
    // A line shorter than a dash is one dash to its end.
    display.screen().clear_viewport(0);
    dashed_line(plot, 0.f, 3.f, 0.f, 3.03f);
    EXPECT_EQ(count_colour(display.screen(), 14), 4);
}

TEST(ScreenPlot, ReferenceCirclesAreWholeRoundTheCentreElseArcsAboveTheBottom) {
    gear_set set;
    plot_choices choices;
    graphics::memory_display display;
    scripted_interaction io;
    screen_plot plot{display, io, set, choices, screen_mode::vga};
    plot.curcolor = 9;
    // Whole gear: the window holds the centre and the circle is dashed all round.
    plot.plotwin = {2.8f, -2.1f, 2.1f};
    set_plot_window(plot);
    dashed_circle(plot, 0, 0, 1.5f);
    const pixel_of whole{plot.plotwin};
    int quadrant[4] = {};
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (display.screen().pixel(x, y) == 9) ++quadrant[(x < 320) + 2 * (y > 240)];
    for (int q : quadrant) EXPECT_GT(q, 50);
    EXPECT_TRUE(lit_near(display.screen(), whole, 1.5, 0, 9));  // the first dash at 0
    // One-tooth view of the 20-tooth gear: the outside circle r = 1.1 leaves the window
    // through its sides; the dots start there and end there.
    plot.plotwin = *frametooth(std::vector<framed_gear>{{20, 2.2, 1.75, 0, {}}});
    set_plot_window(plot);
    const float w = plot.plotwin.half_width;
    dashed_circle(plot, 0, 0, 1.1f);
    const pixel_of tooth{plot.plotwin};
    const double a0 = pi / 2 - std::asin(w / 1.1);
    EXPECT_TRUE(lit_near(display.screen(), tooth, 1.1 * std::cos(a0), 1.1 * std::sin(a0), 9, 2));
    EXPECT_TRUE(lit_near(display.screen(), tooth, 0, 1.1, 9, 3));
    // A circle wholly below the window bottom draws nothing, and so does one shorter
    // than one dash period.
    display.screen().clear_viewport(0);
    dashed_circle(plot, 0, 0, plot.plotwin.bottom * 0.99f);
    dashed_circle(plot, 0, 0, w / 288 * 2);
    EXPECT_EQ(count_colour(display.screen(), 9), 0);
}

TEST(ScreenPlot, SpaceViewShowsTheSelectedWireAndFramesItsTop) {
    plot_run p;
    p.choices.type = plot_type::space;
    p.choices.wire_ticked[0] = p.choices.wire_enabled[0] = true;
    p.choices.wire_line[0] = ".1728  1.9480";
    EXPECT_FLOAT_EQ(wire_top_distance(p.choices, 0), 1.948f + 0.0864f);
    // The wire sticks out far above the tips: the window top is raised to its top.
    const auto& fb = p.run();
    const float wire_top = 1.948f + 0.0864f;
    EXPECT_NEAR(p.window.top, wire_top + (wire_top - 0.875f) / 40, 1e-6);
    // Its circle: radius 0.0864 about (0, 1.948).
    const pixel_of at{p.window};
    for (double a = 0; a < 2 * pi; a += pi / 8)
        EXPECT_TRUE(lit_near(fb, at, 0.0864 * std::cos(a), 1.948 + 0.0864 * std::sin(a), 12)) << a;
    EXPECT_FALSE(lit_near(fb, at, 0, 1.948, 12, 3));

    // No line selected: no wire (and wire_top_distance counts as 0); nor when the box is disabled.
    for (int variant = 0; variant < 2; ++variant) {
        plot_run q;
        q.choices.type = plot_type::space;
        q.choices.wire_ticked[0] = true;
        q.choices.wire_enabled[0] = variant == 0;
        q.choices.wire_line[0] = variant == 0 ? "" : ".1728  1.9480";
        EXPECT_EQ(wire_top_distance(q.choices, 0), variant == 0 ? 0.f : wire_top);
        const auto& none = q.run();
        const pixel_of at2{q.window};
        EXPECT_FALSE(lit_near(none, at2, 0.0864, 1.948, 12, 1)) << variant;
    }
}

TEST(ScreenPlot, PromptLineOnlyWhenChosenButAlwaysAKey) {
    for (bool prompt : {true, false}) {
        plot_run p;
        p.choices.prompt = prompt;
        const auto& fb = p.run();
        EXPECT_EQ(fb.text_row(1).substr(0, 25),
                  prompt ? "press any key to continue" : std::string(25, ' '));
        EXPECT_EQ(p.display.timeouts().back(), std::nullopt);
    }
}

TEST(ScreenPlot, WithoutGraphicsTheTwoLinesAndAKey) {
    plot_run p;
    const auto& fb = p.run(screen_mode::text);
    EXPECT_EQ(fb.text_row(1).substr(0, 29), "GRAPHICS CAPABILITY NOT FOUND");
    EXPECT_EQ(fb.text_row(2).substr(0, 25), "Press any key to continue");
    EXPECT_EQ(p.display.text_mode_returns(), 1);
}

TEST(ScreenPlot, AModeTheDisplayLacksIsReportedAndThePlotEndsInTextMode) {
    plot_run p;
    graphics::memory_display ega_only{screen_mode::ega};
    screen_plot plot{ega_only, p.io, p.set, p.choices, screen_mode::vga};
    run_screen_plot(plot);
    ASSERT_GE(p.io.messages.size(), 2u);
    EXPECT_EQ(p.io.messages[0], " 5 Illegal function call");
    EXPECT_EQ(p.io.messages[1], " 5 Illegal function call in flnkscrn");
    EXPECT_FALSE(ega_only.screen().graphics());
}

TEST(ScreenPlot, GearsShareOneWindowAndEachHasItsColour) {
    plot_run p;
    p.set.records[1] = p.set.records[0];
    p.set.forms[1] = p.set.forms[0];
    // Gear 2: the same tooth form, scaled down in its record's diameters only matters for
    // framing; here it is the same gear in colour 9 drawn after gear 1.
    p.set.records[1].plot_colour = 9;
    p.choices.gear[1] = true;
    const auto& fb = p.run();
    EXPECT_EQ(count_colour(fb, 12), 0);  // gear 2 drawn over every point of gear 1
    EXPECT_GT(count_colour(fb, 9), 500);
}

// Pictures of the four plot types of the 20-tooth gear, for a person to look at.
TEST(ScreenPlot, WritesThePicturesOfTheFourPlotTypes) {
    const char* names[] = {"screen-plot-tooth.png", "screen-plot-space.png",
                           "screen-plot-whole-tooth.png", "screen-plot-whole-space.png"};
    for (int type = 0; type < 4; ++type) {
        plot_run p;
        p.set = generated_set(".0001");
        p.choices.type = static_cast<plot_type>(type);
        p.choices.lines[0] = {.tooth_centre_line = true,
                              .space_centre_line = true,
                              .pitch_circle = true,
                              .outside_circle = true,
                              .root_circle = true,
                              .base_circle = true};
        p.choices.wire_ticked[0] = p.choices.wire_enabled[0] = true;
        p.choices.wire_line[0] = ".1728  1.0000";
        graphics::write_png_file(local_files(), names[type], p.run());
        EXPECT_TRUE(local_files().exists(names[type]));
        EXPECT_TRUE(p.io.messages.empty());
    }
}

}  // namespace
}  // namespace pinaxel

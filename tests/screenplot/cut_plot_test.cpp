/*
 * Runs cutplot on an in-memory display and checks what it leaves behind: the frames shown, the
 * messages, the plot window, the generation context and the calls that hide and show the forms.
 * Each test builds a cut_run, takes a run from it and passes that to cutplot with gear index 0.
 * Results are read only after the call, since cutplot fills in the window and the context.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/rack.h"
#include "screenplot/cut_plot.h"
#include "screenplot/plot_fixture.h"

namespace pinaxel {
namespace {

using graphics::screen_mode;
using testing::count_colour;
using testing::lit_near;
using testing::pixel_of;
using testing::scripted_interaction;
using testing::standard_gear;

// Counts calls instead of setting flags, so a test can tell one hide and one show from repeated
// ones.
struct counting_host final : plot_host {
    int hidden = 0, shown = 0;
    void hide_forms() override { ++hidden; }
    void show_forms() override { ++shown; }
};

struct cut_run {
    gear_set set;
    generation_context ctx;
    graphics::memory_display display;
    scripted_interaction io;
    counting_host host;
    cut_plot_run run(screen_mode vidmode, std::string_view increment) {
        // The tests read ctx, display, io and host back from this struct after cutplot, so it has
        // to outlive the run. The increment is a string_view, so its text must stay alive as well;
        // the tests pass literals.
        return {display, io, set, ctx, vidmode, increment, host};
    }
    cut_run() { set.records[0] = standard_gear(); }
};

TEST(CutPlot, NeedsFourTeethAndEveryValue) {
    struct row {
        // A null message means the gear is refused without a word.
        const char* name;
        void (*change)(gear_record&);
        const char* message;
    };
    const row table[] = {
        {"3 teeth", [](gear_record& g) { g.tooth_count = 3; }, "Must generate at least 4 teeth"},
        {"no fillet", [](gear_record& g) { g.fillet_radius = 0; }, nullptr},
        {"no nctt", [](gear_record& g) { g.nctt = 0; }, nullptr},
        {"no pitch", [](gear_record& g) { g.pitch_diameter = 0; }, nullptr},
    };
    for (const auto& r : table) {
        cut_run c;
        r.change(c.set.records[0]);
        auto run = c.run(screen_mode::vga, ".001");
        cutplot(run, 0);
        EXPECT_EQ(c.io.messages.size(), r.message ? 1u : 0u) << r.name;
        if (r.message) {
            EXPECT_EQ(c.io.messages[0], r.message) << r.name;
        }
        EXPECT_TRUE(c.display.shown().empty()) << r.name;
        // A refusal comes before the forms are hidden, so there is nothing to bring back.
        EXPECT_EQ(c.host.hidden, 0) << r.name;
    }
}

TEST(CutPlot, DotsRunFromTheRackTipCornerUpTheFlankToTheOutsideCircle) {
    cut_run fine, coarse;
    auto a = fine.run(screen_mode::vga, ".001");
    auto b = coarse.run(screen_mode::vga, ".030");
    cutplot(a, 0);
    cutplot(b, 0);
    ASSERT_EQ(fine.display.shown().size(), 1u);
    const auto& fb = fine.display.shown()[0];
    const pixel_of at{a.plotwin};
    // The first dot: the rack tip corner at travel 0, on the root circle's height.
    const double rr = 1.75 / 2;
    EXPECT_TRUE(lit_near(fb, at, fine.ctx.rack_corner_x, rr, 15));
    // Every dot lies inside the outside circle (plus one pixel of rounding).
    const double pixel = a.plotwin.half_width / 288;
    int dots = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (fb.pixel(x, y)) {
                ++dots;
                // Undoes the mapping to the screen: column 320 is x = 0 and row 24 the window's
                // top, with rows counting downwards. Column 608, for example, gives 288 * pixel,
                // which is half_width.
                const double wx = (x - 320) * pixel, wy = a.plotwin.top - (y - 24) * pixel;
                EXPECT_LE(std::hypot(wx, wy), 1.1 + 1.5 * pixel);
                EXPECT_GE(std::hypot(wx, wy), rr - 1.5 * pixel);
            }
    // A fixed step: the coarse increment gives far fewer dots.
    const int coarse_dots = count_colour(coarse.display.shown()[0], 15);
    // Lit pixels are counted, and dots sharing a pixel count once, so the ratio may fall well
    // short of the 30 between the increments.
    EXPECT_GT(dots, 5 * coarse_dots);
    // Without this an empty coarse plot would satisfy the comparison above.
    EXPECT_GT(coarse_dots, 3);
    // The context holds the rack values and the increment of the setting; the gear does
    // not change.
    EXPECT_NEAR(fine.ctx.increment_exponent, 3, 1e-6);
    EXPECT_EQ(fine.ctx.mean_step, 0);
    EXPECT_EQ(fine.set.records[0].tip_half_angle, standard_gear().tip_half_angle);
    EXPECT_EQ(fine.host.hidden, 1);
    EXPECT_EQ(fine.host.shown, 1);
    EXPECT_FALSE(fine.display.screen().graphics());
}

TEST(CutPlot, FramesTheSpaceWithTheStoredTipHalfAngle) {
    cut_run c;
    c.set.records[0].tip_half_angle = 0.02;
    auto run = c.run(screen_mode::vga, ".001");
    cutplot(run, 0);
    // Same outside and root diameters as the standard gear, with no wire; the windows can be
    // compared exactly because framespace is expected to receive equal inputs.
    const auto expected = framespace(std::vector<framed_gear>{{20, 2.2, 1.75, 0.02, {}}});
    EXPECT_EQ(run.plotwin.top, expected->top);
    EXPECT_EQ(run.plotwin.bottom, expected->bottom);
    EXPECT_EQ(run.plotwin.half_width, expected->half_width);
}

TEST(CutPlot, WithoutGraphicsTheTwoLinesAKeyAndTheFormsAgain) {
    cut_run c;
    auto run = c.run(screen_mode::text, ".001");
    cutplot(run, 0);
    ASSERT_EQ(c.display.shown().size(), 1u);
    EXPECT_EQ(c.display.shown()[0].text_row(1).substr(0, 29), "GRAPHICS CAPABILITY NOT FOUND");
    EXPECT_EQ(c.display.shown()[0].text_row(2).substr(0, 25), "Press any key to continue");
    EXPECT_EQ(c.host.shown, 1);
}

TEST(CutPlot, AnErrorEndsThePlotSilently) {
    cut_run c;
    auto run = c.run(screen_mode::vga, "0");  // ln(1 / 0)
    cutplot(run, 0);
    EXPECT_TRUE(c.io.messages.empty());
    EXPECT_TRUE(c.display.shown().empty());
    EXPECT_FALSE(c.display.screen().graphics());
    // The forms must come back on the error path too, or the user would be left without them.
    EXPECT_EQ(c.host.shown, 1);
}

}  // namespace
}  // namespace pinaxel

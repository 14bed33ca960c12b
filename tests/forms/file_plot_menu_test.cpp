// Plot, To File in the running program: the file plot dialog, modal in the top left
// corner, whose gear buttons follow the generated state of the gears.

#include <gtest/gtest.h>

#include "forms/program_fixture.h"

namespace pinaxel::forms {
namespace {

using testing::program_fixture;
using toolkit::key;

struct file_plot_menu : ::testing::Test, program_fixture {
    file_plot_menu() {
        screen.key(key::escape);  // the About form of the start-up
        app.run_until_idle();
    }
};

TEST_F(file_plot_menu, OpensModalAtTheTopLeftWithTheGeneratedGears) {
    calculated_gear(1, "20", "10", "20");
    g.commands.generate_one(1);
    let_timers_run();
    bool shown = false;
    screen.alt('P').type("F").then([&] {
        shown = p.file_plot.visible();
        EXPECT_TRUE(p.file_plot.modal());
        EXPECT_EQ(p.file_plot.row(), 0);
        EXPECT_EQ(p.file_plot.column(), 0);
        EXPECT_FALSE(p.file_plot.gear_buttons(0).visible());
        EXPECT_TRUE(p.file_plot.gear_buttons(1).visible() && p.file_plot.gear_buttons(1).enabled());
        EXPECT_TRUE(p.file_plot.gear_buttons(1).value());
        EXPECT_EQ(p.file_plot.chosen_gear(), 1);
        EXPECT_NE(screen.row(0).find("File Plot"), std::string::npos);
    });
    screen.key(key::escape);  // Cancel(Done)
    app.run_until_idle();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(p.file_plot.visible());

    // An edit of the gear voids it, and its button goes.
    g.teeth_text(1).set_text("21");
    EXPECT_FALSE(p.file_plot.gear_buttons(1).visible() || p.file_plot.gear_buttons(1).value());
    EXPECT_EQ(p.file_plot.chosen_gear(), gear_count);
}

}  // namespace
}  // namespace pinaxel::forms

// The configuration file seen from the main window: the start-up read and File, Save
// Configuration.

#include <gtest/gtest.h>

#include "forms/gearmdi.h"
#include "persistence/memory_files.h"
#include "platform/toolkit/memory_back_end.h"

namespace pinaxel::forms {
namespace {

struct configured_window : ::testing::Test {
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    application_state state;
    every_mode_available display;
    gearmdi mdi{app, state, display};
    pinaxel::testing::memory_files files;

    void start() {
        mdi.use_files(files);
        mdi.show();
        app.run_until_idle();
    }
    std::array<std::int16_t, 3> colours() const {
        return {state.gears.records[0].plot_colour, state.gears.records[1].plot_colour,
                state.gears.records[2].plot_colour};
    }
};

TEST_F(configured_window, WithoutAFileStartsWithTheRecoveryValues) {
    start();
    EXPECT_EQ(colours(), (std::array<std::int16_t, 3>{12, 9, 14}));
    EXPECT_EQ(state.gears.cavity_expansion, 1);
    EXPECT_EQ(state.gears.electrode_overburn, 0);
    EXPECT_TRUE(mdi.mnuprom.checked());
    EXPECT_TRUE(mdi.mnuintro.checked());
    EXPECT_EQ(state.vidmode, mode_vga);
    EXPECT_TRUE(mdi.mnuvga.checked());
}

TEST_F(configured_window, TakesTheFileAndWritesItBackUnchanged) {
    configuration saved;
    saved.plot_screen_prompt = 0;
    saved.vidmode = mode_ega;
    saved.plot_colour = {1, 2, 3};
    saved.increment = ".003";
    saved.output_resolution = ".001";
    saved.electrode_overburn = .005;
    saved.cavity_expansion = 1.002;
    saved.line_box(line_option::pitch_circle, 1) = 1;
    saved.intro_screen = 0;
    files.files["px112.cfg"] = configuration_text(saved);
    start();
    EXPECT_FALSE(mdi.mnuprom.checked());
    EXPECT_FALSE(mdi.mnuintro.checked());
    EXPECT_EQ(state.vidmode, mode_ega);
    EXPECT_TRUE(mdi.mnuega.checked());
    EXPECT_TRUE(mdi.mnuvga.enabled());
    EXPECT_EQ(colours(), saved.plot_colour);
    EXPECT_EQ(state.gears.cavity_expansion, 1.002);

    files.files.clear();
    screen.alt('F').type("C");
    app.run_until_idle();
    EXPECT_EQ(files.files.at("px112.cfg"), configuration_text(saved));
    EXPECT_FALSE(app.modal_open());  // nothing is shown on success
}

TEST_F(configured_window, AFailedSaveIsShownAndTheProgramGoesOn) {
    files.files["px112.cfg"] = "-1\r\n";
    files.read_only.insert("px112.cfg");
    start();
    std::string shown;
    screen.alt('F').type("C").then([&] {
        for (int r = 0; r < toolkit::screen_rows; ++r) {
            if (screen.row(r).find("Permission denied") != std::string::npos) shown = screen.row(r);
        }
    }).key(toolkit::key::enter);
    app.run_until_idle();
    EXPECT_NE(shown.find(" 70 Permission denied"), std::string::npos);
    EXPECT_EQ(files.files.at("px112.cfg"), "-1\r\n");
    EXPECT_FALSE(app.modal_open());
    EXPECT_TRUE(mdi.visible());
}

}  // namespace
}  // namespace pinaxel::forms

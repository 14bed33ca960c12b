// The configuration file seen from the program: the start-up read into the main window,
// the gear data form and the option dialogs, and File, Save Configuration.

#include <gtest/gtest.h>

#include "forms/design_link.h"
#include "forms/program.h"
#include "support/scripted_interaction.h"
#include "persistence/data_file.h"
#include "platform/memory_files.h"
#include "toolkit/memory_back_end.h"

namespace pinaxel::forms {
namespace {

using graphics::screen_mode;
// A display that shows the modes up to its best one.
struct limited_display : video_probe {
    screen_mode best = screen_mode::vga;
    bool switch_to(screen_mode mode) override { return mode <= best; }
    void text_mode() override {}
};

struct configured_program : ::testing::Test {
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    limited_display display;
    pinaxel::testing::scripted_interaction io;
    pinaxel::testing::memory_files files;
    program p{app, display, io};

    void start() {
        bind_design_files(p, files);
        p.start_up();
        app.run_until_idle();
    }
    std::array<std::int16_t, 3> colours() const {
        const auto& r = p.state.design.gears().records;
        return {r[0].plot_colour, r[1].plot_colour, r[2].plot_colour};
    }
};

TEST_F(configured_program, WithoutAFileStartsWithTheRecoveryValues) {
    start();
    EXPECT_EQ(colours(), (std::array<std::int16_t, 3>{12, 9, 14}));
    EXPECT_EQ(p.state.design.gears().cavity_expansion, 1);
    EXPECT_EQ(p.gear_data.expansion_text.text(), "1.");
    EXPECT_EQ(p.gear_data.overburn_text.text(), ".");
    EXPECT_TRUE(p.main_form.prompt_item.checked());
    EXPECT_TRUE(p.main_form.intro_item.checked());
    EXPECT_EQ(p.headless_display.shown().size(), 1u);  // the intro
    EXPECT_EQ(p.state.vidmode, screen_mode::vga);
    EXPECT_EQ(p.increment_options.increment_box.text(), ".0001");
    EXPECT_EQ(p.file_plot.resolution_text.text(), ".00005");
}

// A video mode that is not a screen mode, with the intro ticked: the program starts in
// the best mode and says once, after start-up, which line it did not take.
TEST(ConfiguredProgram, AVideoModeOutOfRangeIsReplacedByTheBestAndNamed) {
    for (const char* mode : {"1", "3", "7", "10", "-1", "-32768"}) {
        toolkit::memory_back_end screen;
        toolkit::application app{screen};
        limited_display display;
        pinaxel::testing::scripted_interaction io;
        pinaxel::testing::memory_files files;
        program p{app, display, io};
        files.files["px112.cfg"] =
            std::string("-1\r\n") + mode + "\r\n99\r\n";  // cut after a colour
        bind_design_files(p, files);
        p.start_up();
        app.run_until_idle();
        EXPECT_EQ(p.state.vidmode, screen_mode::vga) << mode;
        EXPECT_TRUE(p.main_form.vga_item.checked()) << mode;
        EXPECT_EQ(p.state.design.gears().records[0].plot_colour, 12) << mode;
        EXPECT_EQ(
            io.messages,
            (std::vector<std::string>{
                std::string("px112.cfg line 2: video mode ") + mode +
                " is not a screen mode; 12 is used\r\n"
                "px112.cfg line 3: Gear 1 plot colour 99 is not a colour 0 to 15; 12 is used"}))
            << mode;
    }
}

TEST_F(configured_program, TakesTheFileAndWritesItBackUnchanged) {
    configuration saved;
    saved.plot_screen_prompt = 0;
    saved.vidmode = screen_mode_number(screen_mode::ega);
    saved.plot_colour = {1, 2, 3};
    saved.increment = ".003";
    saved.output_resolution = ".001";
    saved.electrode_overburn = .005;
    saved.cavity_expansion = 1.002;
    saved.line_box(line_option::pitch_circle, 1) = 1;
    saved.intro_screen = 0;
    files.files["px112.cfg"] = configuration_text(saved);
    start();
    EXPECT_FALSE(p.main_form.prompt_item.checked());
    EXPECT_FALSE(p.main_form.intro_item.checked());
    EXPECT_TRUE(p.headless_display.shown().empty());  // no intro while its item is unticked
    EXPECT_EQ(p.state.vidmode, screen_mode::ega);
    EXPECT_TRUE(p.main_form.ega_item.checked());
    EXPECT_TRUE(p.main_form.vga_item.enabled());
    EXPECT_EQ(colours(), saved.plot_colour);
    EXPECT_EQ(p.gear_data.expansion_text.text(), "1.002");
    EXPECT_EQ(p.increment_options.increment_box.text(), ".003");
    EXPECT_EQ(p.file_plot.resolution_text.text(), ".001");
    EXPECT_EQ(p.line_options.pitch_circle_boxes(1).value(), 1);
    EXPECT_EQ(p.line_options.pitch_circle_boxes(0).value(), 0);

    files.files.clear();
    screen.alt('F').type("C");
    app.run_until_idle();
    EXPECT_EQ(files.files.at("px112.cfg"), configuration_text(saved));
    EXPECT_TRUE(io.messages.empty());  // nothing is shown on success
}

TEST_F(configured_program, AFailedSaveIsShownAndTheProgramGoesOn) {
    files.files["px112.cfg"] = "-1\r\n";
    files.read_only.insert("px112.cfg");
    start();
    p.main_form.save_configuration_item.click.fire();
    app.run_until_idle();
    EXPECT_EQ(io.messages, std::vector<std::string>{" 70 Permission denied"});
    EXPECT_EQ(files.files.at("px112.cfg"), "-1\r\n");
    EXPECT_TRUE(p.main_form.visible());
}

// A design saved where VGA works, loaded where only CGA does, keeps the mode it has.
TEST_F(configured_program, ADataFileAsksOnlyForAModeTheDisplayHas) {
    display.best = screen_mode::cga;
    data_file d;
    d.settings.vidmode = screen_mode_number(screen_mode::vga);
    files.files["vga.dat"] = data_file_text(d);
    start();
    p.file_names.filedialog(file_mode::load);
    p.file_names.name_text.set_text("vga.dat");
    p.file_names.action_button.press();
    app.run_until_idle();
    EXPECT_FALSE(p.file_names.visible());
    EXPECT_EQ(p.state.vidmode, screen_mode::cga);
    EXPECT_TRUE(p.main_form.cga_item.checked());
    EXPECT_FALSE(p.main_form.vga_item.checked());
}

}  // namespace
}  // namespace pinaxel::forms

#pragma once
// The whole program on one screen: the main window with its menus, every form, and which
// menu item runs which command. main() makes one program and runs its start-up:
//
//   toolkit::application app{terminal};
//   forms::program pinaxel{app, video};
//   pinaxel.start_up();
//   app.run();
//
// Members are declared in the order they are built; a form that another needs comes first.

#include "forms/about_form.h"
#include "forms/application_state.h"
#include "forms/design_changes.h"
#include "forms/file_name_form.h"
#include "forms/gear_data_form.h"
#include "forms/gearmdi.h"
#include "forms/increment_form.h"
#include "forms/measured_tooth_form.h"
#include "forms/line_options_form.h"
#include "forms/plot_commands.h"
#include "forms/video_probe.h"
#include "help/help_engine.h"
#include "graphics/graphics_display.h"
#include "graphics/memory_display.h"
#include "platform/screen_named_files.h"
#include "toolkit/toolkit.h"
#include "plotfile/file_plot_form.h"
#include "screenplot/plot_colours_form.h"
#include "screenplot/screen_plot_options_form.h"
#include "forms/meter_form.h"
#include "forms/screen_interaction.h"

namespace pinaxel::forms {

class program {
public:
    program(toolkit::application& app, video_probe& video);
    // The same with messages and questions going to `io` instead of message boxes (the
    // meter still shows on the screen).
    program(toolkit::application& app, video_probe& video, interaction& io);
    // The same with the plots and the intro shown on `display` (otherwise they are drawn
    // into the headless display, which shows nothing and waits for no key).
    program(toolkit::application& app, video_probe& video, interaction& io,
            graphics::graphics_display& display);
    // Message boxes on the screen and the plots on `display`: the interactive program.
    program(toolkit::application& app, video_probe& video, graphics::graphics_display& display);
    program(const program&) = delete;
    program& operator=(const program&) = delete;
    ~program();

    // The main window's Load (desktop, video mode, gear records), the intro screen when
    // its Options item is ticked, then the About form modeless, the gear data form, and
    // Gear 1's calculate button enabled last. The About form takes the keys until it is
    // put away.
    void start_up();

    toolkit::application& app;
    application_state state;
    gearmdi main_form;
    meter_form meter;
    screen_interaction screen_io;
    interaction& io;  // screen_io unless another was given
    increment_form increment_options;
    line_options_form line_options;
    about_form about;
    file_name_form file_names;
    gear_data_form gear_data;
    screen_plot_options_form screen_plot_options;
    plot_colours_form plot_colours;
    graphics::memory_display headless_display;
    graphics::graphics_display& display;  // headless_display unless another was given
    plot_commands plots;
    help::help_engine help_system;                  // the Help menu's help window and its file
    screen_named_files typed_files{local_files()};  // the plot files' names, as typed
    file_plot_form file_plot;                       // follows the generated state of the gears
    measured_tooth_form inspection;                 // Run, Inspect

private:
    void bind_menus();
    // The About form, modeless at column 9, row 6: at start-up and from the About menu.
    void show_about();
};

}  // namespace pinaxel::forms

// pinaxel: the interactive program. The program's forms on the terminal; its start-up
// shows the main window, the intro, the About form and the gear data form, and the event
// loop runs until File, Exit or until the terminal goes away. Plots and the intro leave
// the forms for the whole terminal (sixel graphics or braille characters) until a key.
// `pinaxel --help` and `pinaxel --version` print and end; any other argument is refused
// with the usage (exit code above 100).

#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "forms/program.h"
#include "forms/video_probe.h"
#include "terminal/standard_terminal.h"
#include "terminal/terminal_graphics_display.h"
#include "terminal/terminal_port.h"
#include "terminal/terminal_screen.h"
#include "platform/text_file.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    using namespace pinaxel;
    // The command line is read before the terminal is touched, so that the usage and the
    // version show in a pipe or a dumb terminal, and a refused line leaves the screen as
    // it was.
    CLI::App options{
        "Designs external spur gears with involute teeth, their mould cavities\n"
        "and EDM electrodes, on an 80 x 25 character screen of forms in this\n"
        "terminal. It takes no arguments; `man pinaxel` describes the menus.",
        "pinaxel"};
    options.set_help_flag("-h,--help", "print this usage and exit");
    options.set_version_flag("--version", "pinaxel " PINAXEL_VERSION,
                             "print the program's version and exit");
    options.failure_message(CLI::FailureMessage::help);
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& refused) {
        return options.exit(refused);
    }
    try {
        terminal::terminal_screen screen;
        toolkit::application app{screen};
        terminal::terminal_graphics_display display{screen, terminal::standard_terminal(),
                                                    local_files(), screen.colours()};
        forms::display_video_probe video{display};
        forms::program pinaxel{app, video, display};
        pinaxel.start_up();
        app.run();
    } catch (const std::exception& failure) {
        // The terminal is back in its ordinary state here: the screen was unwound first.
        std::fprintf(stderr, "pinaxel: %s\n", failure.what());
        return 1;
    }
    return 0;
}

// pinaxel: the interactive program. The program's forms on the terminal; its start-up
// shows the main window, the intro, the About form and the gear data form, and the event
// loop runs until File, Exit or until the terminal goes away. Plots and the intro leave
// the forms for the whole terminal (sixel graphics or braille characters) until a key.
// `pinaxel --version` prints the version and ends.

#include <cstdio>
#include <exception>
#include <string_view>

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
    // Answered before the terminal is touched, so it works in a pipe or a dumb terminal.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("pinaxel %s\n", PINAXEL_VERSION);
        return 0;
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

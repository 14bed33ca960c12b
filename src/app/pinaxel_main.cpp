// pinaxel: the interactive program. The program's forms on the terminal; its start-up
// shows the main window, the About form and the gear data form, and the event loop runs
// until File, Exit or until the terminal goes away.

#include <cstdio>
#include <exception>

#include "forms/program.h"
#include "forms/video_probe.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/toolkit/application.h"

int main() {
    using namespace pinaxel;
    try {
        terminal::terminal_screen screen;
        toolkit::application app{screen};
        forms::every_mode_available video;
        forms::program pinaxel{app, video};
        pinaxel.start_up();
        app.run();
    } catch (const std::exception& failure) {
        // The terminal is back in its ordinary state here: the screen was unwound first.
        std::fprintf(stderr, "pinaxel: %s\n", failure.what());
        return 1;
    }
    return 0;
}

// pinaxel: the interactive program. The main window on the terminal; its Load is the
// start-up, and the event loop runs until File, Exit or until the terminal goes away.

#include <cstdio>
#include <exception>

#include "forms/application_state.h"
#include "forms/gearmdi.h"
#include "forms/video_probe.h"
#include "help/help_engine.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/toolkit/application.h"

int main() {
    using namespace pinaxel;
    try {
        terminal::terminal_screen screen;
        toolkit::application app{screen};
        forms::application_state state;
        forms::every_mode_available video;
        forms::gearmdi main_window{app, state, video};
        help::help_engine help{app};
        main_window.mnuhelp.click = [&help] { help.ShowHelpContents(); };
        main_window.show();
        app.run();
    } catch (const std::exception& failure) {
        // The terminal is back in its ordinary state here: the screen was unwound first.
        std::fprintf(stderr, "pinaxel: %s\n", failure.what());
        return 1;
    }
    return 0;
}

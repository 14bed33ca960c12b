// The main window's start-up probe over the program's terminal display.

#include "forms/video_probe.h"

#include <gtest/gtest.h>

#include "forms/gearmdi.h"
#include "platform/memory_files.h"
#include "terminal/scripted_terminal.h"
#include "terminal/terminal_graphics_display.h"

namespace pinaxel::terminal {
namespace {

using namespace testing;
using pinaxel::testing::memory_files;
using strings = std::vector<std::string>;

// The start-up probe over the terminal display: a terminal that can show neither sixels
// nor Unicode leaves the best mode at 0 with only MONOCHROME enabled and ticked.
TEST(VideoProbeOnTheTerminal, NoPresenterLeavesOnlyMonochrome) {
    strings log;
    scripted_port port{log};
    port.unicode = false;
    port.attributes_answer = "\x1b[?1;2c";
    logged_back_end screen{log};
    memory_files files;
    terminal_graphics_display display{screen, port, files};
    forms::display_video_probe probe{display};
    toolkit::application app{screen};
    forms::application_state state;
    forms::gearmdi mdi{app, state, probe};
    mdi.show();
    app.run_until_idle();
    EXPECT_EQ(state.bestmode, graphics::screen_mode::text);
    EXPECT_EQ(state.vidmode, graphics::screen_mode::text);
    EXPECT_FALSE(mdi.vga_item.enabled());
    EXPECT_FALSE(mdi.cga_item.enabled());
    EXPECT_TRUE(mdi.monochrome_item.enabled());
    EXPECT_TRUE(mdi.monochrome_item.checked());
    EXPECT_EQ(port.attribute_requests, 1);
    EXPECT_FALSE(port.raw);
    EXPECT_EQ(log.back(), "resume");
}

}  // namespace
}  // namespace pinaxel::terminal

/*
 * Checks the main window without a real screen: an in-memory one is fed keys and clicks, and a
 * fake display decides which video modes can be had. The window probes that display, keeps the
 * chosen and the best mode in application_state, and shows them in the Video menu as a tick and as
 * disabled items. Queued input takes effect only when the event loop runs, so the tests run it
 * between an action and its checks.
 */
#include "forms/gearmdi.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "toolkit/memory_back_end.h"

namespace pinaxel::forms {
namespace {

using graphics::screen_mode;
using toolkit::key;

// A display that shows only some screen modes.
struct fake_display : video_probe {
    std::set<screen_mode> modes;
    std::vector<screen_mode> tried;
    bool in_text_mode = true;

    explicit fake_display(std::set<screen_mode> shown) : modes(std::move(shown)) {}
    // A refused mode leaves in_text_mode as it was. A granted one clears it, even when the mode is
    // text, and only text_mode() sets it again; finding it true after a granted switch therefore
    // proves that the probe put the display back.
    bool switch_to(screen_mode mode) override {
        tried.push_back(mode);
        if (!modes.contains(mode)) return false;
        in_text_mode = false;
        return true;
    }
    void text_mode() override { in_text_mode = true; }
};

const std::string check_mark = "\xfb";  // CP437 251 before a ticked item's caption

const std::set<screen_mode> vga_display{screen_mode::vga, screen_mode::vga_bw, screen_mode::ega,
                                        screen_mode::cga, screen_mode::text};
const std::set<screen_mode> ega_display{screen_mode::ega, screen_mode::cga, screen_mode::text};

struct main_window : testing::Test {
    // The order of these members matters: the application is built on the screen, and the window
    // on the application, the state and the display, so they must exist before it and outlive it.
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    application_state state;
    fake_display display{vga_display};
    gearmdi mdi{app, state, display};

    void start() {
        mdi.show();
        app.run_until_idle();
    }
    // ticks(), enabled() and the expected vectors in the tests rely on this order; entry 2, for
    // example, is EGA.
    std::vector<toolkit::menu_item*> video_items() {
        return {&mdi.vga_item, &mdi.vga_bw_item, &mdi.ega_item, &mdi.cga_item,
                &mdi.monochrome_item};
    }
    std::vector<bool> ticks() {
        std::vector<bool> t;
        for (auto* item : video_items()) t.push_back(item->checked());
        return t;
    }
    std::vector<bool> enabled() {
        std::vector<bool> e;
        for (auto* item : video_items()) e.push_back(item->enabled());
        return e;
    }
    // The screen text as one string per row, for finding what a menu shows.
    bool screen_shows(const std::string& text) {
        for (int r = 0; r < toolkit::screen_rows; ++r)
            if (screen.row(r).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(main_window, StartsWithMenuBarOnABlankDesktop) {
    start();
    EXPECT_EQ(screen.row(0),
              "  File  Edit  Run  Plot  Options                             About  Help"
              "        ");
    // The desktop is filled with byte 255, not with ordinary spaces (32), so a row of blanks would
    // not match.
    for (int r = 1; r < toolkit::screen_rows; ++r)
        EXPECT_EQ(screen.row(r), std::string(80, '\xff')) << "row " << r;
}

TEST_F(main_window, StartUpTakesTheBestModeAndDisablesTheWireLists) {
    start();
    EXPECT_EQ(state.vidmode, screen_mode::vga);
    EXPECT_EQ(state.bestmode, screen_mode::vga);
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(display.in_text_mode);
    for (int k = 0; k < gear_count; ++k) EXPECT_FALSE(mdi.wire_list_items(k).enabled()) << k;
    EXPECT_TRUE(mdi.prompt_item.checked());
    EXPECT_TRUE(mdi.intro_item.checked());
    EXPECT_EQ(app.appearance().desktop_fill, 255);
}

struct probe_case {
    std::set<screen_mode> display;
    std::optional<screen_mode> request;  // none: the configuration asks for no mode
    // The mode to use, and below it the best one the display granted. They differ when a lower
    // mode than the best is asked for.
    screen_mode vidmode;
    screen_mode bestmode;
    std::vector<bool> enabled;  // VGA, VGA B+W, EGA, CGA, MONOCHROME
    std::vector<bool> ticked;
    std::vector<screen_mode> tried;
};

TEST(Probemode, ChoosesTheModeAndLimitsTheVideoMenu) {
    using enum screen_mode;
    // The probe works down from VGA and stops at the first mode granted, whatever was requested: a
    // VGA display asked for EGA is tried with vga alone. A request below the best is taken; one
    // above it gives way to the best. Items above the best are disabled, and MONOCHROME stays
    // enabled even when the display refuses text as well.
    const probe_case cases[] = {
        // No request: the best mode.
        {vga_display, std::nullopt, vga, vga, {1, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, {vga}},
        // A VGA display asked for EGA: EGA ticked, nothing disabled.
        {vga_display, ega, ega, vga, {1, 1, 1, 1, 1}, {0, 0, 1, 0, 0}, {vga}},
        // An EGA-only display asked for VGA: the best it has.
        {ega_display, vga, ega, ega, {0, 0, 1, 1, 1}, {0, 0, 1, 0, 0}, {vga, vga_bw, ega}},
        {{cga, text},
         std::nullopt,
         cga,
         cga,
         {0, 0, 0, 1, 1},
         {0, 0, 0, 1, 0},
         {vga, vga_bw, ega, cga}},
        // No graphics at all: only MONOCHROME stays.
        {{},
         std::nullopt,
         text,
         text,
         {0, 0, 0, 0, 1},
         {0, 0, 0, 0, 1},
         {vga, vga_bw, ega, cga, text}},
    };
    // Everything is built anew for each case, because ticks, disabled items and the tried list
    // would otherwise carry over.
    for (const auto& c : cases) {
        toolkit::memory_back_end screen;
        toolkit::application app{screen};
        application_state state;
        fake_display display{c.display};
        gearmdi mdi{app, state, display};
        mdi.probemode(c.request);
        SCOPED_TRACE("request " +
                     (c.request ? std::to_string(screen_mode_number(*c.request)) : "none") +
                     ", best " + std::to_string(screen_mode_number(c.bestmode)));
        EXPECT_EQ(state.vidmode, c.vidmode);
        EXPECT_EQ(state.bestmode, c.bestmode);
        std::vector<bool> enabled, ticked;
        for (auto* item : {&mdi.vga_item, &mdi.vga_bw_item, &mdi.ega_item, &mdi.cga_item,
                           &mdi.monochrome_item}) {
            enabled.push_back(item->enabled());
            ticked.push_back(item->checked());
        }
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(display.tried, c.tried);
        EXPECT_TRUE(display.in_text_mode);
    }
}

TEST_F(main_window, AltLetterOpensAMenu) {
    start();
    screen.alt('F');
    app.run_until_idle();
    ASSERT_TRUE(mdi.menu.is_open());
    for (const char* caption : {"Save Data...", "Load Data...", "Save Configuration", "Exit"})
        EXPECT_TRUE(screen_shows(caption)) << caption;
    screen.key(key::escape);
    app.run_until_idle();
    EXPECT_FALSE(screen_shows("Save Data..."));
}

TEST_F(main_window, VideoMenuMovesTheSingleCheckMark) {
    start();
    screen.alt('O').type("VE");
    app.run_until_idle();
    EXPECT_EQ(state.vidmode, screen_mode::ega);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true, false, false}));
    // Leaves the Video submenu open with nothing chosen, so that its marks can be read off the
    // screen. The M further down is then typed into the same open menu.
    screen.alt('O').type("V");
    app.run_until_idle();
    EXPECT_TRUE(screen_shows(check_mark + "EGA"));
    // This also rules out a mark on VGA B+W, whose caption begins with the same letters.
    EXPECT_FALSE(screen_shows(check_mark + "VGA"));
    screen.type("M");
    app.run_until_idle();
    EXPECT_EQ(state.vidmode, screen_mode::text);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false, false, true}));
}

TEST(MainWindowOnEga, DisabledVideoItemsCannotBeChosen) {
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    application_state state;
    fake_display display{ega_display};
    gearmdi mdi{app, state, display};
    mdi.show();
    // The first V opens the Video submenu. The second V and the B are the letters of VGA and VGA
    // B+W, both disabled on this display, so neither may change the mode.
    screen.alt('O').type("V").type("V").type("B").key(key::escape).key(key::escape);
    app.run_until_idle();
    EXPECT_EQ(state.vidmode, screen_mode::ega);
    EXPECT_TRUE(mdi.ega_item.checked());
    EXPECT_FALSE(mdi.vga_item.checked());
}

TEST_F(main_window, CheckMarkItemsToggle) {
    start();
    screen.alt('O').type("I");
    app.run_until_idle();
    EXPECT_FALSE(mdi.intro_item.checked());
    EXPECT_TRUE(mdi.prompt_item.checked());
    // "Plot screen prompt" shares its access letter with "Plot Colors...": the arrows.
    screen.alt('O').key(key::down).key(key::down).key(key::down).key(key::enter);
    app.run_until_idle();
    EXPECT_FALSE(mdi.prompt_item.checked());
    screen.alt('O').type("I");
    app.run_until_idle();
    EXPECT_TRUE(mdi.intro_item.checked());
}

TEST_F(main_window, FileExitEndsTheLoop) {
    mdi.show();
    screen.alt('F').type("X");
    app.run();  // returns; a script that ran out would throw instead
    EXPECT_TRUE(app.quitting());
}

TEST_F(main_window, MouseOpensFileAndChoosesExit) {
    start();
    // Column 1 is the blank before "File", which begins at column 2, so the click also shows that
    // the padding belongs to the menu's title.
    screen.click(0, 1);
    app.run_until_idle();
    ASSERT_TRUE(mdi.menu.is_open());
    // -1 stands for not found. The caption is searched for below the menu bar instead of being
    // expected at a fixed place, so the test does not depend on the menu's layout.
    int exit_row = -1;
    int exit_column = -1;
    for (int r = 1; r < toolkit::screen_rows && exit_row < 0; ++r) {
        const auto at = screen.row(r).find("Exit");
        if (at != std::string::npos) {
            exit_row = r;
            exit_column = int(at);
        }
    }
    ASSERT_GE(exit_row, 0);
    screen.click(exit_row, exit_column);
    app.run_until_idle();
    EXPECT_TRUE(app.quitting());
}

}  // namespace
}  // namespace pinaxel::forms

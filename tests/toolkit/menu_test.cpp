// The menu bar: keys and mouse open titles, move between items, choose items; disabled
// items are passed over and do nothing; check marks show; Esc closes one level.

#include <gtest/gtest.h>

#include <functional>

#include "toolkit/memory_back_end.h"
#include "sample_forms.h"
#include "screen_text.h"

namespace pinaxel::toolkit::testing {
namespace {

// Members are built in the order they are declared and destroyed in reverse, so the screen and the
// log exist before the application and the form that take them by reference, and outlive them. The
// constructor shows the main form and lets the loop go idle, so a script starts from a drawn menu
// bar with no menu open.
struct menu_fixture {
    memory_back_end screen;
    application app{screen};
    event_log log;
    sample_main main{app, log};
    menu_fixture() {
        main.show();
        app.run_until_idle();
    }
    // The script only puts keys and clicks into the memory back end; nothing reacts until
    // run_until_idle takes them. Checks made after this call see the state once the whole script
    // has been handled. The menu stays as the script left it, so a test can call run again and go
    // on from there.
    void run(const std::function<void(memory_back_end&)>& script) {
        script(screen);
        app.run_until_idle();
    }
    std::vector<std::string> top_left(int rows, int width = 32) {
        return text_rows(screen, 0, rows, 0, width);
    }
};

TEST(MenuBar, ShowsTitlesWithLeadingBlanksAsAGap) {
    menu_fixture f;
    // Titles stand two columns apart: File at 2, Run at 8, Options at 13 to 19. About's caption
    // begins with ten blanks, so its A comes at 20 + 2 + 10 = 32.
    EXPECT_EQ(text_rows(f.screen, 0, 2, 0, 40),
              (std::vector<std::string>{"  File  Run  Options            About   ",
                                        "########################################"}));
    EXPECT_EQ(f.screen.screen().at(0, 2).foreground, 15);  // the access letter F
    EXPECT_EQ(f.screen.screen().at(0, 3).foreground, 0);
}

// One input script and the screen it must lead to. The name becomes part of the test's name, so it
// must be unique in the suite and hold only letters, digits and underscores.
struct screen_case {
    const char* name;
    std::function<void(memory_back_end&)> script;
    std::vector<std::string> rows;  // the top left corner of the screen, 32 columns wide
};
// GoogleTest prints a case by its name, not as the bytes of the struct.
void PrintTo(const screen_case& c, std::ostream* os) { *os << c.name; }

class MenuScreens : public ::testing::TestWithParam<screen_case> {};

TEST_P(MenuScreens, ShowTheOpenMenus) {
    menu_fixture f;
    // Each case has a fixture of its own, so a menu left open by one cannot affect the next. The
    // expected table also sets how many rows are compared, which lets a case list only the rows
    // that matter to it.
    f.run(GetParam().script);
    EXPECT_EQ(f.top_left(int(GetParam().rows.size())), GetParam().rows);
}

// A menu's box starts one column left of its title: Run's R is at column 8 and the border at 7.
// That box is 22 columns wide, 7 to 28, so the submenu of Generate Gear opens at column 29, of
// which the 32 column window shows three. The submenu's top border is one row above the item that
// opened it, which puts its first item level with that item.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuScreens,
    ::testing::Values(
        screen_case{"AltLetterOpensItsTitle",
                    [](memory_back_end& s) { s.alt('f'); },
                    {"  File  Run  Options            ", "#+----------+###################",
                     "#| Open...  |###################", "#| Save     |###################",
                     "#| Exit     |###################", "#+----------+###################",
                     "################################"}},
        screen_case{"F10OpensTheFirstTitle",
                    [](memory_back_end& s) { s.key(key::f10); },
                    {"  File  Run  Options            ", "#+----------+###################"}},
        screen_case{"RightMovesToTheNextTitle",
                    [](memory_back_end& s) { s.alt('F').key(key::right); },
                    {"  File  Run  Options            ", "#######+--------------------+###",
                     "#######| Generate Gear...  >|###", "#######| Wire List          |###",
                     "#######+--------------------+###"}},
        screen_case{"RightOnASubmenuItemOpensIt",
                    [](memory_back_end& s) { s.alt('R').key(key::right); },
                    {"  File  Run  Options            ", "#######+--------------------++--",
                     "#######| Generate Gear...  >|| G", "#######| Wire List          || G",
                     "#######+--------------------+| G", "#############################+--"}},
        screen_case{"CheckMarksShowBeforeTheCaption",
                    [](memory_back_end& s) { s.alt('O'); },
                    {"  File  Run  Options            ", "############+---------------+###",
                     "############|vPlot prompt   |###", "############| Video        >|###",
                     "############+---------------+###"}},
        screen_case{"EscClosesOneLevel",
                    [](memory_back_end& s) { s.alt('R').key(key::enter).key(key::escape); },
                    {"  File  Run  Options            ", "#######+--------------------+###",
                     "#######| Generate Gear...  >|###", "#######| Wire List          |###",
                     "#######+--------------------+###"}},
        screen_case{"EscOnTheTopLevelClosesTheMenu",
                    [](memory_back_end& s) { s.alt('F').key(key::escape); },
                    {"  File  Run  Options            ", "################################"}},
        screen_case{"UnknownKeysLeaveTheMenuOpen",
                    [](memory_back_end& s) {
                        // None of these keys has a use here: File's access letters are o, s and x,
                        // so q matches no item. Two rows are enough to tell the result, because
                        // with the menu closed the second row is all #.
                        s.alt('F').key(key::f5).key(key::insert).type("q").key(key::page_down);
                    },
                    {"  File  Run  Options            ", "#+----------+###################"}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Which item is highlighted: its row shows inverted (light grey on black).
TEST(MenuBar, ArrowsPassOverDisabledItemsAndShowThemDim) {
    menu_fixture f;
    f.run([](memory_back_end& s) { s.alt('F'); });
    // The open title and Open... highlighted, Save dim, the other access letters white.
    EXPECT_EQ(role_rows(f.screen, 0, 6, 0, 16),
              (std::vector<std::string>{".######.a....a..", "................", "..##########....",
                                        "..dddddddddd....", "....a...........",
                                        "................"}));
    // Column 3 holds the first letter of each caption in this box, and rows 2, 3 and 4 are
    // Open..., Save and Exit. A highlight shows as background 0 in place of 7, and a disabled item
    // as foreground 8.
    EXPECT_EQ(f.screen.screen().at(2, 3).background, 0);  // Open... highlighted
    EXPECT_EQ(f.screen.screen().at(3, 3).foreground, 8);  // Save is dim
    f.run([](memory_back_end& s) { s.key(key::down); });
    EXPECT_EQ(f.screen.screen().at(4, 3).background, 0);  // straight to Exit
    EXPECT_EQ(f.screen.screen().at(2, 3).background, 7);
    f.run([](memory_back_end& s) { s.key(key::down); });
    EXPECT_EQ(f.screen.screen().at(2, 3).background, 0);  // and round to Open...
}

// The log is compared whole, so an empty one means that no logging handler ran. The menu_open
// field then tells an item that did nothing, which leaves the menu open, from a menu closed
// without a choice.
struct choice_case {
    const char* name;
    std::function<void(memory_back_end&)> script;
    event_log log;
    bool menu_open;
};
void PrintTo(const choice_case& c, std::ostream* os) { *os << c.name; }

class MenuChoices : public ::testing::TestWithParam<choice_case> {};

TEST_P(MenuChoices, RunTheChosenCommand) {
    menu_fixture f;
    f.run(GetParam().script);
    EXPECT_EQ(f.log, GetParam().log);
    EXPECT_EQ(f.main.menu.is_open(), GetParam().menu_open);
}

// Clicks are given as row, column: (0, 9) is in the title Run, (3, 10) is Wire List in its box,
// (3, 4) is Save in File's box. In the submenu case Enter opens Generate Gear with Gear 1
// highlighted, Down passes over the disabled Gear 2, and Enter runs index 2, logged as "gen 2".
// Left from File goes round to About, which has no items and waits for Enter, while Alt+A runs it
// at once.
INSTANTIATE_TEST_SUITE_P(
    Input, MenuChoices,
    ::testing::Values(
        choice_case{"EnterChoosesTheHighlightedItem",
                    [](memory_back_end& s) { s.alt('F').key(key::enter); },
                    {"open"},
                    false},
        choice_case{"AccessLetterChoosesAnItem",
                    [](memory_back_end& s) { s.alt('F').type("x"); },
                    {"exit"},
                    false},
        choice_case{
            "DisabledItemDoesNothing", [](memory_back_end& s) { s.alt('F').type("s"); }, {}, true},
        choice_case{
            "SubmenuArrayItemGetsItsIndex",
            [](memory_back_end& s) { s.alt('R').key(key::enter).key(key::down).key(key::enter); },
            {"gen 2"},
            false},
        choice_case{"LeftWrapsToATitleWithoutItems",
                    [](memory_back_end& s) { s.alt('F').key(key::left).key(key::enter); },
                    {"about"},
                    false},
        choice_case{"AltLetterOfATitleWithoutItemsRunsIt",
                    [](memory_back_end& s) { s.alt('a'); },
                    {"about"},
                    false},
        choice_case{
            "AltLetterWithoutATitleIsIgnored", [](memory_back_end& s) { s.alt('q'); }, {}, false},
        choice_case{"ClickOnATitleOpensIt", [](memory_back_end& s) { s.click(0, 9); }, {}, true},
        choice_case{"ClickOnTheOpenTitleClosesIt",
                    [](memory_back_end& s) { s.click(0, 9).click(0, 9); },
                    {},
                    false},
        choice_case{"ClickOnAnItemChoosesIt",
                    [](memory_back_end& s) { s.click(0, 9).click(3, 10); },
                    {"wire"},
                    false},
        choice_case{"ClickOnADisabledItemDoesNothing",
                    [](memory_back_end& s) { s.click(0, 3).click(3, 4); },
                    {},
                    true},
        choice_case{"ClickOutsideClosesTheMenu",
                    [](memory_back_end& s) { s.click(0, 3).click(20, 60); },
                    {},
                    false}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(MenuBar, VideoItemsMoveTheSingleCheckMark) {
    menu_fixture f;
    // The v opens the Video submenu, and the e is then looked up there and chooses EGA.
    f.run([](memory_back_end& s) { s.alt('O').type("v").type("e"); });
    EXPECT_FALSE(f.main.vga_item.checked());
    EXPECT_TRUE(f.main.ega_item.checked());
    // Choosing EGA closed the menu, so it is opened again; v alone opens Video without choosing
    // VGA, and the mark must now stand before EGA.
    f.run([](memory_back_end& s) { s.alt('O').type("v"); });
    EXPECT_EQ(text_rows(f.screen, 2, 4, 29, 8),
              (std::vector<std::string>{"+------+", "| VGA  |", "|vEGA  |", "+------+"}));
}

TEST(MenuBar, CheckItemTogglesItsMark) {
    menu_fixture f;
    // Plot prompt is the first item of Options and starts out checked, so Enter clears the mark.
    // The second run picks the same item by its letter and sets it again.
    f.run([](memory_back_end& s) { s.alt('O').key(key::enter); });
    EXPECT_FALSE(f.main.mnuprompt.checked());
    f.run([](memory_back_end& s) { s.alt('O').type("p"); });
    EXPECT_TRUE(f.main.mnuprompt.checked());
}

TEST(MenuBar, DisablingASubmenuItemIsSeenAtOnce) {
    menu_fixture f;
    // This swaps the initial states of Gear 1 and Gear 2 before the menu is opened. The submenu
    // must then highlight index 1 first, so the second Enter logs "gen 1"; states remembered from
    // construction would give "gen 0".
    f.main.generate_items(1).set_enabled(true);
    f.main.generate_items(0).set_enabled(false);
    f.run([](memory_back_end& s) { s.alt('R').key(key::enter).key(key::enter); });
    EXPECT_EQ(f.log, (event_log{"gen 1"}));
}

TEST(MenuBar, ExitEndsTheEventLoop) {
    menu_fixture f;
    // The keys must be queued before run is called, since run gives control back only after the
    // Exit handler has called quit.
    f.screen.alt('F').type("x");
    f.app.run();  // returns instead of waiting for more input
    EXPECT_TRUE(f.app.quitting());
}

}  // namespace
}  // namespace pinaxel::toolkit::testing

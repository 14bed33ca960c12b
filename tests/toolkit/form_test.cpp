// Forms: focus and Tab order, default and cancel buttons, access letters, modal showing,
// load and unload, timers on the test's clock, and keys that mean nothing.

#include <gtest/gtest.h>

#include <stdexcept>

#include "dialog_fixture.h"
#include "toolkit/message_box.h"

namespace pinaxel::toolkit::testing {
namespace {

// The fixture puts the dialog at row 2, column 5, and these rows are 60 wide, so the border runs
// from column 5 to column 64. The arguments of text_rows are the top row, the number of rows, the
// left column and the width.
TEST(Form, DrawsItsBorderTitleAndControls) {
    dialog_fixture f;
    EXPECT_EQ(text_rows(f.screen, 2, 4, 5, 60),
              (std::vector<std::string>{
                  "+------------------------- Sample -------------------------+",
                  "|                                                          |",
                  "|  Name:                                                   |",
                  "|                                                          |"}));
    // Starts one column inside the border at column 6, so neither side border shows. Nine rows
    // from 13 end at row 21, the bottom border of a form 20 rows high.
    EXPECT_EQ(text_rows(f.screen, 13, 9, 6, 56),
              (std::vector<std::string>{
                  "  + Plot type -----------+                              ",
                  "  | (*) 1 Tooth          |                              ",
                  "  | ( ) 1 Space          |                              ",
                  "  | ( ) Whole gear       |                              ",
                  "  +----------------------+    <=#################>      ",
                  "                                                        ",
                  "          <    Ok    >        <  Cancel  >              ",
                  "                                                        ",
                  "--------------------------------------------------------"}));
    // The client area is two cells smaller each way.
    EXPECT_EQ(f.dialog.client_height(), 18);
    EXPECT_EQ(f.dialog.client_width(), 58);
    // The fixture's client area starts at 3, 6, so this caret is at client row 1, column 13, on
    // the same row as the Name label.
    EXPECT_EQ(f.app.caret_state(), (caret{4, 19, true}));  // in the first text box
}

// One row of the Tab table: setup changes the dialog, keys queues the input, and focused is the
// control expected at the end, with its index in brackets if it belongs to an array.
struct tab_case {
    const char* name;
    std::function<void(sample_dialog&)> setup;
    std::function<void(memory_back_end&)> keys;
    const char* focused;
};
// GoogleTest prints a case by its name, not as the bytes of the struct.
void PrintTo(const tab_case& c, std::ostream* os) { *os << c.name; }

class TabOrder : public ::testing::TestWithParam<tab_case> {};

TEST_P(TabOrder, FollowsTabIndexOverUsableStops) {
    dialog_fixture f;
    // Setup runs on a dialog that is already shown, so the focus is on Txtname before any change
    // is made and the Tabs are counted from there.
    GetParam().setup(f.dialog);
    f.run(GetParam().keys);
    EXPECT_EQ(f.focused(), GetParam().focused);
}

void nothing(sample_dialog&) {}
// Captures n by value because the returned function runs later, when the test calls it, after this
// call has ended.
std::function<void(memory_back_end&)> tabs(int n) {
    return [n](memory_back_end& s) {
        for (int i = 0; i < n; ++i) s.key(key::tab);
    };
}

// Unchanged, the dialog has eleven stops: Txtname is 0, lstnames 5, Optplot(0) 8, cmdok 9 and
// cmdcancel 10, so the eleventh Tab is back at Txtname. Hiding the frame takes its whole option
// group out, and eight Tabs then reach cmdok. Giving cmdcancel index 0 puts it directly after
// Txtname, so one Tab reaches it instead of ten.
INSTANTIATE_TEST_SUITE_P(
    Keys, TabOrder,
    ::testing::Values(
        tab_case{"FirstStopAtShow", nothing, tabs(0), "Txtname"},
        tab_case{"TabGoesToTheNextIndex", nothing, tabs(1), "Text1(0)"},
        tab_case{"ComboAndList", nothing, tabs(5), "lstnames"},
        tab_case{"DisabledCheckBoxIsPassedOver", nothing, tabs(8), "Optplot(0)"},
        tab_case{"OptionGroupIsOneStop", nothing, tabs(9), "cmdok"},
        tab_case{"WrapsAfterTheLast", nothing, tabs(11), "Txtname"},
        tab_case{"ShiftTabGoesBack", nothing, [](memory_back_end& s) { s.shift_tab(); },
                 "cmdcancel"},
        tab_case{"HiddenControlIsPassedOver",
                 [](sample_dialog& d) { d.Text1(1).set_visible(false); }, tabs(2), "Text1(2)"},
        tab_case{"NoTabStopIsPassedOver", [](sample_dialog& d) { d.Text1(0).set_tab_stop(false); },
                 tabs(1), "Text1(1)"},
        tab_case{"HiddenFrameControlsAreSkipped",
                 [](sample_dialog& d) { d.path_plot_frame.set_visible(false); }, tabs(8), "cmdok"},
        tab_case{"SelectedOptionIsTheGroupsStop",
                 [](sample_dialog& d) { d.path_plot_buttons(2).set_value(true); }, tabs(8),
                 "Optplot(2)"},
        tab_case{"TabIndexChangedByCode", [](sample_dialog& d) { d.cmdcancel.set_tab_index(0); },
                 tabs(1), "cmdcancel"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// The focus moves inside set_visible itself, as no loop runs before the checks. Text1(0) receives
// it without leaving an entry in the log.
TEST(Form, HidingTheFocusedControlMovesTheFocusOn) {
    dialog_fixture f;
    f.dialog.Txtname.set_visible(false);
    EXPECT_EQ(f.focused(), "Text1(0)");
    EXPECT_EQ(f.log, (event_log{"Txtname lostfocus"}));
}

// The log is the complete expected list, compared exactly, so an extra event fails a case just as
// a missing one does.
struct button_case {
    const char* name;
    std::function<void(memory_back_end&)> keys;
    event_log log;
};
void PrintTo(const button_case& c, std::ostream* os) { *os << c.name; }

class DefaultAndCancel : public ::testing::TestWithParam<button_case> {};

// The fixture clears the log after showing the dialog, so what is compared here comes from the
// keys alone.
TEST_P(DefaultAndCancel, PressTheRightButton) {
    dialog_fixture f;
    f.run(GetParam().keys);
    EXPECT_EQ(f.log, GetParam().log);
}

// Enter and Esc press their buttons without moving the focus, so those cases have no lostfocus
// entry, while an Alt letter focuses the button before it clicks. Shift+Tab from Txtname wraps to
// cmdcancel, and a second one reaches cmdok.
INSTANTIATE_TEST_SUITE_P(
    Keys, DefaultAndCancel,
    ::testing::Values(
        button_case{"EnterInATextBoxPressesTheDefault",
                    [](memory_back_end& s) { s.key(key::enter); },
                    {"cmdok click"}},
        button_case{"EscPressesTheCancelButton",
                    [](memory_back_end& s) { s.key(key::escape); },
                    {"cmdcancel click"}},
        button_case{"EnterOnAButtonPressesThatButton",
                    [](memory_back_end& s) { s.shift_tab().key(key::enter); },
                    {"Txtname lostfocus", "cmdcancel click"}},
        button_case{"SpaceOnAButtonPressesIt",
                    [](memory_back_end& s) { s.shift_tab().shift_tab().type(" "); },
                    {"Txtname lostfocus", "cmdok click"}},
        button_case{"AltAccessLetterPressesAButton",
                    [](memory_back_end& s) { s.alt('c'); },
                    {"Txtname lostfocus", "cmdcancel click"}},
        button_case{"PlainLetterInATextBoxIsText",
                    [](memory_back_end& s) { s.type("c"); },
                    {"Txtname change c"}},
        button_case{"CheckBoxTakesAPlainLetterAsAccess",
                    [](memory_back_end& s) {
                        // Five Tabs reach lstnames and the sixth leaves it. With the focus away
                        // from the text boxes, a plain 2 works as an access letter instead of
                        // being typed.
                        for (int i = 0; i < 6; ++i) s.key(key::tab);
                        s.type("2");
                    },
                    {"Txtname lostfocus", "chkgear(1) 1"}},
        button_case{"LabelLetterFocusesTheNextControl",
                    [](memory_back_end& s) { s.key(key::tab).alt('n').type("x"); },
                    {"Txtname lostfocus", "Txtname gotfocus", "Txtname change x"}},
        button_case{"DisabledControlIgnoresItsLetter", [](memory_back_end& s) { s.alt('3'); }, {}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(Form, ButtonPressedWhileDisabledDoesNothing) {
    dialog_fixture f;
    f.dialog.cmdcancel.set_enabled(false);
    // Esc has no effect of its own on the form: with the cancel button disabled there is no click,
    // and the dialog stays up.
    f.run([](memory_back_end& s) { s.key(key::escape); });
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.dialog.visible());
}

TEST(Form, UnknownKeysChangeNothing) {
    dialog_fixture f;
    // A copy of the grid, not a reference, so later drawing cannot change what the test compares
    // with.
    const cell_grid before = f.screen.screen();
    const int presents = f.screen.presents();
    f.run([](memory_back_end& s) {
        s.key(key::f5).key(key::insert).key(key::f12).alt('q').key(key::page_up);
        s.input(key_event{key::character, 'z', false, true, false});  // Ctrl+Z
        s.input(key_event::of_char(7));                               // a control byte
        s.input(mouse_event{0, 0, mouse_button::right, mouse_action::move});
    });
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.screen.screen(), before);
    EXPECT_EQ(f.screen.presents(), presents);  // nothing changed, nothing presented
    // Txtname has the focus throughout, so a Ctrl+Z or control byte wrongly taken as text would
    // end up here.
    EXPECT_EQ(f.dialog.Txtname.text(), "");
}

TEST(Form, ModalShowReturnsWhenTheFormIsHidden) {
    memory_back_end screen;
    application app{screen};
    event_log log;
    sample_main main{app, log};
    sample_dialog dialog{app, log};
    main.show();
    bool seen_modal = false;
    // While the dialog is up, Alt+F belongs to it (no menu opens) and a click on the
    // main window's menu bar is ignored; then Esc presses its cancel button.
    screen.alt('F')
        .click(0, 3)
        .then([&] { seen_modal = app.modal_open() && !main.menu.is_open(); })
        .key(key::escape)
        .alt('F');
    // This call runs its own loop and returns once the form is hidden, so the input has to be
    // queued before it. It uses the script up to Esc and leaves the last Alt+F in the queue.
    dialog.show(show_mode::modal);
    EXPECT_TRUE(seen_modal);
    EXPECT_EQ(log, (event_log{"load", "resize", "Txtname gotfocus", "cmdcancel click"}));
    EXPECT_FALSE(dialog.visible());
    // Hiding ends the modal loop but does not unload the form.
    EXPECT_TRUE(dialog.loaded());
    app.run_until_idle();  // the Alt+F after the modal loop opens the menu
    EXPECT_TRUE(main.menu.is_open());
}

TEST(Form, ModalLoopThatRunsOutOfInputFailsInsteadOfHanging) {
    dialog_fixture f;
    // The fixture has already shown the dialog, so it is hidden first and then shown again as
    // modal, with nothing queued that could close it.
    f.dialog.hide();
    EXPECT_THROW(f.dialog.show(show_mode::modal), script_exhausted);
}

// A command that traps its own errors catches one thrown inside the modal form it showed:
// the loop it left must not stay behind and keep the keys from every other form.
TEST(Form, ErrorThrownOutOfAModalLoopLeavesNoModalStateBehind) {
    memory_back_end screen;
    application app{screen};
    event_log log;
    sample_main main{app, log};
    sample_dialog dialog{app, log};
    // Replaces the button's handler, so the error starts inside the modal loop and has to pass
    // through show to reach the menu command.
    dialog.cmdok.click = [] { throw std::runtime_error("Division by zero"); };
    main.mnuopen.click = [&] {
        try {
            dialog.show(show_mode::modal);
        } catch (const std::runtime_error&) {
            // The throwing handler hides nothing, so the command takes the dialog down itself.
            dialog.hide();
            log.push_back("trapped");
        }
    };
    main.show();
    // Alt+F opens the menu and the first Enter runs mnuopen, which shows the dialog. The second
    // Enter presses the default button, cmdok, which throws. The last Alt+F is read after the
    // error has been trapped.
    screen.alt('F').key(key::enter).key(key::enter).alt('F');
    app.run_until_idle();
    EXPECT_EQ(log.back(), "trapped");
    EXPECT_FALSE(app.modal_open());
    EXPECT_FALSE(dialog.modal());
    EXPECT_TRUE(main.menu.is_open());  // the Alt+F after the error reaches the menu again
}

TEST(Form, UnloadCanBeCancelled) {
    dialog_fixture f;
    f.dialog.Txtname.set_text("kept");
    f.dialog.refuse_unload = true;
    // A refused unload returns false and must leave everything as it was, including text set by
    // code, which a completed unload would reset.
    EXPECT_FALSE(f.dialog.unload());
    EXPECT_TRUE(f.dialog.visible());
    EXPECT_EQ(f.dialog.Txtname.text(), "kept");
}

TEST(Form, UnloadReturnsControlsToTheirDesignAndLoadRunsAgain) {
    dialog_fixture f;
    f.dialog.Txtname.set_text("typed");
    f.dialog.path_plot_buttons(2).set_value(true);
    f.dialog.chkgear(2).set_enabled(true);
    f.dialog.set_caption("Changed");
    f.dialog.tmrtick.set_enabled(true);
    // Drops whatever the changes above logged, so the exact comparisons below start from an empty
    // log.
    f.log.clear();
    EXPECT_TRUE(f.dialog.unload());
    EXPECT_FALSE(f.dialog.visible());
    EXPECT_EQ(f.dialog.Txtname.text(), "");
    EXPECT_TRUE(f.dialog.path_plot_buttons(0).value());
    EXPECT_FALSE(f.dialog.path_plot_buttons(2).value());
    EXPECT_FALSE(f.dialog.chkgear(2).enabled());
    EXPECT_EQ(f.dialog.caption(), "Sample");
    // The list is filled during load, so it is empty after unload and has its six items again once
    // show has loaded the form.
    EXPECT_EQ(f.dialog.lstnames.list_count(), 0);
    EXPECT_EQ(f.dialog.cboincr.text(), ".0001");
    // Five times the timer's 100 ms interval, and the timer was enabled before the unload, so one
    // left running would have logged a tick.
    f.run([](memory_back_end& s) { s.advance(std::chrono::milliseconds(500)); });
    EXPECT_EQ(f.log, (event_log{"unload"}));  // no timer runs on an unloaded form
    f.dialog.show();
    EXPECT_EQ(f.dialog.lstnames.list_count(), 6);
    EXPECT_EQ(f.log, (event_log{"unload", "load", "resize", "Txtname gotfocus"}));
}

TEST(Form, HiddenFormKeepsItsContents) {
    dialog_fixture f;
    // Esc presses cmdcancel, which hides the dialog without unloading it, so the typed text
    // survives.
    f.run([](memory_back_end& s) { s.type("abc").key(key::escape); });
    EXPECT_FALSE(f.dialog.visible());
    f.dialog.show();
    EXPECT_EQ(f.dialog.Txtname.text(), "abc");
    // Showing a form that is still loaded adds nothing to the log, not even a resize or gotfocus
    // entry.
    EXPECT_EQ(f.log, (event_log{"Txtname change a", "Txtname change ab", "Txtname change abc",
                                "cmdcancel click"}));  // no second load
}

TEST(Timer, FiresAfterItsIntervalOnTheTestClock) {
    dialog_fixture f;
    f.dialog.tmrtick.set_enabled(true);
    // The interval is 100 ms: 99 ms must not fire it, and the 1 ms added below must.
    f.run([](memory_back_end& s) { s.advance(std::chrono::milliseconds(99)); });
    EXPECT_TRUE(f.log.empty());
    f.run([](memory_back_end& s) { s.advance(std::chrono::milliseconds(1)); });
    EXPECT_EQ(f.log, (event_log{"tick"}));
    f.run([](memory_back_end& s) { s.advance(std::chrono::milliseconds(1000)); });
    EXPECT_EQ(f.log, (event_log{"tick"}));  // the handler disabled it
}

TEST(Timer, FiresBeforeInputThatArrivesLater) {
    dialog_fixture f;
    f.dialog.tmrtick.set_enabled(true);
    // The whole script is queued before the loop runs. The tick is due at 100 ms and b arrives at
    // 150 ms, so the tick has to be handled between the two letters.
    f.run([](memory_back_end& s) {
        s.type("a").advance(std::chrono::milliseconds(150)).type("b");
    });
    EXPECT_EQ(f.log, (event_log{"Txtname change a", "tick", "Txtname change ab"}));
}

TEST(Timer, RunsWhileAModalFormWaits) {
    dialog_fixture f;
    f.dialog.tmrtick.set_enabled(true);
    // Queued but not run here, so the 100 ms pass inside the message box's own loop, before Enter
    // answers it.
    f.screen.advance(std::chrono::milliseconds(100)).key(key::enter);
    EXPECT_EQ(message_box(f.app, "wait"), answer::ok);
    EXPECT_EQ(f.log, (event_log{"tick"}));
}

TEST(Timer, SettingTheIntervalStartsTheCountAgain) {
    dialog_fixture f;
    f.dialog.tmrtick.set_enabled(true);
    f.run([](memory_back_end& s) { s.advance(std::chrono::milliseconds(80)); });
    // Starts the count again even though the interval was already 100 ms. The next 80 ms make 160
    // in all but 80 since this call, so nothing fires until 20 more have passed. Without the
    // restart, the tick would come during the second 80.
    f.dialog.tmrtick.set_interval(100);
    f.run([](memory_back_end& s) { s.advance(std::chrono::milliseconds(80)); });
    EXPECT_TRUE(f.log.empty());
    f.run([](memory_back_end& s) { s.advance(std::chrono::milliseconds(20)); });
    EXPECT_EQ(f.log, (event_log{"tick"}));
}

TEST(Screen, MousePointerAndAppearanceSettings) {
    memory_back_end screen;
    application app{screen};
    event_log log;
    sample_main main{app, log};
    main.show();
    app.set_mouse_pointer(mouse_pointer::hourglass);
    EXPECT_EQ(app.pointer(), mouse_pointer::hourglass);
    app.run_until_idle();
    EXPECT_EQ(screen.screen().at(5, 5).character, 176);  // the desktop's usual fill
    app.set_desktop_fill(255);
    // The new fill reaches the screen's cells when the loop next draws, so the test runs it before
    // reading them.
    app.run_until_idle();
    EXPECT_EQ(screen.screen().at(5, 5).character, 255);
    sample_dialog dialog{app, log};
    dialog.show();
    app.set_button_caption_colour(7);
    app.run_until_idle();
    // Row 19 is the button row. Ok starts 15 cells into the text that begins at column 6, which
    // puts the k at column 22.
    EXPECT_EQ(screen.screen().at(19, 22).character, 'k');  // "Ok" of the default button
    EXPECT_EQ(screen.screen().at(19, 22).foreground, 7);
}

TEST(Screen, HangupEndsTheLoop) {
    dialog_fixture f;
    f.screen.input(hangup_event{});
    // Uses run rather than run_until_idle, because the hangup itself has to make the loop return.
    f.app.run();
    EXPECT_TRUE(f.app.quitting());
}

}  // namespace
}  // namespace pinaxel::toolkit::testing

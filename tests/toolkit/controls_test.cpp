// The controls one by one: text box editing, list box and combo box selection and
// scrolling, check boxes and option groups, picture box printing, scroll bars, and the
// mouse on each kind. Writing a value by code fires the same events as the user.

#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace pinaxel::toolkit::testing {
namespace {

// Each case runs in a fresh dialog where Txtname has the focus from the start. The count of
// changes is compared with the size of the whole event log, so the keys of a case must stay inside
// the box: leaving it would add a focus event to the count.
struct edit_case {
    const char* name;
    std::string start;  // written by code before the keys
    std::function<void(memory_back_end&)> keys;
    std::string text;
    // An offset in characters: 0 is in front of the first one, and the length of the text is
    // behind the last, so End in "abc" gives 3.
    int cursor;
    int changes;  // Change events fired by the keys
};
// GoogleTest prints a case by its name, not as the bytes of the struct.
void PrintTo(const edit_case& c, std::ostream* os) { *os << c.name; }

class TextBoxEditing : public ::testing::TestWithParam<edit_case> {};

TEST_P(TextBoxEditing, EditsAtTheCursor) {
    dialog_fixture f;
    // Writing the start text fires Change as well, so the log is emptied afterwards and holds only
    // what the keys cause.
    f.dialog.Txtname.set_text(GetParam().start);
    f.log.clear();
    f.run(GetParam().keys);
    EXPECT_EQ(f.dialog.Txtname.text(), GetParam().text);
    EXPECT_EQ(f.dialog.Txtname.cursor(), GetParam().cursor);
    EXPECT_EQ(int(f.log.size()), GetParam().changes);
}

// LeftAndInsert shows how the numbers come about: "abc" gives three changes and cursor 3, two
// Lefts move it to 1 without an event, and "X" goes in there, leaving "aXbc", cursor 2 and a
// fourth change. Keys that find nothing to remove or nowhere to go fire nothing. A byte above 127
// counts as one character with one change, like a letter.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextBoxEditing,
    ::testing::Values(
        edit_case{"TypingInserts", "", [](memory_back_end& s) { s.type("1 2"); }, "1 2", 3, 3},
        edit_case{"CodeWrittenTextLeavesTheCursorInFront", "20",
                  [](memory_back_end& s) { s.type("1"); }, "120", 1, 1},
        edit_case{"LeftAndInsert", "",
                  [](memory_back_end& s) { s.type("abc").key(key::left).key(key::left).type("X"); },
                  "aXbc", 2, 4},
        edit_case{"HomeAndDelete", "abc",
                  [](memory_back_end& s) { s.key(key::end).key(key::home).key(key::delete_key); },
                  "bc", 0, 1},
        edit_case{"BackspaceAtTheEnd", "abc",
                  [](memory_back_end& s) { s.key(key::end).key(key::backspace); }, "ab", 2, 1},
        edit_case{"BackspaceAtTheStartChangesNothing", "abc",
                  [](memory_back_end& s) { s.key(key::backspace); }, "abc", 0, 0},
        edit_case{"DeleteAtTheEndChangesNothing", "abc",
                  [](memory_back_end& s) { s.key(key::end).key(key::delete_key); }, "abc", 3, 0},
        edit_case{"RightStopsAtTheEnd", "ab",
                  [](memory_back_end& s) { s.key(key::right).key(key::right).key(key::right); },
                  "ab", 2, 0},
        edit_case{"Cp437BytesAreText", "", [](memory_back_end& s) { s.type("\xE6\xFD"); },
                  "\xE6\xFD", 2, 2}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(TextBox, LongTextScrollsToKeepTheCursorInView) {
    dialog_fixture f;  // Txtname: screen row 4, columns 19..38
    // After 26 letters the cursor is at offset 26, behind the last one, and needs a column of its
    // own. The box has 20 columns, so the first character shown is 26 - 19 = 7, the "h", and the
    // caret stands in the last column, 19 + 19 = 38.
    f.run([](memory_back_end& s) { s.type("abcdefghijklmnopqrstuvwxyz"); });
    EXPECT_EQ(text_rows(f.screen, 4, 1, 19, 20)[0], "hijklmnopqrstuvwxyz ");
    EXPECT_EQ(f.app.caret_state(), (caret{4, 38, true}));
    f.run([](memory_back_end& s) { s.key(key::home); });
    EXPECT_EQ(text_rows(f.screen, 4, 1, 19, 20)[0], "abcdefghijklmnopqrst");
    EXPECT_EQ(f.app.caret_state(), (caret{4, 19, true}));
}

TEST(TextBox, ShowsTheStartAgainWhenLeftOrWrittenByCode) {
    dialog_fixture f;  // Txtname: screen row 4, columns 19..38
    // Reads the screen anew at each call, so the dialog must have run and redrawn itself before
    // the result means anything.
    const auto shown = [&] { return text_rows(f.screen, 4, 1, 19, 20)[0]; };
    f.run([](memory_back_end& s) { s.type("abcdefghijklmnopqrstuvwxyz"); });
    EXPECT_EQ(shown(), "hijklmnopqrstuvwxyz ");
    f.run([](memory_back_end& s) { s.key(key::tab); });
    EXPECT_EQ(shown(), "abcdefghijklmnopqrst");
    // Coming back and pressing End scrolls the box again, so that the write by code below starts
    // from a scrolled view.
    f.run([](memory_back_end& s) { s.shift_tab().key(key::end); });
    EXPECT_EQ(shown(), "hijklmnopqrstuvwxyz ");
    // Equal text fires no Change, yet the write must still bring the view back to the start.
    // Returning early from set_text when nothing differs would leave the box scrolled and fail
    // here.
    f.dialog.Txtname.set_text("abcdefghijklmnopqrstuvwxyz");  // the same text, as a Load writes it
    f.app.run_until_idle();
    EXPECT_EQ(shown(), "abcdefghijklmnopqrst");
}

TEST(TextBox, WritingTextByCodeFiresChangeOnlyWhenItDiffers) {
    dialog_fixture f;
    // Only the first of the three writes differs from what its box holds: the second repeats "12"
    // and the third writes an empty text to an empty box. The log is read without running the
    // application, so Change has to fire inside set_text itself.
    f.dialog.Text1(1).set_text("12");
    f.dialog.Text1(1).set_text("12");
    f.dialog.Text1(2).set_text("");
    EXPECT_EQ(f.log, (event_log{"Text1(1) change 12"}));
}

// How the focus comes to Text1(0) (screen row 6, columns 8..17) holding a text written by
// code: from Txtname by Tab, from Text1(1) by Shift+Tab, by a click from Txtname, by a
// click in the box that already has the focus, by a double click, or by the dialog
// opening with the box focused.
enum class arrival { tab, shift_tab, click, click_again, double_click, form_opening };

// The arrival decides whether the start text is selected when the keys come, and with it whether
// typing replaces the text or adds to it.
struct entry_case {
    const char* name;
    std::string start;
    arrival how;
    std::function<void(memory_back_end&)> keys;
    std::string text;
};

class TextBoxEntry : public ::testing::TestWithParam<entry_case> {};

TEST_P(TextBoxEntry, TypingReplaces) {
    dialog_fixture f;
    text_box& box = f.dialog.Text1(0);
    box.set_text(GetParam().start);
    // The box's first character on the screen: row 3 + 3 = 6, column 6 + 2 = 8. A click at column
    // + 3 hits the fourth character, which puts the cursor at offset 3 when the box already has
    // the focus.
    const int row = dialog_fixture::client_row + 3, column = dialog_fixture::client_column + 2;
    switch (GetParam().how) {
    case arrival::tab: f.run([](memory_back_end& s) { s.key(key::tab); }); break;
    case arrival::shift_tab:
        f.dialog.Text1(1).set_focus();
        f.run([](memory_back_end& s) { s.shift_tab(); });
        break;
    // The click that brings the focus selects the whole text instead of placing the cursor, so the
    // typed text replaces it.
    case arrival::click: f.run([&](memory_back_end& s) { s.click(row, column + 3); }); break;
    case arrival::click_again:
        // Tab gives the box the focus first, so the click finds it focused and drops the selection
        // to place the cursor.
        f.run([&](memory_back_end& s) { s.key(key::tab).click(row, column + 3); });
        break;
    case arrival::double_click:
        // The single click in between undoes the selection that Tab made. Without it, typing would
        // replace the text even if the double click selected nothing.
        f.run([&](memory_back_end& s) {
            s.key(key::tab).click(row, column + 1).double_click(row, column + 1);
        });
        break;
    case arrival::form_opening:
        // The box is made the focused one while the dialog is hidden, so neither a key nor the
        // mouse brings the focus there, and the text must still be selected once the dialog is
        // open.
        f.dialog.hide();
        box.set_focus();
        f.dialog.show();
        f.app.run_until_idle();
        break;
    }
    // Stops the case if the arrival went wrong, since the keys would then edit another control and
    // the text compared below would say nothing about the selection.
    ASSERT_EQ(f.focused(), "Text1(0)");
    f.run(GetParam().keys);
    EXPECT_EQ(box.text(), GetParam().text);
}

// The returned function keeps just the pointer, so the text must outlive the case; the string
// literals passed below do.
const auto type = [](const char* text) { return [text](memory_back_end& s) { s.type(text); }; };
const auto then_type = [](key k, const char* text) {
    return [k, text](memory_back_end& s) { s.key(k).type(text); };
};

// With everything selected, Home and Left drop the selection and go to its start, End and Right go
// to its end, and Backspace and Delete remove all of it at once. So Left then "0" gives "012345",
// not an insertion before the last character.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, TextBoxEntry,
    ::testing::Values(
        entry_case{"TabThenTypingReplaces", "1.", arrival::tab, type("1.02"), "1.02"},
        entry_case{"ShiftTabThenTypingReplaces", "1.", arrival::shift_tab, type("5"), "5"},
        entry_case{"ClickThenTypingReplaces", ".", arrival::click, type(".01"), ".01"},
        entry_case{"FormOpeningThenTypingReplaces", "*.*", arrival::form_opening, type("d1.dat"),
                   "d1.dat"},
        entry_case{"ClickInTheFocusedBoxPlacesTheCursor", "12345", arrival::click_again, type("x"),
                   "123x45"},
        entry_case{"DoubleClickSelectsAllAgain", "12345", arrival::double_click, type("9"), "9"},
        entry_case{"EndKeepsTheTextAndAppends", "12345", arrival::tab, then_type(key::end, "6"),
                   "123456"},
        entry_case{"HomeKeepsTheTextAndInserts", "12345", arrival::tab, then_type(key::home, "0"),
                   "012345"},
        entry_case{"RightGoesToTheSelectionEnd", "12345", arrival::tab, then_type(key::right, "6"),
                   "123456"},
        entry_case{"LeftGoesToTheSelectionStart", "12345", arrival::tab, then_type(key::left, "0"),
                   "012345"},
        entry_case{"BackspaceRemovesTheSelection", "12345", arrival::tab,
                   then_type(key::backspace, "7"), "7"},
        entry_case{"DeleteRemovesTheSelection", "12345", arrival::tab,
                   then_type(key::delete_key, ""), ""},
        entry_case{"ShiftHomeSelectsBackFromTheCursor", "12345", arrival::click_again,
                   [](memory_back_end& s) {
                       // Shift is set on the event by hand. The click has put the cursor at offset
                       // 3, so Shift+Home selects "123", and the typed "0" replaces that part and
                       // leaves "045".
                       key_event shift_home = key_event::of(key::home);
                       shift_home.shift = true;
                       s.input(shift_home).type("0");
                   },
                   "045"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(TextBox, SelectionShowsWhiteOnBlueWhileFocused) {
    dialog_fixture f;  // Txtname: screen row 4, columns 19..38
    f.dialog.Text1(0).set_text("12");
    f.run([](memory_back_end& s) { s.type("ab").key(key::tab); });
    // A cell is its character, foreground and background. Tab selected the whole text, so both
    // characters are 15 on 1, while the blank behind them keeps the field's 0 on 15: the selection
    // ends with the text.
    EXPECT_EQ(f.screen.screen().at(6, 8), (cell{'1', 15, 1}));
    EXPECT_EQ(f.screen.screen().at(6, 9), (cell{'2', 15, 1}));
    EXPECT_EQ(f.screen.screen().at(6, 10), (cell{' ', 0, 15}));
    EXPECT_EQ(f.screen.screen().at(4, 19), (cell{'a', 0, 15}));  // left: no selection
    // End drops the selection but keeps the focus, so the colours follow the selection and not the
    // focus alone.
    f.run([](memory_back_end& s) { s.key(key::end); });
    EXPECT_EQ(f.screen.screen().at(6, 8), (cell{'1', 0, 15}));
}

TEST(TextBox, FieldColoursStandOutAndDisabledTextIsDim) {
    dialog_fixture f;
    f.dialog.Txtname.set_text("ab");
    f.app.run_until_idle();
    EXPECT_EQ(f.screen.screen().at(4, 19), (cell{'a', 0, 15}));
    // Txtname has the focus here. A disabled control cannot keep it, so it passes to Text1(0), as
    // checked at the end.
    f.dialog.Txtname.set_enabled(false);
    f.app.run_until_idle();
    EXPECT_EQ(f.screen.screen().at(4, 19), (cell{'a', 8, 15}));
    EXPECT_EQ(f.focused(), "Text1(0)");
}

// lstnames holds, sorted: Base Fillet Outside Pitch Root Tip, four rows shown.
struct list_case {
    const char* name;
    std::function<void(memory_back_end&)> keys;
    // Counted from 0 in sorted order; -1 means that no item is selected.
    int list_index;
    // The item in the first visible row. With six items and four rows it goes from 0 to 2.
    int top_index;
    event_log log;
};
void PrintTo(const list_case& c, std::ostream* os) { *os << c.name; }

class ListBoxSelection : public ::testing::TestWithParam<list_case> {};

TEST_P(ListBoxSelection, MovesAndScrolls) {
    dialog_fixture f;
    f.dialog.lstnames.set_focus();
    // Taking the focus from Txtname logs an event of its own, which is no part of the expected
    // logs.
    f.log.clear();
    f.run(GetParam().keys);
    EXPECT_EQ(f.dialog.lstnames.list_index(), GetParam().list_index);
    EXPECT_EQ(f.dialog.lstnames.top_index(), GetParam().top_index);
    EXPECT_EQ(f.log, GetParam().log);
}

// End selects item 5, and the view scrolls just far enough to show it: 5 - 3 = 2 becomes the top.
// Page Down moves by three of the four rows, from 0 to 3. Mouse positions are sums of the dialog's
// client origin (3, 6), the list's place in it (5, 16) and the cell within the list, so row 2
// under top 0 is Outside. The scroll arrow moves the view without selecting or firing.
INSTANTIATE_TEST_SUITE_P(
    Input, ListBoxSelection,
    ::testing::Values(
        list_case{"NothingSelectedAtFirst", [](memory_back_end&) {}, -1, 0, {}},
        list_case{"DownSelectsTheFirst",
                  [](memory_back_end& s) { s.key(key::down); },
                  0,
                  0,
                  {"lstnames click Base"}},
        list_case{"EndScrollsTheLastIntoView",
                  [](memory_back_end& s) { s.key(key::end); },
                  5,
                  2,
                  {"lstnames click Tip"}},
        list_case{"UpStopsAtTheFirst",
                  [](memory_back_end& s) { s.key(key::down).key(key::up).key(key::up); },
                  0,
                  0,
                  {"lstnames click Base"}},
        list_case{"PageDownMovesARowLessThanTheView",
                  [](memory_back_end& s) { s.key(key::down).key(key::page_down); },
                  3,
                  0,
                  {"lstnames click Base", "lstnames click Pitch"}},
        list_case{"LetterSelectsTheNextItemWithIt",
                  [](memory_back_end& s) { s.type("p").type("r"); },
                  4,
                  1,
                  {"lstnames click Pitch", "lstnames click Root"}},
        list_case{"ClickSelectsTheItemUnderThePointer",
                  [](memory_back_end& s) { s.click(3 + 5 + 2, 6 + 16 + 3); },
                  2,
                  0,
                  {"lstnames click Outside"}},
        list_case{"DoubleClickFiresDblClick",
                  [](memory_back_end& s) { s.double_click(3 + 5 + 1, 6 + 16); },
                  1,
                  0,
                  {"lstnames click Fillet", "lstnames dblclick Fillet"}},
        list_case{"ClickOnTheScrollArrowScrolls",
                  [](memory_back_end& s) { s.click(3 + 5 + 3, 6 + 16 + 13); },
                  -1,
                  1,
                  {}},
        list_case{"ClickBelowTheLastItemSelectsNothing",
                  [](memory_back_end& s) {
                      // End has already selected Tip, so this click on the same item changes
                      // nothing and logs no second event.
                      s.key(key::end).click(3 + 5 + 3, 6 + 16 + 2);  // Tip is the bottom row
                  },
                  5,
                  2,
                  {"lstnames click Tip"}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ListBox, ShowsItsRowsTheSelectionAndTheScrollColumn) {
    dialog_fixture f;
    // Item 4 lies below the first four rows, so the view scrolls by one and begins with Fillet.
    // Selecting by code logs the same click event as the user's choice.
    f.dialog.lstnames.set_list_index(4);
    f.app.run_until_idle();
    // The last of the 14 columns is the scroll column, with an arrow at each end, which leaves 13
    // for the text.
    EXPECT_EQ(text_rows(f.screen, 8, 4, 22, 14),
              (std::vector<std::string>{"Fillet       ^", "Outside      =", "Pitch        #",
                                        "Root         v"}));
    // The selected row inverted up to the scroll column, the others on the list's white.
    EXPECT_EQ(role_rows(f.screen, 8, 4, 22, 14),
              (std::vector<std::string>{
                  "::::::::::::::", "::::::::::::::", "::::::::::::::", "#############:"}));
    EXPECT_EQ(f.screen.screen().at(11, 22).background, 0);  // Root, selected, no focus
    EXPECT_EQ(f.screen.screen().at(10, 22).background, 15);
    EXPECT_EQ(f.log, (event_log{"lstnames click Root"}));
}

TEST(ListBox, SortedInsertKeepsTheSelectionOnItsItem) {
    dialog_fixture f;
    list_box& l = f.dialog.lstnames;
    l.set_list_index(1);  // Fillet
    // The list is sorted, so the new item goes to the front and add_item returns 0. Fillet moves
    // from index 1 to 2, and the selection must move along or it would name another item.
    EXPECT_EQ(l.add_item("Addendum"), 0);
    EXPECT_EQ(l.text(), "Fillet");
    EXPECT_EQ(l.list_index(), 2);
    // Removing the selected item clears the selection; it does not pass to a neighbour.
    l.remove_item(2);
    EXPECT_EQ(l.list_index(), -1);
    EXPECT_EQ(l.text(), "");
    l.set_list_index(99);
    EXPECT_EQ(l.list_index(), -1);
    l.clear();
    EXPECT_EQ(l.list_count(), 0);
}

// Removing items from a list scrolled to its end leaves no blank rows below while items
// hide above (with no scroll column left, a mouse could not reach them).
TEST(ListBox, RemovingItemsScrollsBackSoTheRowsStayFull) {
    dialog_fixture f;
    list_box& l = f.dialog.lstnames;
    l.set_list_index(5);  // Tip, the last: the view shows Outside .. Tip
    ASSERT_EQ(l.top_index(), 2);
    // Five items are left for four rows, so the top can be 1 at most. The next removal leaves
    // four, which all fit: the top becomes 0 and the scroll column gives its place to the text.
    l.remove_item(0);
    EXPECT_EQ(l.top_index(), 1);
    l.remove_item(0);
    EXPECT_EQ(l.top_index(), 0);
    f.app.run_until_idle();
    EXPECT_EQ(text_rows(f.screen, 8, 4, 22, 14),
              (std::vector<std::string>{"Outside       ", "Pitch         ", "Root          ",
                                        "Tip           "}));
}

// cboincr: text ".0001", items .0001 .0003 .001 .030 in the four rows below the text.
TEST(ComboBox, TypingEditsTheTextAndSelectsAMatchingItem) {
    dialog_fixture f;
    f.dialog.cboincr.set_focus();
    f.log.clear();
    // Backspace leaves ".000", which is no item, and "3" makes it ".0003", the second one. Each
    // edit fires its own Change, and finding the matching item adds no click event.
    f.run([](memory_back_end& s) { s.key(key::end).key(key::backspace).type("3"); });
    EXPECT_EQ(f.dialog.cboincr.text(), ".0003");
    EXPECT_EQ(f.dialog.cboincr.list_index(), 1);
    EXPECT_EQ(f.log, (event_log{"cboincr change .000", "cboincr change .0003"}));
    f.run([](memory_back_end& s) { s.type("2"); });
    EXPECT_EQ(f.dialog.cboincr.list_index(), -1);  // .00032 is no item
}

TEST(ComboBox, ArrowsAndClicksPickItemsIntoTheText) {
    dialog_fixture f;
    f.dialog.cboincr.set_focus();
    f.log.clear();
    f.run([](memory_back_end& s) { s.key(key::down); });
    EXPECT_EQ(f.dialog.cboincr.text(), ".0003");
    // The text takes row 5 of the client area and the items rows 6 to 9, so 5 + 4 is the fourth
    // item. The double click below uses screen positions instead, with the client origin (3, 6)
    // added.
    f.click(5 + 4, 2 + 1);  // the fourth item, .030
    EXPECT_EQ(f.dialog.cboincr.text(), ".030");
    f.run([](memory_back_end& s) { s.double_click(3 + 5 + 3, 6 + 2); });
    EXPECT_EQ(f.dialog.cboincr.text(), ".001");
    // Picking an item logs click and no change, although the text changes with it. The double
    // click first picks its item and then fires its own event.
    EXPECT_EQ(f.log, (event_log{"cboincr click .0003", "cboincr click .030", "cboincr click .001",
                                "cboincr dblclick"}));
    EXPECT_EQ(text_rows(f.screen, 8, 5, 8, 12),
              (std::vector<std::string>{".001        ", ".0001       ", ".0003       ",
                                        ".001        ", ".030        "}));
}

TEST(ComboBox, TextWrittenByCodeFiresChange) {
    dialog_fixture f;
    // The matching item is selected as well, but a write by code logs change and not click, the
    // reverse of a pick by the user.
    f.dialog.cboincr.set_text(".030");
    EXPECT_EQ(f.dialog.cboincr.list_index(), 3);
    EXPECT_EQ(f.log, (event_log{"cboincr change .030"}));
}

TEST(CheckBox, SpaceClickAndCodeToggleAndFireClick) {
    dialog_fixture f;
    f.dialog.chkgear(0).set_focus();
    f.log.clear();
    f.run([](memory_back_end& s) { s.type(" "); });
    // The click moves the focus to this box. The click on the disabled one and the later writes by
    // code leave it there.
    f.click(6, 32 + 5);  // chkgear(1)
    f.click(7, 32 + 1);  // chkgear(2) is disabled: nothing
    f.dialog.chkgear(0).set_value(0);
    f.dialog.chkgear(0).set_value(0);  // unchanged: no event
    EXPECT_EQ(f.log, (event_log{"chkgear(0) 1", "chkgear(1) 1", "chkgear(0) 0"}));
    EXPECT_EQ(f.focused(), "chkgear(1)");
    f.app.run_until_idle();
    EXPECT_EQ(text_rows(f.screen, 8, 3, 38, 10),
              (std::vector<std::string>{"[ ] Gear 1", "[X] Gear 2", "[ ] Gear 3"}));
    // The disabled box and its caption dim, the enabled ones plain. The access letters in the
    // last column are left out: a disabled box still shows its letter in white.
    EXPECT_EQ(role_rows(f.screen, 8, 3, 38, 9),
              (std::vector<std::string>{".........", ".........", "ddddddddd"}));
    EXPECT_EQ(f.screen.screen().at(10, 42).foreground, 8);  // disabled shows dim
}

TEST(OptionButtons, OneOfAGroupIsSelected) {
    dialog_fixture f;
    f.click(10 + 1 + 2, 2 + 1 + 5);  // path_plot_buttons(2), inside the frame
    EXPECT_TRUE(f.dialog.path_plot_buttons(2).value());
    EXPECT_FALSE(f.dialog.path_plot_buttons(0).value());
    f.run([](memory_back_end& s) { s.key(key::up); });  // arrows move within the group
    EXPECT_TRUE(f.dialog.path_plot_buttons(1).value());
    EXPECT_EQ(f.focused(), "Optplot(1)");
    // From button 1 the first Down goes to 2, the last of the three, and the second wraps round to
    // 0.
    f.run([](memory_back_end& s) { s.key(key::down).key(key::down); });  // and wrap
    EXPECT_TRUE(f.dialog.path_plot_buttons(0).value());
    f.dialog.path_plot_buttons(2).set_value(true);
    f.run([&](memory_back_end& s) {
        s.double_click(f.client_row + 10 + 1 + 2, f.client_column + 2 + 1 + 5);
    });
    // Each move of the selection logs one click, whether by key, mouse or code. The double click
    // on the button that is already selected still logs click, dblclick and click, so handlers
    // must bear being run for an unchanged selection.
    EXPECT_EQ(f.log, (event_log{"Txtname lostfocus", "Optplot(2) click", "Optplot(1) click",
                                "Optplot(2) click", "Optplot(0) click", "Optplot(2) click",
                                "Optplot(2) click", "Optplot(2) dblclick", "Optplot(2) click"}));
    EXPECT_EQ(text_rows(f.screen, 14, 3, 9, 15),
              (std::vector<std::string>{" ( ) 1 Tooth   ", " ( ) 1 Space   ", " (*) Whole gear"}));
}

TEST(PictureBox, KeepsPrintedTextAndReportsMouseAndKeys) {
    dialog_fixture f;  // pctout: screen rows 13..15, columns 36..55
    picture_box& p = f.dialog.pctout;
    p.print("first line");
    p.set_print_colours(15, 1);
    // With true the print ends without a new line, so "cd" continues the same row and the result
    // is "abcd".
    p.print("ab", true);
    p.print("cd");
    // Three columns are left from column 17 of 20, so "clipped" shows as "cli"; the rest does not
    // wrap to another row.
    p.set_current({.row = 2, .column = 17});
    p.print("clipped");
    f.app.run_until_idle();
    EXPECT_EQ(text_rows(f.screen, 13, 3, 36, 20),
              (std::vector<std::string>{"first line          ", "abcd                ",
                                        "                 cli"}));
    EXPECT_EQ(f.screen.screen().at(14, 36), (cell{'a', 15, 1}));
    EXPECT_EQ(p.at(0, 0).character, 'f');
    f.click(11, 30 + 4);  // no tab stop, yet a click gives it the focus
    EXPECT_EQ(f.focused(), "pctout");
    f.run([](memory_back_end& s) { s.type("S").key(key::tab); });
    // The position in mouseup counts from the picture box's own corner: client (11, 34) less its
    // place at (10, 30) is (1, 4). The typed S reaches the box as a key event, while Tab only
    // moves the focus.
    EXPECT_EQ(f.log, (event_log{"Txtname lostfocus", "pctout mouseup 1,4", "pctout key S",
                                "Txtname gotfocus"}));
    EXPECT_EQ(f.focused(), "Txtname");  // Tab moves on: pctout does not take it
    p.cls();
    f.app.run_until_idle();
    EXPECT_EQ(text_rows(f.screen, 13, 1, 36, 20)[0], "                    ");
}

TEST(ScrollBar, ArrowsAndTrackMoveTheValueWithinItsRange) {
    dialog_fixture f;      // hscpan: row 17, columns 36..55, Min 1, Max 10, LargeChange 5
    f.click(14, 30 + 19);  // right arrow
    // A click on the track moves by LargeChange: 2 + 5 = 7. The next one would give 12 and is held
    // at 10.
    f.click(14, 30 + 15);  // track after the thumb
    f.click(14, 30 + 15);  // again: stops at Max
    f.click(14, 30 + 0);   // left arrow
    // A value below Min is held at 1, and the write fires the event with the value stored, not the
    // one passed.
    f.dialog.hscpan.set_value(-5);
    EXPECT_EQ(f.log, (event_log{"Txtname lostfocus", "hscpan 2", "hscpan 7", "hscpan 10",
                                "hscpan 9", "hscpan 1"}));
    f.app.run_until_idle();
    // Two of the 20 columns are arrows and 18 are track. The thumb takes the first track cell at
    // Min and the last at Max.
    EXPECT_EQ(text_rows(f.screen, 17, 1, 36, 20)[0], "<=#################>");
    f.dialog.hscpan.set_value(10);
    f.app.run_until_idle();
    EXPECT_EQ(text_rows(f.screen, 17, 1, 36, 20)[0], "<#################=>");
}

TEST(ScrollBar, KeysMoveItWhileFocused) {
    dialog_fixture f;
    f.dialog.hscpan.set_focus();
    f.log.clear();
    f.run([](memory_back_end& s) {
        s.key(key::right).key(key::page_down).key(key::end).key(key::left).key(key::home);
    });
    EXPECT_EQ(f.log, (event_log{"hscpan 2", "hscpan 7", "hscpan 10", "hscpan 9", "hscpan 1"}));
}

// A window whose scroll bars run along its bottom border row and its right border column.
struct bordered_window : form {
    explicit bordered_window(application& app)
        : form(app, {.name = "window", .caption = "W", .at = {1, 2, 6, 12}}) {}
    // With on_frame the place counts from the window's outer corner, not the client area: row 5 of
    // a window six rows high is its bottom border, and columns 1 to 10 leave the two corners free.
    scroll_bar across{*this,
                      {.name = "across",
                       .at = {5, 1, 1, 10},
                       .direction = orientation::horizontal,
                       .min = 1,
                       .max = 5,
                       .value = 1,
                       .on_frame = true,
                       .tab_stop = false}};
    // Column 11 is the right border, and rows 1 to 4 lie between the corners.
    scroll_bar down{*this,
                    {.name = "down",
                     .at = {1, 11, 4, 1},
                     .min = 1,
                     .max = 3,
                     .value = 1,
                     .on_frame = true,
                     .tab_stop = false}};
    // An ordinary control for contrast: its (0, 0) is the first cell inside the border, so it must
    // not move because of the bars.
    label inside{*this, {.name = "inside", .at = {0, 0, 1, 10}, .caption = "client"}};
};

TEST(ScrollBar, OnTheBorderDrawsOverTheFrameAndTakesClicksThere) {
    memory_back_end screen;
    application app{screen};
    bordered_window w{app};
    w.show();
    app.run_until_idle();
    EXPECT_EQ(text_rows(screen, 1, 6, 2, 12),
              (std::vector<std::string>{"+--- W ----+", "|client    ^", "|          =",
                                        "|          #", "|          v", "+<=#######>+"}));
    // The window starts at (1, 2), so the arrow at the end of the bottom bar is at row 1 + 5 and
    // column 2 + 10.
    screen.click(6, 12);  // the bottom bar's right arrow, on the border row
    screen.click(5, 13);  // the side bar's down arrow, on the border column
    app.run_until_idle();
    EXPECT_EQ(w.across.value(), 2);
    EXPECT_EQ(w.down.value(), 2);
}

TEST(Label, ClickRunsItsHandler) {
    dialog_fixture f;
    f.dialog.Text1(0).set_focus();
    f.log.clear();
    // The handler of the label gives the focus to Txtname, so the test first moves it away to make
    // the handler's work visible.
    f.click(1, 3);
    EXPECT_EQ(f.focused(), "Txtname");
}

TEST(Mouse, ClickOnAButtonPressesItAndOnADisabledOneDoesNot) {
    dialog_fixture f;
    f.dialog.cmdok.set_enabled(false);
    // The empty log also shows that a click on a disabled button does not take the focus from
    // Txtname.
    f.click(16, 12);
    EXPECT_TRUE(f.log.empty());
    f.dialog.cmdok.set_enabled(true);
    f.click(16, 12);
    // The press moves the focus before the click runs, so lostfocus comes first and Txtname's
    // handler has finished when cmdok hides the dialog.
    EXPECT_EQ(f.log, (event_log{"Txtname lostfocus", "cmdok click"}));
    EXPECT_FALSE(f.dialog.visible());
}

TEST(Mouse, PressOutsideAButtonAndReleaseInsideIsAClick) {
    // What a terminal that reports only releases would make of a click.
    dialog_fixture f;
    // A release alone, in screen positions, with no press before it. It fires the click but does
    // not move the focus, so no lostfocus is logged.
    f.screen.input(mouse_event{19, 40, mouse_button::left, mouse_action::release});
    f.app.run_until_idle();
    EXPECT_EQ(f.log, (event_log{"cmdcancel click"}));
}

}  // namespace
}  // namespace pinaxel::toolkit::testing

// Scrolling by mouse: the wheel over lists and over a form's text, the scroll bar's thumb
// dragged, and a list's scroll column (arrows, track pages, the marker dragged).

#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace pinaxel::toolkit::testing {
namespace {

// Borderless at the screen's top left, so control cells are screen cells.
class scrolling_form : public form {
public:
    // The lists are filled in the body, once the controls exist. Twenty lines in six rows give the
    // tops 0 to 14, and eight increments are one more than the combo box has rows for.
    explicit scrolling_form(application& app)
        : form(app, {.name = "Scrolling", .at = {0, 0, 12, 60}, .border = border_style::none}) {
        for (int i = 0; i < 20; ++i) lstlines.add_item("line " + std::to_string(i));
        for (const char* item : {".0001", ".0003", ".0005", ".001", ".003", ".010", ".015", ".030"})
            cboincre.add_item(item);
    }
    // First in the tab order, so it holds the focus when the form opens; the wheel test relies on
    // that.
    picture_box pcttext{*this, {.name = "pcttext", .at = {0, 0, 8, 20}, .tab = 0}};
    scroll_bar vsctext{
        *this, {.name = "vsctext", .at = {0, 20, 8, 1}, .tab = 1, .min = 1, .max = 20, .value = 1}};
    // Covers columns 24 to 35, the last of which is the scroll column.
    list_box lstlines{*this, {.name = "lstlines", .at = {0, 24, 6, 12}, .tab = 2}};
    combo_box cboincre{*this,
                       {.name = "cboincre", .at = {0, 40, 8, 15}, .text = ".0001", .tab = 3}};
};

// The order of the members matters: app is built on screen and f on app, and they are destroyed in
// reverse.
struct scrolling_fixture {
    memory_back_end screen;
    application app{screen};
    scrolling_form f{app};

    // The form is shown and its pending work is done first, so scripted input meets a painted form
    // with its focus settled.
    scrolling_fixture() {
        f.show();
        app.run_until_idle();
    }
    // The script queues input and the loop then works through it, so a test can check the state as
    // soon as run returns.
    void run(const std::function<void(memory_back_end&)>& script) {
        script(screen);
        app.run_until_idle();
    }
};

// The left button is filled in for every action, wheel turns and moves included.
mouse_event at(int row, int column, mouse_action action) {
    return {row, column, mouse_button::left, action};
}

// A notch scrolls three rows. From 3, six more would reach 21, but the top stops at 20 - 6 = 14,
// and one notch back gives 11. An index of -1 means that nothing was selected.
TEST(Wheel, ScrollsTheListUnderThePointerWithoutSelectingOrFocusing) {
    scrolling_fixture s;
    s.run([](memory_back_end& m) { m.input(at(2, 26, mouse_action::wheel_down)); });
    EXPECT_EQ(s.f.lstlines.top_index(), 3);
    s.run([](memory_back_end& m) {
        for (int i = 0; i < 6; ++i) m.input(at(2, 26, mouse_action::wheel_down));
    });
    EXPECT_EQ(s.f.lstlines.top_index(), 14);  // the last page, no further
    s.run([](memory_back_end& m) { m.input(at(2, 26, mouse_action::wheel_up)); });
    EXPECT_EQ(s.f.lstlines.top_index(), 11);
    EXPECT_EQ(s.f.lstlines.list_index(), -1);
    EXPECT_EQ(s.f.active_control(), &s.f.pcttext);
}

// pcttext has no scrolling of its own, so two notches take vsctext from 1 to 7. Four notches back
// would give -5, and the value stops at the minimum, 1.
TEST(Wheel, OverTextThatDoesNotScrollTurnsTheFormsVerticalBar) {
    scrolling_fixture s;
    s.run([](memory_back_end& m) {
        m.input(at(3, 5, mouse_action::wheel_down)).input(at(3, 5, mouse_action::wheel_down));
    });
    EXPECT_EQ(s.f.vsctext.value(), 7);
    s.run([](memory_back_end& m) {
        for (int i = 0; i < 4; ++i) m.input(at(3, 5, mouse_action::wheel_up));
    });
    EXPECT_EQ(s.f.vsctext.value(), 1);
}

// The six track cells spread over 1 to 20. Row 3 is two fifths of the way, 8.6, which rounds to 9.
// During the drag only the row counts, so column 35 still moves the thumb. The press and the
// release change no value, hence just two entries.
TEST(ScrollBar, TheThumbFollowsADragUntilTheRelease) {
    scrolling_fixture s;  // vsctext: rows 0..7 at column 20, track rows 1..6, thumb at 1
    std::vector<int> values;
    s.f.vsctext.change = [&] { values.push_back(s.f.vsctext.value()); };
    s.run([](memory_back_end& m) {
        m.input(at(1, 20, mouse_action::press))
            .input(at(6, 20, mouse_action::move))  // the last track cell: Max
            .input(at(3, 35, mouse_action::move))  // off the bar, level with cell 3
            .input(at(3, 35, mouse_action::release))
            .input(at(1, 20, mouse_action::move));  // released: the thumb stays
    });
    EXPECT_EQ(values, (std::vector<int>{20, 9}));
    // The drag left the thumb at 9, and a page on this bar, which sets no large_change, adds one.
    s.run([](memory_back_end& m) { m.click(6, 20); });  // below the thumb: a page
    EXPECT_EQ(s.f.vsctext.value(), 10);
}

// One mouse script with the top and selection it must leave. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct column_case {
    const char* name;
    std::function<void(memory_back_end&)> mouse;
    int top;
    int selected = -1;  // the column never selects; a click on an item does
};

class ListScrollColumn : public ::testing::TestWithParam<column_case> {};

// lstlines: 20 items in 6 rows at column 24, its scroll column at 35; the marker runs over
// rows 1..4 for the tops 0..14.
TEST_P(ListScrollColumn, ScrollsWithoutChoosing) {
    // A new fixture for each case, so every script starts at top 0 with nothing selected.
    scrolling_fixture s;
    s.run(GetParam().mouse);
    EXPECT_EQ(s.f.lstlines.top_index(), GetParam().top);
    EXPECT_EQ(s.f.lstlines.list_index(), GetParam().selected);
}

// A page is five rows, one less than the list shows. Paging back goes 0, 5, 10 and then 5: at top
// 10 the marker stands near row 3, so the click on row 1 is above it.
INSTANTIATE_TEST_SUITE_P(
    Mouse, ListScrollColumn,
    ::testing::Values(
        column_case{"DownArrowScrollsOne", [](memory_back_end& m) { m.click(5, 35); }, 1},
        column_case{"TrackBelowTheMarkerPages", [](memory_back_end& m) { m.click(4, 35); }, 5},
        column_case{"TrackAboveTheMarkerPagesBack",
                    [](memory_back_end& m) { m.click(4, 35).click(4, 35).click(1, 35); }, 5},
        column_case{"MarkerDraggedToTheEnd",
                    [](memory_back_end& m) {
                        // Row 9 is below the list and column 30 is off the scroll column; the drag
                        // still holds, and the marker stops at its last row.
                        m.input(at(1, 35, mouse_action::press))
                            .input(at(9, 30, mouse_action::move))
                            .input(at(9, 30, mouse_action::release));
                    },
                    14},
        column_case{"MarkerDraggedHalfway",
                    [](memory_back_end& m) {
                        // Row 2 is one of the three steps between rows 1 and 4: a third of 14 is
                        // 4.7, which rounds to 5.
                        m.input(at(1, 35, mouse_action::press))
                            .input(at(2, 35, mouse_action::move))
                            .input(at(2, 35, mouse_action::release));
                    },
                    5},
        column_case{"MoveAfterPressDragsNothing",
                    [](memory_back_end& m) {
                        // The first release must end the drag. The second press is on item 0 and
                        // selects it, and moving from there onto the scroll column must leave the
                        // top at 0.
                        m.input(at(1, 35, mouse_action::press))
                            .input(at(1, 35, mouse_action::release))
                            .input(at(0, 26, mouse_action::press))
                            .input(at(4, 35, mouse_action::move));
                    },
                    0, 0}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Seven rows for eight items leave a single step to scroll, so a notch of three moves the list by
// one and brings .030 into the bottom row. Clicking that row must choose the item shown there, not
// the one that stood there before.
TEST(ComboBox, EightItemsInSevenRowsShowAScrollColumnAndReachTheLast) {
    scrolling_fixture s;  // cboincre: text at row 0, list rows 1..7, columns 40..54
    EXPECT_EQ(text_rows(s.screen, 1, 1, 54, 1)[0], "^");
    EXPECT_EQ(text_rows(s.screen, 7, 1, 54, 1)[0], "v");
    EXPECT_EQ(text_rows(s.screen, 7, 1, 40, 14)[0], ".015          ");
    s.run([](memory_back_end& m) { m.input(at(4, 45, mouse_action::wheel_down)); });
    EXPECT_EQ(text_rows(s.screen, 7, 1, 40, 14)[0], ".030          ");
    s.run([](memory_back_end& m) { m.click(7, 45); });
    EXPECT_EQ(s.f.cboincre.text(), ".030");
}

}  // namespace
}  // namespace pinaxel::toolkit::testing

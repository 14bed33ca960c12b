// Message boxes run modally through the one event loop: OK, or Yes and No with No the
// default; a title or the default one; text lines broken at CR LF.

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "toolkit/message_box.h"

namespace pinaxel::toolkit::testing {
namespace {

TEST(MessageBox, YesNoShowsTitleTextAndNoFocused) {
    memory_back_end screen;
    application app{screen};
    std::vector<std::string> shown;
    // message_box returns only when it is answered, so all input is queued beforehand. The
    // callback stands in the queue ahead of Enter and so copies the screen while the box is still
    // up.
    screen.then([&] { shown = text_rows(screen, 9, 6, 26, 27); }).key(key::enter);
    EXPECT_EQ(message_box(app, "Overwrite file?", message_buttons::yes_no, "Save"), answer::no);
    // The pointers face inwards around the button with the focus, here No, which is why a bare
    // Enter answers no.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "+--------- Save ----------+", "|                         |",
                         "| Overwrite file?         |", "|                         |",
                         "| <  Yes   >   >   No   < |", "+-------------------------+"}));
}

// The script in keys runs before message_box is called, so it must hold an input that closes the
// box, or the call would not return.
struct answer_case {
    const char* name;
    message_buttons buttons;
    std::function<void(memory_back_end&)> keys;
    answer expected;
};
// GoogleTest prints a case by its name, not as the bytes of the struct.
void PrintTo(const answer_case& c, std::ostream* os) { *os << c.name; }

class MessageBoxAnswers : public ::testing::TestWithParam<answer_case> {};

TEST_P(MessageBoxAnswers, ComeFromKeysAndMouse) {
    memory_back_end screen;
    application app{screen};
    GetParam().keys(screen);
    EXPECT_EQ(message_box(app, "Overwrite file?", GetParam().buttons, "Save"), GetParam().expected);
    EXPECT_FALSE(app.modal_open());
}

// The Yes/No box has its corner at row 9, column 26, as the test above shows, so the click at (13,
// 31) falls on the Y of Yes. In the last case q, F1 and a click outside the box must leave it
// open, and only the n answers it.
INSTANTIATE_TEST_SUITE_P(
    Input, MessageBoxAnswers,
    ::testing::Values(
        answer_case{"EnterOnOk", message_buttons::ok, [](memory_back_end& s) { s.key(key::enter); },
                    answer::ok},
        answer_case{"EscOnOk", message_buttons::ok, [](memory_back_end& s) { s.key(key::escape); },
                    answer::ok},
        answer_case{"EscAnswersNo", message_buttons::yes_no,
                    [](memory_back_end& s) { s.key(key::escape); }, answer::no},
        answer_case{"TabToYesThenEnter", message_buttons::yes_no,
                    [](memory_back_end& s) { s.key(key::tab).key(key::enter); }, answer::yes},
        answer_case{"LeftToYesThenEnter", message_buttons::yes_no,
                    [](memory_back_end& s) { s.key(key::left).key(key::enter); }, answer::yes},
        answer_case{"LeftThenRightBackToNo", message_buttons::yes_no,
                    [](memory_back_end& s) {
                        // Left goes to Yes, the first Right back to No, and the second Right must
                        // stay there; if it went round to Yes, Enter would answer yes.
                        s.key(key::left).key(key::right).key(key::right).key(key::enter);
                    },
                    answer::no},
        answer_case{"AccessLetterY", message_buttons::yes_no,
                    [](memory_back_end& s) { s.type("y"); }, answer::yes},
        answer_case{"ClickOnYes", message_buttons::yes_no,
                    [](memory_back_end& s) { s.click(13, 31); }, answer::yes},
        answer_case{"OtherKeysAreIgnored", message_buttons::yes_no,
                    [](memory_back_end& s) { s.type("q").key(key::f1).click(0, 0).type("n"); },
                    answer::no}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(MessageBox, DefaultTitleAndLineBreaks) {
    memory_back_end screen;
    application app{screen};
    app.set_default_title("Pinaxel");
    std::vector<std::string> shown;
    screen.then([&] { shown = text_rows(screen, 9, 7, 28, 24); }).key(key::enter);
    // With no buttons or title given, the box has a single OK and the application's default title.
    // CR LF counts as one break, so no blank row comes between the lines, and the leading blank is
    // kept. The longest line has 20 characters, which with a border and a blank on each side makes
    // 24 columns, placed at (80 - 24) / 2 = 28.
    message_box(app, " 11 Division by zero\r\nin flank");
    EXPECT_EQ(shown,
              (std::vector<std::string>{"+------ Pinaxel -------+", "|                      |",
                                        "|  11 Division by zero |", "| in flank             |",
                                        "|                      |", "|      >   OK   <      |",
                                        "+----------------------+"}));
}

TEST(MessageBox, FromAHandlerOfAModalFormReturnsToThatForm) {
    dialog_fixture f;
    answer got = answer::ok;
    // This takes the place of the handler the form's constructor attached, which would hide the
    // dialog on every Ok.
    f.dialog.cmdok.click = [&] {
        got = message_box(f.app, "Sure?", message_buttons::yes_no);
        if (got == answer::yes) f.dialog.hide();
    };
    f.dialog.hide();
    // The dialog and the message box read from the same queue in turn. The first Enter clicks Ok,
    // and the handler's message box takes the second; the third Enter clicks Ok again, and the y
    // goes to the second box. Only then does the handler hide the dialog, which lets the modal
    // show below return.
    f.screen.key(key::enter)
        .key(key::enter)  // Ok, then No: the dialog stays
        .then([&] { EXPECT_TRUE(f.dialog.visible()); })
        .key(key::enter)
        .type("y");  // Ok, then Yes: it closes
    f.dialog.show(show_mode::modal);
    EXPECT_EQ(got, answer::yes);
    EXPECT_FALSE(f.dialog.visible());
}

// Characters the screen cannot show are not typed, and a message names them by their code
// points (the first six); more of them while it shows (the rest of a paste) add none.
TEST(MessageBox, NamesTypedCharactersTheScreenLacks) {
    memory_back_end screen;
    application app{screen};
    unshowable_characters gear;  // 歯車
    gear.add(U'\u6B6F');
    gear.add(U'\u8ECA');
    unshowable_characters many;
    // This adds eight characters, U+0410 to U+0417, two more than a message names, so its text
    // must end in "...".
    for (char32_t c = 0x0410; c < 0x0418; ++c) many.add(c);
    // The text is looked for within single rows, so a match broken over two rows would not be
    // found.
    auto shows = [&](std::string_view text) {
        for (const std::string& row : text_rows(screen, 0, screen_rows, 0, screen_columns))
            if (row.find(text) != std::string::npos) return true;
        return false;
    };
    // Each flag starts with the value that fails its check, so a callback that is never reached
    // fails the test too.
    bool named = false, stacked = true, closed = false, first_six = false;
    // The same eight characters are sent twice: first while the message for the other two is up,
    // when they must add nothing, and again after Enter has closed it, when they must bring up a
    // message of their own.
    screen.input(gear)
        .then([&] { named = shows("Not typed: U+6B6F U+8ECA"); })
        .input(many)
        .then([&] { stacked = shows("U+0410"); })
        .key(key::enter)
        .then([&] { closed = !app.modal_open(); })
        .input(many)
        .then([&] { first_six = shows("U+0410 U+0411 U+0412 U+0413 U+0414 U+0415 ..."); })
        .key(key::enter);
    app.run_until_idle();
    EXPECT_TRUE(named);
    EXPECT_FALSE(stacked) << "a second message over the first";
    EXPECT_TRUE(closed);
    EXPECT_TRUE(first_six);
    EXPECT_FALSE(app.modal_open());
}

}  // namespace
}  // namespace pinaxel::toolkit::testing

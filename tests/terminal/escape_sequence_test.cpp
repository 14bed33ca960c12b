/*
 * Checks how escape_sequence turns the characters that follow an ESC into a key, a mouse report or
 * an ignored_sequence. The strings leave out the leading ESC, because the decoder starts just
 * after it. feed_all passes a string on one character at a time until the decoder calls the
 * sequence complete, then hands back the result with what the tests need to see where reading
 * stopped. A string that runs out first stands for input that ended there, and its result is asked
 * for all the same.
 */
#include "terminal/escape_sequence.h"

#include <gtest/gtest.h>

namespace pinaxel::terminal {
namespace {

using toolkit::key;
using toolkit::key_event;
using toolkit::mouse_button;

struct fed {
    decoded_input result;
    bool complete;
    // True when the last character ended the sequence without belonging to it, so the reader has
    // to read it again.
    bool gives_back;
    // The completing character counts too, even one that is given back: "[1;" and a new ESC make
    // 4.
    std::size_t used;  // characters taken before completion
};

fed feed_all(std::u32string_view after_escape) {
    escape_sequence s;
    std::size_t used = 0;
    bool complete = false;
    for (char32_t c : after_escape) {
        ++used;
        if (s.feed(c)) {
            complete = true;
            break;
        }
    }
    // result() is read whether or not feed() reported completion; this is how a lone ESC and a cut
    // report get their meaning.
    return {s.result(), complete, s.gives_back_last(), used};
}

TEST(EscapeSequence, AltLetterAndLoneEscape) {
    EXPECT_EQ(feed_all(U"f").result, decoded_input(key_event::alt_char('f')));
    EXPECT_EQ(feed_all(U"V").result, decoded_input(key_event::alt_char('V')));
    EXPECT_EQ(feed_all(U"").result, decoded_input(key_event::of(key::escape)));
    // These three characters also open longer sequences, so feeding one decides nothing; only the
    // end of the input makes it Alt with that character.
    EXPECT_EQ(feed_all(U"[").result, decoded_input(key_event::alt_char('[')));
    EXPECT_EQ(feed_all(U"O").result, decoded_input(key_event::alt_char('O')));
    EXPECT_EQ(feed_all(U"]").result, decoded_input(key_event::alt_char(']')));
}

// A control character after ESC is not taken as Alt with it. The Escape key is reported, and the
// character is handed back to act by itself; a second ESC may begin a sequence of its own.
TEST(EscapeSequence, EscapeThenControlKeyGivesTheKeyBack) {
    const auto tab = feed_all(U"\t");
    EXPECT_EQ(tab.result, decoded_input(key_event::of(key::escape)));
    EXPECT_TRUE(tab.gives_back);
    const auto twice = feed_all(U"\x1b");
    EXPECT_EQ(twice.result, decoded_input(key_event::of(key::escape)));
    EXPECT_TRUE(twice.gives_back);
}

TEST(EscapeSequence, DecodesX10MouseReports) {
    // Left press at column 10, row 3: bytes 32, 10 + 33, 3 + 33.
    const auto press = feed_all(U"[M +$");
    EXPECT_TRUE(press.complete);
    EXPECT_EQ(press.result, decoded_input(terminal_mouse{3, 10, mouse_button::left,
                                                         terminal_mouse::kind::press}));
    // '#' is 35, and 35 - 32 = 3 is the X10 code for a release, which does not say which button
    // went up; the decoder reports left. '!' is 33, so both coordinates are 0.
    const auto release = feed_all(U"[M#!!");
    EXPECT_EQ(release.result, decoded_input(terminal_mouse{0, 0, mouse_button::left,
                                                           terminal_mouse::kind::release}));
    // The quote is 34, and 34 - 32 = 2 is the right button.
    const auto right = feed_all(U"[M\"!!");
    EXPECT_EQ(std::get<terminal_mouse>(right.result).button, mouse_button::right);
    // The wheel: 64 up, 65 down, 66 and 67 sideways.
    for (auto [report, button] :
         {std::pair{U"[M`!!", mouse_button::left}, std::pair{U"[Ma!!", mouse_button::middle},
          std::pair{U"[Mc!!", mouse_button::right}}) {
        // The first byte less 32 is the code: '`' is 96 and gives 64, 'a' gives 65, 'c' gives 67.
        // For a wheel event the button field carries the direction, not a button held down.
        const auto wheel = feed_all(report);
        EXPECT_EQ(std::get<terminal_mouse>(wheel.result).action, terminal_mouse::kind::wheel);
        EXPECT_EQ(std::get<terminal_mouse>(wheel.result).button, button);
    }
    EXPECT_EQ(feed_all(U"[M ").result, decoded_input(ignored_sequence{}));  // cut short
}

TEST(EscapeSequence, DecodesSgrMouseReports) {
    // SGR reports give decimal numbers counted from 1, column before row, so 11;4 is column 10,
    // row 3. The final letter tells press (M) from release (m), so a release still names its
    // button.
    EXPECT_EQ(feed_all(U"[<0;11;4M").result,
              decoded_input(terminal_mouse{3, 10, mouse_button::left,
                                           terminal_mouse::kind::press}));
    EXPECT_EQ(feed_all(U"[<0;11;4m").result,
              decoded_input(terminal_mouse{3, 10, mouse_button::left,
                                           terminal_mouse::kind::release}));
    // 32 is the motion flag added to button 0, which makes this a move with the left button.
    EXPECT_EQ(feed_all(U"[<32;1;1M").result,
              decoded_input(terminal_mouse{0, 0, mouse_button::left, terminal_mouse::kind::move}));
    // A report with a field missing or not a number is dropped whole; no position is made up for
    // it.
    EXPECT_EQ(feed_all(U"[<0;11M").result, decoded_input(ignored_sequence{}));
    EXPECT_EQ(feed_all(U"[<0;x;4M").result, decoded_input(ignored_sequence{}));
}

// The cursor, editing and function keys as xterm, VT220 terminals, rxvt, the Linux console
// and tmux send them, whatever the terminfo entry says: TERM=xterm-256color lists ESC O H
// for Home, tmux sends ESC [ 1 ~.
TEST(EscapeSequence, DecodesCursorEditingAndFunctionKeysOfCommonTerminals) {
    struct sequence_key {
        std::u32string_view sequence;
        key_event key;
    };
    // The modifier parameter is 1 plus a sum of Shift 1, Alt 2 and Ctrl 4: 5 means Ctrl, 2 Shift,
    // 3 Alt.
    key_event ctrl_home = key_event::of(key::home), shift_end = key_event::of(key::end),
              alt_delete = key_event::of(key::delete_key);
    key_event shift_f1 = key_event::of(key::f1);
    ctrl_home.ctrl = true;
    shift_end.shift = true;
    alt_delete.alt = true;
    shift_f1.shift = true;
    // In the last three rows the letter is the keypad character plus 64: 'p' is 112 and gives 48,
    // '0'; 'k' gives '+'; 'M' gives 13, Enter.
    for (const auto& [sequence, expected] :
         std::initializer_list<sequence_key>{{U"[1~", key_event::of(key::home)},
                                             {U"[4~", key_event::of(key::end)},
                                             {U"[7~", key_event::of(key::home)},
                                             {U"[8~", key_event::of(key::end)},
                                             {U"[H", key_event::of(key::home)},
                                             {U"[F", key_event::of(key::end)},
                                             {U"OH", key_event::of(key::home)},
                                             {U"OF", key_event::of(key::end)},
                                             {U"[2~", key_event::of(key::insert)},
                                             {U"[3~", key_event::of(key::delete_key)},
                                             {U"[5~", key_event::of(key::page_up)},
                                             {U"[6~", key_event::of(key::page_down)},
                                             {U"[A", key_event::of(key::up)},
                                             {U"OD", key_event::of(key::left)},
                                             {U"[1;5H", ctrl_home},
                                             {U"[1;2F", shift_end},
                                             {U"[3;3~", alt_delete},
                                             {U"OP", key_event::of(key::f1)},
                                             {U"OS", key_event::of(key::f4)},
                                             {U"[1;2P", shift_f1},
                                             {U"[11~", key_event::of(key::f1)},
                                             {U"[15~", key_event::of(key::f5)},
                                             {U"[17~", key_event::of(key::f6)},
                                             {U"[21~", key_event::of(key::f10)},
                                             {U"[24~", key_event::of(key::f12)},
                                             {U"[[A", key_event::of(key::f1)},
                                             {U"[[E", key_event::of(key::f5)},
                                             {U"[Z", key_event::of(key::back_tab)},
                                             {U"OM", key_event::of(key::enter)},
                                             {U"Op", key_event::of_char('0')},
                                             {U"Ok", key_event::of_char('+')}}) {
        const auto r = feed_all(sequence);
        EXPECT_TRUE(r.complete);
        // Completion must come exactly at the last character. In "[[A" the second '[' must not end
        // the sequence, or the A would be typed.
        EXPECT_EQ(r.used, sequence.size());
        EXPECT_EQ(r.result, decoded_input(expected))
            << std::string(sequence.begin(), sequence.end());
    }
}

TEST(EscapeSequence, UnknownSequencesAreReadToTheirEndAndDropped) {
    // These include known final characters with parameters that fit no key, such as "[2H" and
    // "[1;9H". The lone backslash is the end mark of an operating system command and must not
    // become Alt+backslash.
    for (std::u32string_view s :
         {U"[1;5X", U"[202~", U"[?1;2c", U"OI", U"[>0;95;0c", U"[2H", U"[9~", U"[1;9H", U"[1;2;3~",
          U"]0;a title\a", U"]11;rgb:0000/0000/0000\a", U"\\"}) {
        const auto r = feed_all(s);
        EXPECT_EQ(r.result, decoded_input(ignored_sequence{}));
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(r.used, s.size()) << "sequence left bytes behind";
    }
    // A long sequence is still read to its final byte, so its tail is not typed...
    const std::u32string long_one = U"[" + std::u32string(100, U'1') + U"m";
    const auto whole = feed_all(long_one);
    EXPECT_TRUE(whole.complete);
    // All 102 characters are taken, well below the limit tested next.
    EXPECT_EQ(whole.used, long_one.size());
    EXPECT_EQ(whole.result, decoded_input(ignored_sequence{}));
    // ...but a runaway one ends at a hard limit instead of swallowing input for ever.
    const auto runaway = feed_all(std::u32string(1000, U'1').insert(0, U"["));
    // No final character ever arrives here, so completion can only come from the limit.
    EXPECT_TRUE(runaway.complete);
    EXPECT_LE(runaway.used, 256u);
    EXPECT_EQ(runaway.result, decoded_input(ignored_sequence{}));
}

TEST(EscapeSequence, ControlCharacterCutsASequenceShortAndIsReadAgain) {
    // ESC [ 1 ; then a new ESC: the cut sequence is dropped, the new one starts cleanly.
    for (std::u32string_view s : {U"[1;\x1b", U"[<0;1\x1b", U"[M \t", U"O\r", U"]2;t\x1b"}) {
        // The ESC after "]2;t" might begin the command's end mark, ESC backslash. Giving it back
        // works either way, since that pair read alone is ignored.
        const auto r = feed_all(s);
        EXPECT_TRUE(r.complete) << "sequence " << r.used;
        EXPECT_EQ(r.used, s.size());
        EXPECT_TRUE(r.gives_back);
        EXPECT_EQ(r.result, decoded_input(ignored_sequence{}));
    }
    // "[<" that turns out to be no mouse report is read on to its final byte too.
    EXPECT_EQ(feed_all(U"[<1?5h").used, 6u);
}

}  // namespace
}  // namespace pinaxel::terminal

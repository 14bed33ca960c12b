// Streams of random and broken terminal input read the way the terminal reads them: an ESC
// starts a sequence that takes characters until it is complete (a character it gives back
// is read again) or the stream ends; any other character is typed when it has a CP437 byte.
// Control sequences the forms do not know, cut short or too long, must never come out as
// typed characters, and nothing may be left undecided.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "terminal/escape_sequence.h"

namespace pinaxel::terminal {
namespace {

using toolkit::key;
using toolkit::key_event;

// The keys an escape sequence spells: cursor, editing and function keys, Shift+Tab.
bool is_sequence_key(key k) {
    if (k >= key::f1 && k <= key::f12) return true;
    switch (k) {
    case key::back_tab:
    case key::up:
    case key::down:
    case key::left:
    case key::right:
    case key::home:
    case key::end:
    case key::insert:
    case key::delete_key:
    case key::page_up:
    case key::page_down: return true;
    default: return false;
    }
}

struct read_input {
    std::vector<key_event> keys;  // typed characters, Alt+characters, Escape, cursor keys
    int mice = 0;
    int ignored = 0;
};

read_input read_stream(const std::u32string& stream) {
    read_input out;
    std::size_t i = 0;
    while (i < stream.size()) {
        const char32_t c = stream[i++];
        if (c != 27) {
            if (auto byte = unicode_to_cp437(c)) out.keys.push_back(key_event::of_char(*byte));
            continue;
        }
        escape_sequence sequence;
        const std::size_t start = i;
        std::size_t fed = 0;
        while (i < stream.size()) {
            ++fed;
            if (sequence.feed(stream[i++])) {
                if (sequence.gives_back_last()) --i;
                break;
            }
            if (fed > 1000) ADD_FAILURE() << "a sequence never ends";
        }
        const decoded_input d = sequence.result();
        if (auto* k = std::get_if<key_event>(&d)) {
            // Escape itself, a cursor, editing or function key that a random sequence
            // happened to spell (ESC [ 4 ~ is End), Alt with a character the screen can
            // show, or a key of the keypad (ESC O p is its 0, ESC O M its Enter).
            const bool keypad = i == start + 2 && stream[start] == U'O';
            if (k->code == key::character)
                EXPECT_TRUE((k->alt && k->character >= 32) ||
                            (keypad &&
                             std::string_view("0123456789*+,-./=").find(char(k->character)) !=
                                 std::string_view::npos))
                    << int(k->character);
            else
                EXPECT_TRUE(k->code == key::escape || is_sequence_key(k->code) ||
                            (keypad && k->code == key::enter))
                    << int(k->code);
            out.keys.push_back(*k);
        } else if (std::holds_alternative<terminal_mouse>(d)) {
            ++out.mice;
        } else {
            ++out.ignored;
        }
    }
    return out;
}

// A control sequence the forms do not know: ESC [ parameters, intermediates, final byte, or
// an operating system command;
// sometimes far too long, sometimes cut short and followed at once by the next sequence.
std::u32string unknown_sequence(std::mt19937& random) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    if (pick(8) == 0) {
        // An operating system command: text ended by BEL or by ESC \ (or cut short).
        std::u32string s = U"\x1b]" + std::u32string(std::size_t(pick(200)), U'x') + U";";
        switch (pick(3)) {
        case 0: return s + U"\a";
        case 1: return s + U"\x1b\\";
        default: return s;
        }
    }
    std::u32string s = U"\x1b[";
    const int parameters = pick(6) == 0 ? 40 + pick(150) : pick(8);
    for (int k = 0; k < parameters; ++k) s += char32_t(U'0' + pick(13));  // digits : ; <
    if (s.size() == 2 && pick(2)) s += U'?';
    if (pick(4) == 0) s += char32_t(0x20 + pick(16));  // an intermediate
    if (pick(5) == 0) return s;                        // cut short
    char32_t final_byte = char32_t(0x40 + pick(63));
    if (s.size() == 2 && final_byte == U'M') final_byte = U'~';  // ESC [ M is a mouse report
    s += final_byte;
    return s;
}

TEST(EscapeFuzz, UnknownCutAndOverlongSequencesTypeNothing) {
    for (unsigned seed : {3u, 17u, 2024u, 777u}) {
        std::mt19937 random(seed);
        std::u32string stream;
        for (int k = 0; k < 2000; ++k) stream += unknown_sequence(random);
        const read_input in = read_stream(stream);
        for (const key_event& k : in.keys)
            EXPECT_TRUE(k.alt || k.code != key::character)
                << "seed " << seed << ": typed '" << char(k.character) << "'";
        EXPECT_GT(in.ignored, 1000) << "seed " << seed;
    }
}

TEST(EscapeFuzz, RandomBytesDecodeToKeysMiceOrNothing) {
    // Random characters with many ESC, [ and < in them, and now and then a wide character.
    for (unsigned seed : {5u, 99u, 4242u}) {
        std::mt19937 random(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        std::u32string stream;
        for (int k = 0; k < 20000; ++k) {
            switch (pick(8)) {
            case 0: stream += U'\x1b'; break;
            case 1: stream += U"[M<;O"[pick(5)]; break;
            case 2: stream += char32_t(pick(0x3000)); break;
            default: stream += char32_t(pick(128)); break;
            }
        }
        const read_input in = read_stream(stream);
        EXPECT_GT(in.keys.size() + std::size_t(in.mice + in.ignored), 0u);
    }
}

}  // namespace
}  // namespace pinaxel::terminal

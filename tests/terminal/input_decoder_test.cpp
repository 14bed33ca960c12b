// The terminal's bytes as the forms receive them. Each case is a few bursts of bytes; after
// each burst nothing more comes for a while (pause).

#include "terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pinaxel::terminal {
namespace {

using toolkit::key;
using toolkit::key_event;
using toolkit::mouse_button;

terminal_input typed(char c) { return key_event::of_char(std::uint8_t(c)); }
terminal_input alt(char c) { return key_event::alt_char(std::uint8_t(c)); }
terminal_input pressed(key k) { return key_event::of(k); }
terminal_input ctrl(char c) {
    key_event e = key_event::of_char(std::uint8_t(c));
    e.ctrl = true;
    return e;
}
terminal_input mouse(int row, int column, terminal_mouse::kind action) {
    return terminal_mouse{row, column, mouse_button::left, action};
}

std::vector<terminal_input> decode(const std::vector<std::string>& bursts) {
    input_decoder in;
    std::vector<terminal_input> out;
    for (const std::string& burst : bursts) {
        for (char c : burst) in.feed(std::uint8_t(c));
        in.pause();
        EXPECT_EQ(in.hold_time().count(), 0) << "held after a pause";
        while (auto d = in.take()) out.push_back(*d);
    }
    return out;
}

std::string repeated(const std::string& s, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += s;
    return out;
}

struct decoder_case {
    const char* name;
    std::vector<std::string> bursts;
    std::vector<terminal_input> expected;
};

void PrintTo(const decoder_case& c, std::ostream* out) { *out << c.name; }

class InputDecoder : public testing::TestWithParam<decoder_case> {};

TEST_P(InputDecoder, Decodes) { EXPECT_EQ(decode(GetParam().bursts), GetParam().expected); }

std::vector<terminal_input> a_parenthesis_100_times() {
    std::vector<terminal_input> out;
    for (int k = 0; k < 100; ++k) {
        out.push_back(typed('A'));
        out.push_back(typed('('));
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, InputDecoder,
    testing::Values(
        // Malformed UTF-8 costs only its own bytes: 41 ff c3 28 e2 82, 100 times in a burst.
        decoder_case{"MalformedBurst",
                     {repeated("\x41\xff\xc3\x28\xe2\x82", 100)},
                     a_parenthesis_100_times()},
        decoder_case{"OneBadByteKeepsTheRest",
                     {"a\xe9.dat"},
                     {typed('a'), typed('.'), typed('d'), typed('a'), typed('t')}},
        decoder_case{
            "SurrogateAndOverlongDropped", {"\xed\xa0\x80x\xc0\x80y"}, {typed('x'), typed('y')}},
        decoder_case{"Utf8Characters",
                     {"\xc3\xbc", "\xe2\x96\x91", "\xe6\xad\xaf\xe8\xbb\x8a"},
                     {typed('\x81'), typed('\xb0'), unshowable_character{0x6B6F},
                      unshowable_character{0x8ECA}}},
        // A high byte alone is a key with Alt (xterm's eightBitInput): E6 is Alt+f.
        decoder_case{
            "EightBitAlt", {"\xe6", "\xc6", "x\xf8"}, {alt('f'), alt('F'), typed('x'), alt('x')}},
        decoder_case{"EscapeAlt",
                     {"\x1b"
                      "f",
                      "\x1b", "\x1b\x1b"},
                     {alt('f'), pressed(key::escape), pressed(key::escape), pressed(key::escape)}},
        // The control characters of the letters are Ctrl+letter (Ctrl+Z, Ctrl+Y undo, redo);
        // the other C0 and C1 characters type nothing.
        decoder_case{"ControlKeys",
                     {"\t\r\n\x7f\x03\x1a\x19\x1c\xc2\x85"},
                     {pressed(key::tab), pressed(key::enter), pressed(key::enter),
                      pressed(key::backspace), ctrl('c'), ctrl('z'), ctrl('y')}},
        // A press and its release in one read are two events: a click.
        decoder_case{
            "QuickClick",
            {"\x1b[<0;11;4M\x1b[<0;11;4m", "\x1b[M !!\x1b[M#!!"},
            {mouse(3, 10, terminal_mouse::kind::press), mouse(3, 10, terminal_mouse::kind::release),
             mouse(0, 0, terminal_mouse::kind::press), mouse(0, 0, terminal_mouse::kind::release)}},
        // X10 coordinates beyond column 94 are bytes above 127, not UTF-8.
        decoder_case{
            "WideX10Report", {"\x1b[M \xa1!"}, {mouse(0, 128, terminal_mouse::kind::press)}},
        // A bracketed paste types its printable characters only; keys after it act again.
        decoder_case{"BracketedPaste",
                     {"\x1b[200~a\tb\r\x1b[A\xc3\xa9\x1b"
                      "f\xe6\x1b[201~\t"},
                     {typed('a'), typed('b'), typed('\x82'), pressed(key::tab)}},
        // A paste whose end mark was lost is over once the input pauses.
        decoder_case{
            "PasteWithoutItsEnd", {"\x1b[200~x\r", "\t"}, {typed('x'), pressed(key::tab)}}),
    [](const testing::TestParamInfo<decoder_case>& param) {
        return std::string(param.param.name);
    });

// Random bytes in bursts, as a paste of a binary file: everything is decided at each pause,
// and what comes out is keys, mouse reports or characters, never a held byte.
TEST(InputDecoderStream, RandomBytesAreAlwaysDecided) {
    std::mt19937 random(25);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> burst_length(1, 3000);
    input_decoder in;
    std::size_t decoded = 0;
    for (int burst = 0; burst < 40; ++burst) {
        for (int k = burst_length(random); k > 0; --k) in.feed(std::uint8_t(byte(random)));
        in.pause();
        EXPECT_EQ(in.hold_time().count(), 0);
        while (in.take()) ++decoded;
        // A key typed after the burst still arrives as itself.
        in.feed('\t');
        in.pause();
        auto tab = in.take();
        ASSERT_TRUE(tab.has_value());
        EXPECT_EQ(*tab, pressed(key::tab)) << "burst " << burst;
        EXPECT_FALSE(in.take().has_value());
    }
    EXPECT_GT(decoded, 1000u);
}

}  // namespace
}  // namespace pinaxel::terminal

#pragma once
// The bytes a terminal sends, turned into keys, mouse reports and typed characters.
//
// Typed text comes in UTF-8. A byte that cannot belong to a UTF-8 character (a stray
// continuation byte, a lead byte whose continuation does not come, a byte no UTF-8 text
// holds) is dropped on its own and decoding goes on with the next byte, so that a burst of
// malformed bytes costs only those bytes. A high byte that comes alone, with nothing after
// it in time, is a key pressed with Alt on a terminal that sends Alt by setting the
// eighth bit (xterm's default): 0xE6 alone is Alt+f.
//
// ESC begins a key's escape sequence (escape_sequence decodes it). A bracketed paste
// (ESC [ 200 ~ text ESC [ 201 ~, sent by a terminal asked for it) gives its printable
// characters only: a pasted Tab, line end or escape sequence presses no key.
//
//   input_decoder in;
//   for (std::uint8_t b : bytes_read) in.feed(b);
//   if (in.hold_time() > 0ms) { ... wait that long for more bytes; none came: in.pause(); }
//   while (auto d = in.take()) ...

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <variant>

#include "terminal/escape_sequence.h"
#include "toolkit/input_event.h"

namespace pinaxel::terminal {

// A character typed that code page 437 (the characters of the screen) lacks.
struct unshowable_character {
    char32_t code = 0;
    friend bool operator==(const unshowable_character&, const unshowable_character&) = default;
};

using terminal_input = std::variant<toolkit::key_event, terminal_mouse, unshowable_character>;

class input_decoder {
public:
    void feed(std::uint8_t byte);
    // The bytes of one character or escape sequence arrive together, and a terminal sends
    // a paste as fast as it can.
    static constexpr std::chrono::milliseconds sequence_gap{15};
    static constexpr std::chrono::milliseconds paste_gap{200};
    // How long to wait for more bytes before pause(): a sequence_gap while a character or
    // a sequence is unfinished, a paste_gap within a paste, 0 when nothing is held.
    std::chrono::milliseconds hold_time() const;
    // Nothing more came: what is held is decided (a lone ESC is the Escape key, a lone high
    // byte Alt and its letter, an unfinished character dropped) and a paste whose end mark
    // never came is over.
    void pause();
    // The next decoded input, oldest first: taken, or only looked at.
    std::optional<terminal_input> take();
    std::optional<terminal_input> peek() const;

private:
    void code_point(char32_t c);
    void lone_high_byte(std::uint8_t byte);
    void character(char32_t c);
    void sequence_ended();

    // The UTF-8 character being read: its bytes so far and how many it has in all.
    std::uint8_t utf8_[4] = {};
    int utf8_length_ = 0;
    int utf8_expected_ = 0;
    // An escape sequence after ESC, while one is being read.
    std::optional<escape_sequence> sequence_;
    bool in_paste_ = false;
    std::deque<terminal_input> ready_;
};

}  // namespace pinaxel::terminal

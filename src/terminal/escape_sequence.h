#pragma once
// What follows an ESC that the terminal's key table did not recognise. The terminal sends
// Alt+letter as ESC and the letter; an X10 mouse report as ESC [ M and three bytes (button
// + 32, column + 33, row + 33); an SGR mouse report as ESC [ < button ; column ; row and M
// (press) or m (release); a lone ESC is the Escape key. The cursor and editing keys come in
// the forms terminals send whatever terminfo entry TERM names (tmux sends ESC [ 1 ~ for
// Home under TERM=xterm-256color, whose entry lists ESC O H): ESC [ A..D, H, F and
// ESC O A..D, H, F (xterm, normal and application mode), ESC [ n ~ (VT220: 1 Home,
// 2 Insert, 3 Delete, 4 End, 5 Page Up, 6 Page Down; 7 and 8 Home and End as rxvt
// sends them), each with an optional modifier parameter (ESC [ 1 ; 5 H is Ctrl+Home).
// F1 to F4 come as ESC O P..S (ESC [ 1 ; 2 P is Shift+F1), F1 to F12 as ESC [ 11 ~ .. 24 ~
// (VT220 numbers, 16 and 22 unused) and F1 to F5 on the Linux console as ESC [ [ A..E;
// Shift+Tab as ESC [ Z; the keypad in application mode as ESC O and a letter (M is Enter,
// p..y the digits). A bracketed paste comes between ESC [ 200 ~ and ESC [ 201 ~.
// Any other control sequence, and an
// operating system command (ESC ] text, ended by BEL or ESC \), is read to its end and
// dropped, so that its bytes never reach a text box as typed characters.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "toolkit/input_event.h"

namespace pinaxel::terminal {

// A mouse report in terminal cells (0-based), before the screen's placement is taken off.
// The wheel reports as `wheel` with the button left for a turn up, middle for a turn down
// and right for either sideways turn.
struct terminal_mouse {
    enum class kind { press, release, move, wheel };
    int row = 0;
    int column = 0;
    toolkit::mouse_button button = toolkit::mouse_button::left;
    kind action = kind::press;
    friend bool operator==(const terminal_mouse&, const terminal_mouse&) = default;
};

struct ignored_sequence {
    friend bool operator==(const ignored_sequence&, const ignored_sequence&) = default;
};

// The start or the end of a bracketed paste.
struct paste_mark {
    bool begins = true;
    friend bool operator==(const paste_mark&, const paste_mark&) = default;
};

using decoded_input =
    std::variant<ignored_sequence, toolkit::key_event, terminal_mouse, paste_mark>;

// Decodes one mouse report's button byte (the X10 byte less 32, or the SGR number).
terminal_mouse mouse_from_button_code(int code, int row, int column, bool sgr_release);

class escape_sequence {
public:
    // Feeds the next character after the ESC; true once the sequence is complete.
    bool feed(char32_t c);
    // The decoded input, when feed returned true or when nothing more arrived in time.
    decoded_input result() const;
    // The last character fed does not belong to the sequence (ESC then Tab, ESC ESC):
    // the caller reads it again as input of its own.
    bool gives_back_last() const { return gives_back_; }
    // The next bytes are an X10 mouse report's numbers, to be fed as they are (not decoded
    // as UTF-8).
    bool wants_raw_bytes() const { return phase_ == phase::x10; }

private:
    enum class phase { start, csi, x10, sgr, ss3, linux_function, osc, done };
    // Characters kept of a sequence; a longer control sequence is still read to its final
    // character (its tail would otherwise be typed into a text box), up to a hard limit so
    // that a stream of parameter bytes cannot hold the input for ever.
    static constexpr std::size_t longest_sequence = 32;
    static constexpr std::size_t runaway_sequence = 256;

    phase phase_ = phase::start;
    std::u32string body_;     // characters after ESC, at most longest_sequence of them
    std::size_t length_ = 0;  // characters after ESC fed so far
    decoded_input result_ = toolkit::key_event::of(toolkit::key::escape);
    bool gives_back_ = false;

    bool finish(decoded_input result);
    decoded_input decode_sgr() const;
    decoded_input decode_csi() const;
};

}  // namespace pinaxel::terminal

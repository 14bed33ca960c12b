#include "terminal/escape_sequence.h"

#include <charconv>

#include "platform/terminal/cp437.h"

namespace pinaxel::terminal {

terminal_mouse mouse_from_button_code(int code, int row, int column, bool sgr_release) {
    using toolkit::mouse_button;
    terminal_mouse m;
    m.row = row;
    m.column = column;
    const int low = code & 3;
    m.button = low == 1 ? mouse_button::middle : low == 2 ? mouse_button::right
                                                           : mouse_button::left;
    if (code & 64) {
        m.action = terminal_mouse::kind::wheel;
    } else if (code & 32) {
        m.action = terminal_mouse::kind::move;
    } else if (sgr_release || low == 3) {
        m.action = terminal_mouse::kind::release;
    } else {
        m.action = terminal_mouse::kind::press;
    }
    return m;
}

bool escape_sequence::finish(decoded_input result) {
    result_ = result;
    phase_ = phase::done;
    return true;
}

bool escape_sequence::feed(char32_t c) {
    if (phase_ == phase::done) return true;
    ++length_;
    if (phase_ == phase::osc && c == 7) return finish(ignored_sequence{});  // BEL ends it
    if (phase_ != phase::start && c < 0x20) {
        // A control character cuts a sequence short (the rest was lost, or a new ESC
        // begins): the cut sequence is dropped and the character read as input again.
        gives_back_ = true;
        return finish(ignored_sequence{});
    }
    if (length_ > longest_sequence) {
        const bool parameter = c >= 0x20 && c <= 0x3F;
        const bool text = phase_ == phase::osc && c >= 0x20;
        if (((phase_ == phase::csi || phase_ == phase::sgr) && parameter) || text)
            if (length_ < runaway_sequence) return false;
        return finish(ignored_sequence{});
    }
    body_ += c;
    switch (phase_) {
    case phase::start:
        if (c == U'[') {
            phase_ = phase::csi;
            return false;
        }
        if (c == U'O') {
            phase_ = phase::ss3;
            return false;
        }
        if (c == U']') {
            phase_ = phase::osc;
            return false;
        }
        // ESC \ ends a command string (its ESC cut the string short and came back here).
        if (c == U'\\') return finish(ignored_sequence{});
        if (c < 32 || c == 127) {
            gives_back_ = true;
            return finish(toolkit::key_event::of(toolkit::key::escape));
        }
        if (auto byte = unicode_to_cp437(c)) return finish(toolkit::key_event::alt_char(*byte));
        return finish(ignored_sequence{});
    case phase::ss3:
        return finish(ignored_sequence{});  // ESC O and one key letter
    case phase::osc:
        return false;  // text up to BEL or ESC
    case phase::csi:
        if (body_.size() == 2 && c == U'M') {
            phase_ = phase::x10;
            return false;
        }
        if (body_.size() == 2 && c == U'<') {
            phase_ = phase::sgr;
            return false;
        }
        if (c >= 0x40 && c <= 0x7E) return finish(ignored_sequence{});
        if (c > 0x7E) return finish(ignored_sequence{});
        return false;
    case phase::x10:
        if (body_.size() < 5) return false;
        return finish(mouse_from_button_code(int(body_[2]) - 32, int(body_[4]) - 33,
                                             int(body_[3]) - 33, false));
    case phase::sgr:
        if (c == U'M' || c == U'm') return finish(decode_sgr());
        if ((c >= U'0' && c <= U'9') || c == U';') return false;
        if (c >= 0x20 && c <= 0x3F) {
            phase_ = phase::csi;  // no mouse report after all: read on to the final byte
            return false;
        }
        return finish(ignored_sequence{});
    case phase::done:
        break;
    }
    return true;
}

decoded_input escape_sequence::decode_sgr() const {
    // body_ is "[<" b ";" column ";" row and the final M or m; column and row count from 1.
    std::string digits;
    for (std::size_t i = 2; i + 1 < body_.size(); ++i) digits += char(body_[i]);
    int numbers[3] = {};
    std::size_t field = 0;
    const char* p = digits.data();
    const char* end = p + digits.size();
    while (field < 3) {
        auto [next, error] = std::from_chars(p, end, numbers[field]);
        if (error != std::errc{}) return ignored_sequence{};
        ++field;
        if (next == end) break;
        if (*next != ';') return ignored_sequence{};
        p = next + 1;
    }
    if (field != 3) return ignored_sequence{};
    return mouse_from_button_code(numbers[0], numbers[2] - 1, numbers[1] - 1,
                                  body_.back() == U'm');
}

decoded_input escape_sequence::result() const {
    switch (phase_) {
    case phase::done:
        return result_;
    case phase::start:
        return toolkit::key_event::of(toolkit::key::escape);
    case phase::csi:
        // ESC [ and nothing more in time: Alt+[.
        if (body_.size() == 1) return toolkit::key_event::alt_char('[');
        return ignored_sequence{};
    case phase::ss3:
        return toolkit::key_event::alt_char('O');
    case phase::osc:
        // ESC ] and nothing more in time: Alt+].
        if (body_.size() == 1) return toolkit::key_event::alt_char(']');
        return ignored_sequence{};
    case phase::x10:
    case phase::sgr:
        return ignored_sequence{};
    }
    return ignored_sequence{};
}

}  // namespace pinaxel::terminal

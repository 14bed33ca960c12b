#include "terminal/escape_sequence.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/cp437.h"

namespace pinaxel::terminal {

terminal_mouse mouse_from_button_code(int code, int row, int column, bool sgr_release) {
    using toolkit::mouse_button;
    terminal_mouse m;
    m.row = row;
    m.column = column;
    const int low = code & 3;
    m.button = low == 1   ? mouse_button::middle
               : low == 2 ? mouse_button::right
                          : mouse_button::left;
    if (code & 64) {
        m.action = terminal_mouse::kind::wheel;
        if (low == 3) m.button = mouse_button::right;  // both sideways turns read as right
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
    case phase::ss3: return finish(decode_csi());  // ESC O and one key letter
    case phase::linux_function:
        // ESC [ [ A is F1 .. ESC [ [ E F5.
        if (c >= U'A' && c <= U'E')
            return finish(toolkit::key_event::of(toolkit::key(int(toolkit::key::f1) + (c - U'A'))));
        return finish(ignored_sequence{});
    case phase::osc: return false;  // text up to BEL or ESC
    case phase::csi:
        if (body_.size() == 2 && c == U'M') {
            phase_ = phase::x10;
            return false;
        }
        if (body_.size() == 2 && c == U'<') {
            phase_ = phase::sgr;
            return false;
        }
        if (body_.size() == 2 && c == U'[') {
            phase_ = phase::linux_function;
            return false;
        }
        if (c >= 0x40 && c <= 0x7E) return finish(decode_csi());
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
    case phase::done: break;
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
    return mouse_from_button_code(numbers[0], numbers[2] - 1, numbers[1] - 1, body_.back() == U'm');
}

namespace {

using toolkit::key;

key function_key(int n) { return key(int(key::f1) + n - 1); }

// The key of a final letter (ESC [ A, ESC O H, ESC O P ...) or of a VT220 number
// (ESC [ 4 ~, ESC [ 17 ~).
std::optional<key> key_of_final(char32_t final) {
    switch (final) {
    case U'A': return key::up;
    case U'B': return key::down;
    case U'C': return key::right;
    case U'D': return key::left;
    case U'H': return key::home;
    case U'F': return key::end;
    case U'P': return key::f1;
    case U'Q': return key::f2;
    case U'R': return key::f3;
    case U'S': return key::f4;
    case U'Z': return key::back_tab;
    default: return std::nullopt;
    }
}

std::optional<key> key_of_number(int number) {
    switch (number) {
    case 1:
    case 7: return key::home;
    case 2: return key::insert;
    case 3: return key::delete_key;
    case 4:
    case 8: return key::end;
    case 5: return key::page_up;
    case 6: return key::page_down;
    default: break;
    }
    if (number >= 11 && number <= 15) return function_key(number - 10);  // F1..F5
    if (number >= 17 && number <= 21) return function_key(number - 11);  // F6..F10
    if (number == 23 || number == 24) return function_key(number - 12);  // F11, F12
    return std::nullopt;
}

// The keypad in application mode: ESC O and a letter for each key.
std::optional<toolkit::key_event> keypad_key(char32_t final) {
    if (final == U'M') return toolkit::key_event::of(key::enter);
    if (final >= U'p' && final <= U'y')
        return toolkit::key_event::of_char(std::uint8_t(final - U'p' + '0'));
    static constexpr std::string_view operators = "*+,-./";  // ESC O j .. ESC O o
    if (final >= U'j' && final <= U'o')
        return toolkit::key_event::of_char(std::uint8_t(operators[final - U'j']));
    if (final == U'X') return toolkit::key_event::of_char('=');
    return std::nullopt;
}

}  // namespace

decoded_input escape_sequence::decode_csi() const {
    // body_ is "[" or "O", at most two numbers separated by ";", and the final character.
    const char32_t final = body_.back();
    if (body_.size() == 2 && body_[0] == U'O')
        if (auto k = keypad_key(final)) return *k;
    if (body_.size() == 5 && final == U'~' &&
        (body_.substr(1, 3) == U"200" || body_.substr(1, 3) == U"201"))
        return paste_mark{body_[3] == U'0'};
    int numbers[2] = {1, 1};
    std::size_t field = 0;
    bool digits = false;
    for (std::size_t i = 1; i + 1 < body_.size(); ++i) {
        const char32_t c = body_[i];
        if (c >= U'0' && c <= U'9') {
            if (!digits) numbers[field] = 0;
            digits = true;
            numbers[field] = std::min(numbers[field] * 10 + int(c - U'0'), 1000);
        } else if (c == U';' && field == 0) {
            field = 1;
            digits = false;
        } else {
            return ignored_sequence{};  // private markers (?, >) and longer lists: no key
        }
    }
    const std::optional<toolkit::key> k =
        final == U'~' ? key_of_number(numbers[0])
                      : (numbers[0] == 1 ? key_of_final(final) : std::nullopt);
    // The modifier parameter is 1 + Shift + 2 Alt + 4 Ctrl.
    const int modifiers = numbers[1] - 1;
    if (!k || modifiers < 0 || modifiers > 7) return ignored_sequence{};
    toolkit::key_event e = toolkit::key_event::of(*k);
    e.shift = modifiers & 1;
    e.alt = modifiers & 2;
    e.ctrl = modifiers & 4;
    return e;
}

decoded_input escape_sequence::result() const {
    switch (phase_) {
    case phase::done: return result_;
    case phase::start: return toolkit::key_event::of(toolkit::key::escape);
    case phase::csi:
        // ESC [ and nothing more in time: Alt+[.
        if (body_.size() == 1) return toolkit::key_event::alt_char('[');
        return ignored_sequence{};
    case phase::ss3: return toolkit::key_event::alt_char('O');
    case phase::osc:
        // ESC ] and nothing more in time: Alt+].
        if (body_.size() == 1) return toolkit::key_event::alt_char(']');
        return ignored_sequence{};
    case phase::x10:
    case phase::sgr:
    case phase::linux_function: return ignored_sequence{};
    }
    return ignored_sequence{};
}

}  // namespace pinaxel::terminal

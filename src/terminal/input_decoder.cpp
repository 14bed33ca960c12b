#include "terminal/input_decoder.h"

#include "platform/cp437.h"

namespace pinaxel::terminal {
namespace {

using toolkit::key;
using toolkit::key_event;

constexpr std::uint8_t escape = 27;

// The bytes of the UTF-8 character a lead byte begins (0: no character begins with it).
int utf8_length(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether `byte` may stand at `position` (1, 2 or 3) of the character `lead` begins. The
// second byte's range after E0, ED, F0 and F4 leaves out the overlong forms, the UTF-16
// surrogates and what lies beyond U+10FFFF.
bool continues(std::uint8_t lead, int position, std::uint8_t byte) {
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (position == 1) {
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    return byte >= low && byte <= high;
}

char32_t utf8_value(const std::uint8_t* bytes, int length) {
    static constexpr std::uint8_t lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = bytes[0] & lead_bits[length];
    for (int i = 1; i < length; ++i) c = (c << 6) | (bytes[i] & 0x3F);
    return c;
}

// The C0 and C1 control characters and DEL: no character to type.
bool control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

void input_decoder::feed(std::uint8_t byte) {
    if (sequence_ && sequence_->wants_raw_bytes()) {
        // An X10 mouse report's three bytes are numbers, not characters.
        if (sequence_->feed(char32_t(byte))) sequence_ended();
        return;
    }
    if (utf8_length_ > 0) {
        if (utf8_expected_ > 0 && continues(utf8_[0], utf8_length_, byte)) {
            utf8_[utf8_length_++] = byte;
            if (utf8_length_ == utf8_expected_) {
                utf8_length_ = 0;
                code_point(utf8_value(utf8_, utf8_expected_));
            }
            return;
        }
        // What is held cannot become a character: it is dropped, and this byte read anew.
        utf8_length_ = 0;
    }
    if (byte < 0x80) {
        code_point(byte);
        return;
    }
    // A lead byte waits for its continuation; a byte that begins no character is held too,
    // to see whether it came alone (a key with Alt) or within a burst (then it is dropped).
    utf8_[0] = byte;
    utf8_length_ = 1;
    utf8_expected_ = utf8_length(byte);
}

std::chrono::milliseconds input_decoder::hold_time() const {
    if (utf8_length_ > 0 || sequence_) return sequence_gap;
    if (in_paste_) return paste_gap;
    return std::chrono::milliseconds(0);
}

void input_decoder::pause() {
    if (utf8_length_ == 1 && !sequence_) lone_high_byte(utf8_[0]);
    utf8_length_ = 0;
    if (sequence_) {
        const decoded_input result = sequence_->result();
        sequence_.reset();
        if (!in_paste_) {
            if (auto* k = std::get_if<key_event>(&result)) ready_.push_back(*k);
            if (auto* m = std::get_if<terminal_mouse>(&result)) ready_.push_back(*m);
        }
    }
    in_paste_ = false;
}

std::optional<terminal_input> input_decoder::peek() const {
    if (ready_.empty()) return std::nullopt;
    return ready_.front();
}

std::optional<terminal_input> input_decoder::take() {
    if (ready_.empty()) return std::nullopt;
    terminal_input next = ready_.front();
    ready_.pop_front();
    return next;
}

void input_decoder::code_point(char32_t c) {
    if (sequence_) {
        if (!sequence_->feed(c)) return;
        const bool read_again = sequence_->gives_back_last();
        sequence_ended();
        if (read_again) code_point(c);
        return;
    }
    if (c == escape) {
        sequence_.emplace();
        return;
    }
    if (in_paste_) {
        if (!control(c)) character(c);
        return;
    }
    switch (c) {
    case 9: ready_.push_back(key_event::of(key::tab)); return;
    case 10:
    case 13: ready_.push_back(key_event::of(key::enter)); return;
    case 8:
    case 127: ready_.push_back(key_event::of(key::backspace)); return;
    default: break;
    }
    // The other control characters of the letters are Ctrl+letter: the letter with Ctrl
    // (Ctrl+Z and Ctrl+Y undo and redo on the gear data form).
    if (c >= 1 && c <= 26) {
        key_event e = key_event::of_char(std::uint8_t('a' + (c - 1)));
        e.ctrl = true;
        ready_.push_back(e);
        return;
    }
    if (!control(c)) character(c);
}

void input_decoder::sequence_ended() {
    const decoded_input result = sequence_->result();
    sequence_.reset();
    if (auto* mark = std::get_if<paste_mark>(&result)) {
        in_paste_ = mark->begins;
        return;
    }
    if (in_paste_) return;  // a key's sequence within pasted text presses nothing
    if (auto* k = std::get_if<key_event>(&result)) ready_.push_back(*k);
    if (auto* m = std::get_if<terminal_mouse>(&result)) ready_.push_back(*m);
}

void input_decoder::lone_high_byte(std::uint8_t byte) {
    // The eighth bit is Alt; the key under it is the byte without it (0xE6 is Alt+f).
    const std::uint8_t letter = byte & 0x7F;
    if (!in_paste_ && !control(letter)) ready_.push_back(key_event::alt_char(letter));
}

void input_decoder::character(char32_t c) {
    if (auto byte = unicode_to_cp437(c)) ready_.push_back(key_event::of_char(*byte));
    else ready_.push_back(unshowable_character{c});
}

}  // namespace pinaxel::terminal

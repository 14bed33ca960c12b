#pragma once
// Typed input events as the back ends deliver them to the event loop.

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

namespace pinaxel::toolkit {

enum class key {
    character,  // a printable CP437 character, in key_event::character
    enter,
    escape,
    tab,
    back_tab,
    backspace,
    delete_key,
    insert,
    home,
    end,
    left,
    right,
    up,
    down,
    page_up,
    page_down,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

struct key_event {
    key code = key::character;
    std::uint8_t character = 0;  // CP437 byte when code == key::character
    bool alt = false;
    bool ctrl = false;
    bool shift = false;

    static key_event of(key k) { return {k, 0, false, false, false}; }
    static key_event of_char(std::uint8_t c) { return {key::character, c, false, false, false}; }
    static key_event alt_char(std::uint8_t c) { return {key::character, c, true, false, false}; }
    friend bool operator==(const key_event&, const key_event&) = default;
};

enum class mouse_button { left, middle, right };
// A move is reported while a button is held (a drag) and, on some terminals, without one;
// a turn of the wheel by one notch away from the user is wheel_up.
enum class mouse_action { press, release, double_click, move, wheel_up, wheel_down };

struct mouse_event {
    int row = 0;
    int column = 0;
    mouse_button button = mouse_button::left;
    mouse_action action = mouse_action::press;
    friend bool operator==(const mouse_event&, const mouse_event&) = default;
};

// The terminal was resized; the loop redraws everything.
struct resize_event {
    friend bool operator==(const resize_event&, const resize_event&) = default;
};

// The terminal went away (closed, SIGHUP, end of input): the program ends cleanly.
struct hangup_event {
    friend bool operator==(const hangup_event&, const hangup_event&) = default;
};

// Characters typed that the screen's character set (code page 437) lacks, such as 歯車:
// they cannot be typed, and the user is told which they were (the first few of them).
struct unshowable_characters {
    static constexpr std::size_t most_kept = 6;
    std::array<char32_t, most_kept> first{};
    std::size_t count = 0;  // how many there were
    void add(char32_t c) {
        if (count < most_kept) first[count] = c;
        ++count;
    }
    friend bool operator==(const unshowable_characters&, const unshowable_characters&) = default;
};

using input_event =
    std::variant<key_event, mouse_event, resize_event, hangup_event, unshowable_characters>;

}  // namespace pinaxel::toolkit

/*
 * Keeps a value inside a range that may run upwards or downwards, and maps it to and from a cell
 * on a bar of characters. Keys, wheel, arrow cells, track clicks and dragging all end in
 * set_value(), which clamps and fires the event, so no handler checks the range itself. Drawing
 * and clicking both ask thumb() for the thumb's cell, so a click is judged against the cell that
 * is drawn.
 */
#include "toolkit/scroll_bar.h"

#include <algorithm>

namespace pinaxel::toolkit {

scroll_bar::scroll_bar(container& parent, scroll_bar_declaration declared)
    : control(parent, design_of(declared)), direction_(declared.direction), design_(declared) {
    scroll_bar::reset();
}

void scroll_bar::set_value(int value) {
    // std::clamp needs its bounds in order, and min_ may be the larger: with min_ 10 and max_ 0, a
    // value of 12 becomes 10.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (value == value_) return;
    value_ = value;
    changed();
    // Fires last, so a handler that reads value() gets the new one.
    change.fire();
}

void scroll_bar::set_min(int min) {
    min_ = min;
    // Needed even when value_ stays put: the thumb's cell depends on the range, and set_value()
    // returns early for an equal value.
    changed();
    set_value(value_);
}

void scroll_bar::set_max(int max) {
    max_ = max;
    changed();
    set_value(value_);
}

int scroll_bar::length() const {
    return direction_ == orientation::horizontal ? width() : height();
}

// The thumb runs over the cells between the two arrows.
int scroll_bar::thumb() const {
    const int track = length() - 2;
    if (track < 1) return 1;
    const int span = max_ - min_;
    if (span == 0) return 1;
    // Truncates: 12 cells with range 0 to 100 and value 50 give 1 + 9 * 50 / 100 = 5. In a
    // reversed range both differences are negative, so the quotient is still positive.
    return 1 + (track - 1) * (value_ - min_) / span;
}

void scroll_bar::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    const int bg = background();
    const bool across = direction_ == orientation::horizontal;
    auto put = [&](int along, std::uint8_t ch) {
        if (across) p.put(0, along, ch, fg, bg);
        else p.put(along, 0, ch, fg, bg);
    };
    for (int i = 0; i < length(); ++i) put(i, cp437::light_shade);
    put(0, across ? cp437::left_arrow : cp437::up_arrow);
    put(length() - 1, across ? cp437::right_arrow : cp437::down_arrow);
    // Without a track thumb() still answers 1, which on a two-cell bar is the second arrow.
    if (length() > 2) put(thumb(), 0xFE);
}

bool scroll_bar::handle_key(const key_event& e) {
    if (e.alt || e.ctrl) return false;
    // Steps towards max_ count as forward, so a reversed range subtracts where a normal one adds.
    const int sign = max_ >= min_ ? 1 : -1;
    switch (e.code) {
    case key::left:
    case key::up: set_value(value_ - sign * small_change_); return true;
    case key::right:
    case key::down: set_value(value_ + sign * small_change_); return true;
    case key::page_up: set_value(value_ - sign * large_change_); return true;
    case key::page_down: set_value(value_ + sign * large_change_); return true;
    case key::home: set_value(min_); return true;
    case key::end: set_value(max_); return true;
    default: return false;
    }
}

bool scroll_bar::handle_mouse(const mouse_event& e) {
    const int along = direction_ == orientation::horizontal ? e.column : e.row;
    const int track = length() - 2;
    if (e.action == mouse_action::move) {
        // The thumb runs over the cells 1 .. track, which stand for Min .. Max.
        if (dragging_ && track > 1) {
            const int cell = std::clamp(along, 1, track) - 1;
            const int span = max_ - min_;
            // Rounds to the nearest value; it takes the sign of span because integer division
            // truncates towards zero. Track 10, range 0 to 100, cell 5: (500 + 4) / 9 = 56.
            const int half = span >= 0 ? (track - 1) / 2 : -((track - 1) / 2);
            set_value(min_ + (cell * span + half) / (track - 1));
        }
        return true;
    }
    if (e.action == mouse_action::release) dragging_ = false;
    if (e.action != mouse_action::press && e.action != mouse_action::double_click) return true;
    dragging_ = false;
    const int sign = max_ >= min_ ? 1 : -1;
    // The arrows are tested before the thumb, so a bar with no track still steps at both ends.
    if (along <= 0) set_value(value_ - sign * small_change_);
    else if (along >= length() - 1) set_value(value_ + sign * small_change_);
    else if (along < thumb()) set_value(value_ - sign * large_change_);
    else if (along > thumb()) set_value(value_ + sign * large_change_);
    else dragging_ = true;
    return true;
}

bool scroll_bar::wheel(int rows) {
    set_value(value_ + (max_ >= min_ ? 1 : -1) * rows * small_change_);
    return true;
}

void scroll_bar::reset() {
    control::reset();
    min_ = design_.min;
    max_ = design_.max;
    // Assigned directly rather than through set_value(), so going back to the design fires no
    // change event here.
    value_ = design_.value;
    small_change_ = design_.small_change;
    large_change_ = design_.large_change;
    dragging_ = false;
}

}  // namespace pinaxel::toolkit

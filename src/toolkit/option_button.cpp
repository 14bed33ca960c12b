/*
 * Draws a selectable button and keeps its group to one selection. The group is not stored: it is
 * collected from the parent's children each time it is needed. Space, the access letter and a
 * mouse release go through choose(), while the arrows call set_value directly on the button they
 * reach.
 */
#include "toolkit/option_button.h"

#include <vector>

namespace pinaxel::toolkit {

namespace {

// The option buttons of the container of `o`, in declaration order.
std::vector<option_button*> group_of(const option_button& o) {
    std::vector<option_button*> group;
    // Only direct children count, so option buttons in a nested container form a group of their
    // own.
    for (control* c : o.parent().children())
        if (auto* option = dynamic_cast<option_button*>(c)) group.push_back(option);
    return group;
}

}  // namespace

option_button::option_button(container& parent, option_declaration declared)
    : control(parent, design_of(declared)),
      caption_(declared.caption),
      value_(declared.value),
      design_value_(declared.value) {}

void option_button::set_caption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed();
}

void option_button::set_value(bool value) {
    if (value == value_) return;
    changed();
    if (!value) {
        value_ = false;
        return;
    }
    // The others are cleared through the field, so they fire nothing. The loop clears this button
    // too, hence the assignment after it; Click comes last so its handlers see the finished
    // selection.
    for (option_button* other : group_of(*this)) other->value_ = false;
    value_ = true;
    click.fire();
}

void option_button::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    const int bg = background();
    p.fill(0, 0, height(), width(), ' ', fg, bg);
    p.text(0, 0, "( )", fg, bg);
    if (value_) p.put(0, 1, cp437::radio_on, fg, bg);
    p.caption(0, 4, caption_, fg, bg, fg == 15 ? 14 : 15);
}

// Clicking the selected button again still reports a Click, as a person meant it.
void option_button::choose() {
    if (value_) click.fire();
    else set_value(true);
}

bool option_button::handle_key(const key_event& e) {
    if (e.alt || e.ctrl) return false;
    if (e.code == key::character && e.character == ' ') {
        choose();
        return true;
    }
    int step = 0;
    if (e.code == key::up || e.code == key::left) step = -1;
    if (e.code == key::down || e.code == key::right) step = 1;
    if (step == 0) return false;
    const auto group = group_of(*this);
    const int n = int(group.size());
    int at = 0;
    while (at < n && group[std::size_t(at)] != this) ++at;
    for (int k = 1; k < n; ++k) {
        // The double remainder keeps the index in range when stepping back: from 0 of 3, -1 % 3 is
        // -1, and (-1 + 3) % 3 is 2. As k stops at n - 1, the search never comes back to this
        // button.
        option_button* next = group[std::size_t(((at + step * k) % n + n) % n)];
        if (next->usable()) {
            next->set_focus();
            next->set_value(true);
            break;
        }
    }
    return true;
}

bool option_button::handle_mouse(const mouse_event& e) {
    if (e.action == mouse_action::release) choose();
    if (e.action == mouse_action::double_click) dbl_click.fire();
    return true;
}

std::uint8_t option_button::access_key() const { return caption_access_key(caption_); }

void option_button::access() {
    set_focus();
    choose();
}

bool option_button::caret_at(cell_position& at) const {
    at = {0, 1};
    return true;
}

void option_button::reset() {
    control::reset();
    caption_ = design().caption;
    // Restored without set_value, so a reset fires no Click.
    value_ = design_value_;
}

}  // namespace pinaxel::toolkit

/*
 * Space, a mouse release and the access letter all toggle through set_value(), which redraws and
 * fires Click only on a real change; construction and reset() write the value directly, so they
 * fire nothing.
 */
#include "toolkit/check_box.h"

namespace pinaxel::toolkit {

// value_ is declared before design_value_, so it already holds 0 or 1 when copied.
check_box::check_box(container& parent, check_box_declaration declared)
    : control(parent, design_of(declared)),
      caption_(declared.caption),
      value_(declared.value ? 1 : 0),
      design_value_(value_) {}

void check_box::set_caption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed();
}

void check_box::set_value(int value) {
    // Normalised before the comparison: set_value(5) on a ticked box becomes 1 and returns without
    // a Click.
    value = value ? 1 : 0;
    if (value == value_) return;
    value_ = value;
    changed();
    // Fired last, so a handler that reads value() gets the new state.
    click.fire();
}

void check_box::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    const int bg = background();
    p.fill(0, 0, height(), width(), ' ', fg, bg);
    p.text(0, 0, value_ ? "[X]" : "[ ]", fg, bg);
    p.caption(0, 4, caption_, fg, bg, fg == 15 ? 14 : 15);
}

bool check_box::handle_key(const key_event& e) {
    if (e.code == key::character && e.character == ' ' && !e.alt && !e.ctrl) {
        set_value(1 - value_);
        return true;
    }
    return false;
}

bool check_box::handle_mouse(const mouse_event& e) {
    if (e.action == mouse_action::release) set_value(1 - value_);
    return true;
}

std::uint8_t check_box::access_key() const { return caption_access_key(caption_); }

void check_box::access() {
    set_focus();
    set_value(1 - value_);
}

bool check_box::caret_at(cell_position& at) const {
    // Column 1 is the place between the brackets, where the X is drawn.
    at = {0, 1};
    return true;
}

void check_box::reset() {
    control::reset();
    caption_ = design().caption;
    value_ = design_value_;
}

}  // namespace pinaxel::toolkit

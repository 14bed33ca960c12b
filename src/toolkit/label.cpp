/*
 * Shows one line of aligned text, reports mouse clicks as events and turns its access letter into
 * a focus move to a later sibling.
 */
#include "toolkit/label.h"

#include "toolkit/form.h"

namespace pinaxel::toolkit {

label::label(container& parent, label_declaration declared)
    : control(parent, design_of(declared)), caption_(declared.caption), align_(declared.align) {}

void label::set_caption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed();
}

void label::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    p.fill(0, 0, height(), width(), ' ', fg, background());
    // Measured on the text as displayed, because alignment must count the cells that show.
    const int length = int(display_caption(caption_).size());
    int column = 0;
    if (align_ == alignment::right) column = width() - length;
    if (align_ == alignment::centre) column = (width() - length) / 2;
    // Centring 4 cells in 10 gives column 3; a caption wider than the label starts at 0, so its
    // beginning stays visible.
    p.caption(0, column < 0 ? 0 : column, caption_, fg, background(), fg == 15 ? 14 : 15);
}

bool label::handle_mouse(const mouse_event& e) {
    if (e.action == mouse_action::release) click.fire();
    if (e.action == mouse_action::double_click) dbl_click.fire();
    return true;
}

std::uint8_t label::access_key() const { return caption_access_key(caption_); }

// A label's access letter moves the focus to the next control that can take it.
void label::access() {
    // The search follows the parent's order of children and does not wrap: with no suitable
    // control after the label, the focus stays where it is.
    const auto& siblings = parent().children();
    bool after = false;
    for (control* c : siblings) {
        if (after && c->focusable() && c->usable()) {
            c->set_focus();
            return;
        }
        if (c == this) after = true;
    }
}

void label::reset() {
    control::reset();
    caption_ = design().caption;
}

}  // namespace pinaxel::toolkit

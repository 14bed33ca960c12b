/*
 * Draws a captioned button and turns keys, mouse releases and its access letter into Click. These
 * routes all end in press(), the one place that checks whether the button is usable and fires the
 * event.
 */
#include "toolkit/command_button.h"

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace pinaxel::toolkit {

command_button::command_button(container& parent, button_declaration declared)
    : control(parent, design_of(declared)),
      caption_(declared.caption),
      default_(declared.default_button),
      cancel_(declared.cancel_button) {}

void command_button::set_caption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed();
}

void command_button::press() {
    if (!usable()) return;
    // Fired last, because the handler may hide or unload the form.
    click.fire();
}

int command_button::default_foreground() const { return app().appearance().button_caption_colour; }

// "< Caption >" centred on the middle row; the focused button shows pointers instead of
// the angle brackets, so the focus can be seen without colour.
void command_button::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    const int bg = background();
    p.fill(0, 0, height(), width(), ' ', fg, bg);
    // Height 3 gives row 1; heights 1 and 2 give row 0.
    const int row = (height() - 1) / 2;
    const bool focused = has_focus() && owner().visible();
    p.put(row, 0, focused ? cp437::right_pointer : '<', fg, bg);
    p.put(row, width() - 1, focused ? cp437::left_pointer : '>', fg, bg);
    const int length = int(display_caption(caption_).size());
    // Width 14 and a shown length of 6 give column 4. The minimum of 1 keeps the caption off the
    // left bracket, and column - 1 below counts from the inner area.
    int column = (width() - length) / 2;
    if (column < 1) column = 1;
    p.inside(0, 1, height(), width() - 2)
        .caption(row, column - 1, caption_, fg, bg, fg == 15 ? 14 : 15);
}

bool command_button::handle_key(const key_event& e) {
    // The form leaves Enter to a focused command button, so it gets here before any default button
    // is tried.
    if ((e.code == key::character && e.character == ' ' && !e.alt) || e.code == key::enter) {
        press();
        return true;
    }
    return false;
}

bool command_button::handle_mouse(const mouse_event& e) {
    if (e.action == mouse_action::release && e.row >= 0 && e.row < height() && e.column >= 0 &&
        e.column < width())
        press();
    return true;
}

std::uint8_t command_button::access_key() const { return caption_access_key(caption_); }

void command_button::access() {
    // Focus handlers run first and may disable the button; press() then checks again.
    set_focus();
    press();
}

void command_button::reset() {
    control::reset();
    caption_ = design().caption;
}

}  // namespace pinaxel::toolkit

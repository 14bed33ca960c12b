#include "toolkit/text_box.h"

#include <algorithm>

#include "toolkit/text_selection.h"

namespace pinaxel::toolkit {

text_box::text_box(container& parent, text_box_declaration declared)
    : control(parent, design_of(declared)), border_(declared.border) {
    editor_.assign(declared.text);
}

// Fields are black on bright white unless declared otherwise, so they stand out on the
// light grey of the forms.
int text_box::default_foreground() const { return 0; }
int text_box::default_background() const { return 15; }

bool text_box::boxed() const { return border_ && height() >= 3 && width() >= 3; }
int text_box::field_width() const { return boxed() ? width() - 2 : width(); }

// The same text written again still brings the view back to its start (a Load over a box
// that the user had scrolled to its tail shows the number's leading digits).
void text_box::set_text(std::string text) {
    const bool differs = text != editor_.text();
    editor_.assign(std::move(text));
    changed();
    if (differs) change.fire();
}

void text_box::set_cursor(int position) {
    editor_.set_cursor(position, field_width());
    changed();
}

void text_box::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    const int bg = background();
    p.fill(0, 0, height(), width(), ' ', fg, bg);
    const int row = boxed() ? 1 : 0, column = boxed() ? 1 : 0;
    if (boxed()) p.box(0, 0, height(), width(), fg, bg);
    const std::string& text = editor_.text();
    const int shown = std::min(int(text.size()) - editor_.scroll(), field_width());
    if (shown > 0)
        p.text(row, column,
               std::string_view(text).substr(std::size_t(editor_.scroll()), std::size_t(shown)), fg,
               bg);
    draw_selection(p, editor_, row, column, field_width(), has_focus());
}

bool text_box::handle_key(const key_event& e) {
    entering_press_ = false;
    bool text_changed = false;
    if (!editor_.handle(e, field_width(), text_changed)) return false;
    changed();
    if (text_changed) change.fire();
    return true;
}

bool text_box::handle_mouse(const mouse_event& e) {
    if (e.action == mouse_action::press) {
        if (entering_press_) entering_press_ = false;  // it brought the focus: all stays selected
        else editor_.set_cursor(editor_.scroll() + e.column - (boxed() ? 1 : 0), field_width());
        changed();
    } else if (e.action == mouse_action::release) {
        click.fire();
    } else if (e.action == mouse_action::double_click) {
        editor_.select_all();
        changed();
        dbl_click.fire();
    }
    return true;
}

void text_box::focus_entered(bool by_press) {
    editor_.select_all();
    entering_press_ = by_press;
    changed();
}

void text_box::focus_left() {
    editor_.show_start();
    entering_press_ = false;
    changed();
}

bool text_box::caret_at(cell_position& at) const {
    at = {boxed() ? 1 : 0, editor_.cursor() - editor_.scroll() + (boxed() ? 1 : 0)};
    return true;
}

void text_box::reset() {
    control::reset();
    editor_.assign(design().caption);
}

}  // namespace pinaxel::toolkit

/*
 * Keeps an edited text and a list of items in step, in both directions. A text change, typed or
 * set by code, goes through select_matching, which moves the list selection without firing Click;
 * a picked item goes through set_list_index, which overwrites the text without firing Change. Row
 * 0 belongs to the text and list row r is drawn at control row r + 1, so mouse rows are reduced by
 * one before they reach the list or its scroll column.
 */
#include "toolkit/combo_box.h"

#include <algorithm>

#include "toolkit/text_selection.h"

namespace pinaxel::toolkit {

combo_box::combo_box(container& parent, combo_box_declaration declared)
    : control(parent, design_of(declared)), items_(declared.sorted) {
    editor_.assign(declared.text);
}

int combo_box::default_foreground() const { return 0; }
int combo_box::default_background() const { return 15; }

// The list follows the text: an item equal to the text is selected, otherwise none.
void combo_box::select_matching() {
    int match = -1;
    // The loop ends at the first exact match: with items "A", "B", "B" and the text "B" it selects
    // index 1.
    for (int i = 0; i < items_.count() && match < 0; ++i)
        if (items_.item(i) == editor_.text()) match = i;
    items_.select(match, list_rows());
}

void combo_box::set_text(std::string text) {
    // Compared before the move below, which replaces the old text and gives up the new one.
    const bool differs = text != editor_.text();
    editor_.assign(std::move(text));
    changed();
    // Equal text fires nothing, so a Change handler that sets the same text again does not
    // recurse.
    if (!differs) return;
    select_matching();
    change.fire();
}

int combo_box::add_item(std::string item) {
    changed();
    const int index = items_.add(std::move(item));
    // An existing selection is kept, so adding a duplicate of the text does not move it. The index
    // comes from add because a sorted list may not append.
    if (items_.selected() < 0 && items_.item(index) == editor_.text())
        items_.select(index, list_rows());
    return index;
}

void combo_box::remove_item(int index) {
    items_.remove(index);
    items_.set_top(items_.top(), list_rows());  // no blank rows below while items hide above
    changed();
}

void combo_box::clear() {
    items_.clear();
    changed();
}

void combo_box::set_list_index(int index) {
    // When select returns false the text stays as it is and Click does not fire.
    if (!items_.select(index, list_rows())) return;
    if (index >= 0) editor_.assign(items_.item(index));
    changed();
    click.fire();
}

void combo_box::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    const int bg = background();
    p.fill(0, 0, 1, width(), ' ', fg, bg);
    const std::string& text = editor_.text();
    // With 20 characters, scroll 15 and width 16, min(5, 16) draws 5. At zero or below the substr
    // is skipped.
    const int shown = std::min(int(text.size()) - editor_.scroll(), width());
    if (shown > 0)
        p.text(0, 0,
               std::string_view(text).substr(std::size_t(editor_.scroll()), std::size_t(shown)), fg,
               bg);
    draw_selection(p, editor_, 0, 0, width(), has_focus());
    items_.draw(p, 1, 0, list_rows(), scrolls() ? width() - 1 : width(), fg, bg, has_focus());
    if (scrolls()) column_.draw(p, 1, width() - 1, list_rows(), items_, fg, bg);
}

bool combo_box::handle_key(const key_event& e) {
    entering_press_ = false;
    if (!e.alt && !e.ctrl &&
        (e.code == key::up || e.code == key::down || e.code == key::page_up ||
         e.code == key::page_down)) {
        const int target = items_.target_of(e.code, list_rows());
        // A negative target selects nothing, yet the key still counts as used.
        if (target >= 0) set_list_index(target);
        return true;
    }
    bool text_changed = false;
    if (!editor_.handle(e, width(), text_changed)) return false;
    changed();
    if (text_changed) {
        select_matching();
        change.fire();
    }
    return true;
}

bool combo_box::handle_mouse(const mouse_event& e) {
    // Read before the next line clears the flag. Only cursor placement is skipped for the press
    // that brought the focus; on a list row that press still picks the item.
    const bool entering = entering_press_ && e.action == mouse_action::press;
    if (e.action == mouse_action::press) entering_press_ = false;
    // A held scroll marker follows the moves wherever the pointer is, until the release.
    if (e.action == mouse_action::move) {
        if (column_.drag(e.row - 1, list_rows(), items_)) changed();
        return true;
    }
    column_.release();
    const bool pressed = e.action == mouse_action::press || e.action == mouse_action::double_click;
    if (scrolls() && e.column == width() - 1 && e.row >= 1) {
        if (pressed && column_.press(e.row - 1, list_rows(), items_)) changed();
        return true;
    }
    if (e.row == 0) {
        if (e.action == mouse_action::press && !entering) {
            editor_.set_cursor(editor_.scroll() + e.column, width());
            changed();
        }
        if (e.action == mouse_action::double_click) {
            editor_.select_all();
            changed();
        }
        return true;
    }
    const int index = items_.at_row(e.row - 1);
    if (index < 0) return true;
    if (e.action == mouse_action::press) set_list_index(index);
    if (e.action == mouse_action::double_click) dbl_click.fire();
    return true;
}

bool combo_box::wheel(int by) {
    // Returning false lets the form turn its own vertical scroll bar instead.
    if (!scrolls()) return false;
    items_.set_top(items_.top() + by, list_rows());
    changed();
    return true;
}

bool combo_box::caret_at(cell_position& at) const {
    at = {0, editor_.cursor() - editor_.scroll()};
    return true;
}

void combo_box::focus_entered(bool by_press) {
    editor_.select_all();
    entering_press_ = by_press;
    changed();
}

void combo_box::focus_left() {
    editor_.show_start();
    // A focus handler may move the focus on before the awaited press arrives; a flag left set
    // would swallow a later click.
    entering_press_ = false;
    changed();
}

void combo_box::reset() {
    control::reset();
    items_.clear();
    editor_.assign(design().caption);
}

}  // namespace pinaxel::toolkit

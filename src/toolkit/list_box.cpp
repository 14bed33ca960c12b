/*
 * A bordered list of text rows is not drawn here, only the rows and a scroll column; items,
 * selection and first visible row live in items_, which the drawing, keys, mouse and column all
 * share. Keys and clicks that pick a row go through set_list_index, the one place that fires
 * Click. Scrolling moves the first visible row and leaves the selection alone. Coordinates of
 * mouse events count from the control's own top left cell.
 */
#include "toolkit/list_box.h"

#include "toolkit/form.h"

namespace pinaxel::toolkit {

list_box::list_box(container& parent, list_box_declaration declared)
    : control(parent, design_of(declared)), items_(declared.sorted) {}

int list_box::default_foreground() const { return 0; }
int list_box::default_background() const { return 15; }

int list_box::add_item(std::string item) {
    changed();
    return items_.add(std::move(item));
}

void list_box::remove_item(int index) {
    items_.remove(index);
    items_.set_top(items_.top(), rows());  // no blank rows below while items hide above
    changed();
}

void list_box::clear() {
    items_.clear();
    changed();
}

void list_box::set_list(int index, std::string item) {
    items_.set_item(index, std::move(item));
    changed();
}

void list_box::set_list_index(int index) {
    // An unchanged selection stops here, so clicking the selected row again fires no Click. An
    // out-of-range index deselects, which does fire it if a row was selected.
    if (!items_.select(index, rows())) return;
    changed();
    click.fire();
}

std::string list_box::text() const {
    return list_index() >= 0 ? items_.item(list_index()) : std::string();
}

void list_box::set_top_index(int top) {
    items_.set_top(top, rows());
    changed();
}

bool list_box::scrolls() const { return items_.count() > rows() && width() > 1; }

void list_box::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    const int item_width = scrolls() ? width() - 1 : width();
    items_.draw(p, 0, 0, rows(), item_width, fg, background(), has_focus());
    if (scrolls()) column_.draw(p, 0, width() - 1, rows(), items_, fg, background());
}

bool list_box::handle_key(const key_event& e) {
    if (e.alt || e.ctrl) return false;
    if (e.code == key::enter) {
        if (!takes_enter()) return false;
        if (list_index() >= 0) dbl_click.fire();
        // Enter is used up even with no row selected, so it doesn't reach the default button.
        return true;
    }
    if (e.code == key::character) {
        // A letter selects the next item that starts with it.
        const int n = items_.count();
        // Starts after the selection and wraps: with n = 5 and row 3 selected it tries 4, 0, 1, 2,
        // 3; with none selected (-1) it starts at 0. An empty list skips the loop, so % n never
        // divides by zero.
        for (int step = 1; step <= n; ++step) {
            const int index = (list_index() + step + n) % n;
            const std::string& item = items_.item(index);
            if (!item.empty() && upper(std::uint8_t(item[0])) == upper(e.character)) {
                set_list_index(index);
                // Leave at once: a Click handler may have changed the items, making n and item
                // stale.
                break;
            }
        }
        return e.character >= 32;
    }
    const int target = items_.target_of(e.code, rows());
    if (target == -2) return false;
    if (target >= 0) set_list_index(target);
    return true;
}

bool list_box::handle_mouse(const mouse_event& e) {
    // A held scroll marker follows the moves wherever the pointer is, until the release.
    if (e.action == mouse_action::move) {
        if (column_.drag(e.row, rows(), items_)) changed();
        return true;
    }
    column_.release();
    const bool pressed = e.action == mouse_action::press || e.action == mouse_action::double_click;
    if (scrolls() && e.column == width() - 1 && e.row >= 0) {
        if (pressed && column_.press(e.row, rows(), items_)) changed();
        return true;
    }
    const int index = items_.at_row(e.row);
    if (e.action == mouse_action::press && index >= 0) set_list_index(index);
    // Fires without selecting; the press that precedes a double click has already selected the
    // row.
    if (e.action == mouse_action::double_click && index >= 0) dbl_click.fire();
    return true;
}

bool list_box::wheel(int by) {
    // False lets the form scroll instead; a list that scrolls keeps the wheel even at its ends.
    if (!scrolls()) return false;
    set_top_index(items_.top() + by);
    return true;
}

void list_box::reset() {
    control::reset();
    items_.clear();
}

}  // namespace pinaxel::toolkit

/*
 * Keeps lines of text with one selection and a scroll offset, for a view whose height the caller
 * passes in. Keys and rows are turned into an index by target_of() and at_row(), which change
 * nothing; select() then moves the selection and scrolls to it. Adding and removing shift the
 * selected index so that it stays on its item.
 */
#include "toolkit/item_list.h"

#include <algorithm>

namespace pinaxel::toolkit {

int item_list::add(std::string item) {
    auto at = items_.end();
    // Equal items keep their order of arrival: adding b to a, b, c returns 2.
    if (sorted_) at = std::upper_bound(items_.begin(), items_.end(), item);
    // Taken before the insert, which can invalidate the iterator.
    const int index = int(at - items_.begin());
    items_.insert(at, std::move(item));
    if (selected_ >= index) ++selected_;
    return index;
}

void item_list::remove(int index) {
    if (index < 0 || index >= count()) return;
    items_.erase(items_.begin() + index);
    if (selected_ == index) selected_ = -1;
    else if (selected_ > index) --selected_;
    top_ = std::clamp(top_, 0, std::max(count() - 1, 0));
}

void item_list::clear() {
    items_.clear();
    selected_ = -1;
    top_ = 0;
}

void item_list::set_item(int index, std::string item) {
    if (index < 0 || index >= count()) return;
    items_[std::size_t(index)] = std::move(item);
}

bool item_list::select(int index, int rows) {
    if (index < -1 || index >= count()) index = -1;
    // Returns before any scrolling, so a view moved by set_top() stays put.
    if (index == selected_) return false;
    selected_ = index;
    keep_in_view(rows);
    return true;
}

void item_list::set_top(int top, int rows) {
    // Ten items in 4 rows allow a top of at most 6, which keeps the last row filled.
    top_ = std::clamp(top, 0, std::max(count() - std::max(rows, 1), 0));
}

void item_list::keep_in_view(int rows) {
    if (selected_ < 0 || rows < 1) return;
    if (selected_ < top_) top_ = selected_;
    if (selected_ >= top_ + rows) top_ = selected_ - rows + 1;
}

int item_list::target_of(key k, int rows) const {
    if (count() == 0) {
        // An empty list still claims its keys with -1, which differs from the -2 for other keys.
        switch (k) {
        case key::up:
        case key::down:
        case key::page_up:
        case key::page_down:
        case key::home:
        case key::end: return -1;
        default: return -2;
        }
    }
    // A page keeps one row of the old view: 5 rows move by 4.
    const int last = count() - 1, page = std::max(rows - 1, 1);
    const int from = selected_;
    switch (k) {
    case key::up: return from < 0 ? 0 : std::max(from - 1, 0);
    case key::down: return from < 0 ? 0 : std::min(from + 1, last);
    case key::page_up: return std::max(from - page, 0);
    case key::page_down: return std::min(std::max(from, 0) + page, last);
    case key::home: return 0;
    case key::end: return last;
    default: return -2;
    }
}

int item_list::at_row(int row) const {
    const int index = top_ + row;
    return (row >= 0 && index < count()) ? index : -1;
}

void item_list::draw(painter& p, int row, int column, int rows, int width, int foreground,
                     int background, bool focused) const {
    for (int r = 0; r < rows; ++r) {
        const int index = top_ + r;
        const bool selected = index == selected_;
        // The selection shows inverted; while the list has the focus it is blue.
        const int fg = selected ? 15 : foreground;
        const int bg = selected ? (focused ? 1 : foreground) : background;
        // Filled past the last item too, so that removed items leave no text behind.
        p.fill(row + r, column, 1, width, ' ', fg, bg);
        if (index < count())
            p.text(row + r, column,
                   items_[std::size_t(index)].substr(0, std::size_t(std::max(width, 0))), fg, bg);
    }
}

}  // namespace pinaxel::toolkit

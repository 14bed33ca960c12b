#pragma once
// The list of items shared by the list box and the list part of the combo box: the items
// (kept sorted when asked), the selection (ListIndex, -1 for none), the first visible row
// and the keys and clicks that move the selection.

#include <string>
#include <vector>

#include "toolkit/input_event.h"
#include "toolkit/painter.h"

namespace pinaxel::toolkit {

class item_list {
public:
    explicit item_list(bool sorted) : sorted_(sorted) {}

    // Adds at the end, or in order when sorted; returns the new item's index. The
    // selection follows its item.
    int add(std::string item);
    void remove(int index);  // out-of-range indices are ignored
    void clear();
    int count() const { return int(items_.size()); }
    const std::string& item(int index) const { return items_.at(std::size_t(index)); }
    void set_item(int index, std::string item);
    int selected() const { return selected_; }
    // Selects (or -1 for none) and scrolls it into a view of `rows` rows; false when
    // the selection stayed as it was. Out-of-range indices select nothing.
    bool select(int index, int rows);
    int top() const { return top_; }
    void set_top(int top, int rows);
    bool sorted() const { return sorted_; }

    // Up/Down/PgUp/PgDn/Home/End in a view of `rows` rows: the index the key selects,
    // or -2 when the key is not a list key.
    int target_of(key k, int rows) const;
    // The index at a row of the view, -1 below the last item.
    int at_row(int row) const;

    // Draws `rows` rows of `width` cells; the selection inverted, and white on blue while
    // the list has the focus.
    void draw(painter& p, int row, int column, int rows, int width, int foreground, int background,
              bool focused) const;

private:
    void keep_in_view(int rows);
    std::vector<std::string> items_;
    int selected_ = -1;
    int top_ = 0;
    bool sorted_;
};

}  // namespace pinaxel::toolkit

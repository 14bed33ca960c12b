#pragma once
// The scroll column at the right edge of a list (list box, or a combo box's list) that
// holds more items than it has rows: an arrow at each end, a light shade track and a
// marker at the top item's share of the list. A press on an arrow scrolls by one item, on
// the track above or below the marker by a page, and the marker follows a drag.

#include "toolkit/input_event.h"
#include "toolkit/item_list.h"
#include "toolkit/painter.h"

namespace pinaxel::toolkit {

// Rows the wheel scrolls a list by per notch.
inline constexpr int wheel_rows = 3;

class list_scroll_column {
public:
    // Whether a list of `rows` rows and `width` cells shows the column.
    static bool needed(const item_list& items, int rows, int width) {
        return items.count() > rows && width > 1;
    }
    // Draws the column at `column`, rows `row` .. `row + rows - 1`.
    void draw(painter& p, int row, int column, int rows, const item_list& items, int foreground,
              int background) const;
    // A press (or the second press of a double click) on the column, `row` counted from
    // its first row: scrolls `items` or takes hold of the marker. Returns whether the top
    // item changed.
    bool press(int row, int rows, item_list& items);
    // A move of the pointer while the button is held: a held marker follows it.
    bool drag(int row, int rows, item_list& items);
    // The button went up, or a press landed elsewhere in the list: the marker is let go.
    void release() { dragging_ = false; }

private:
    static int marker(int rows, const item_list& items);
    bool dragging_ = false;
};

}  // namespace pinaxel::toolkit

/*
 * Draws the scroll column and turns presses and drags on it into a new top item. It keeps no
 * position of its own: the marker is computed from the list's top, and dragging_ lasts from a
 * press on the marker until the next press or release.
 */
#include "toolkit/list_scroll_column.h"

#include <algorithm>

namespace pinaxel::toolkit {

// The marker's row: between the arrows, 1 for the first page, rows - 2 for the last.
int list_scroll_column::marker(int rows, const item_list& items) {
    const int span = items.count() - rows;
    // With 10 rows, 30 items and top 10 this is 1 + 7 * 10 / 20 = 4.
    return 1 + (rows - 3) * items.top() / (span > 0 ? span : 1);
}

void list_scroll_column::draw(painter& p, int row, int column, int rows, const item_list& items,
                              int foreground, int background) const {
    p.fill(row, column, rows, 1, cp437::light_shade, foreground, background);
    p.put(row, column, cp437::up_arrow, foreground, background);
    p.put(row + rows - 1, column, cp437::down_arrow, foreground, background);
    if (rows > 2) p.put(row + marker(rows, items), column, 0xFE, foreground, background);
}

bool list_scroll_column::press(int row, int rows, item_list& items) {
    const int before = items.top();
    const int page = rows > 1 ? rows - 1 : 1;
    const int at = rows > 2 ? marker(rows, items) : -1;
    int top = items.top();
    dragging_ = false;
    if (row <= 0) --top;
    else if (row >= rows - 1) ++top;
    else if (row < at) top -= page;
    else if (row > at) top += page;
    else dragging_ = true;
    items.set_top(top, rows);
    // set_top may limit the new top, so the outcome is compared rather than the request.
    return items.top() != before;
}

// The marker runs over rows 1 .. rows - 2, which stand for the tops 0 .. count - rows.
bool list_scroll_column::drag(int row, int rows, item_list& items) {
    const int span = items.count() - rows;
    // With 3 rows or fewer the marker has no room to move, and the division below would be by zero
    // or less.
    if (!dragging_ || rows <= 3 || span <= 0) return false;
    const int before = items.top();
    const int along = std::clamp(row, 1, rows - 2) - 1;
    // Adding half the divisor rounds to the nearest top: with 10 rows and a span of 20, row 4
    // gives (3 * 20 + 3) / 7 = 9.
    items.set_top((along * span + (rows - 3) / 2) / (rows - 3), rows);
    return items.top() != before;
}

}  // namespace pinaxel::toolkit

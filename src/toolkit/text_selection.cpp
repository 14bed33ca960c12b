/*
 * Repaints the selected characters of a one-line field in the selection colours.
 */
#include "toolkit/text_selection.h"

#include <algorithm>

namespace pinaxel::toolkit {

namespace {
constexpr int selection_foreground = 15, selection_background = 1;
}  // namespace

void draw_selection(painter& p, const line_editor& editor, int row, int column, int width,
                    bool focused) {
    if (!focused || !editor.has_selection()) return;
    // Clips the selection to the view: with scroll 5, width 10 and selection 2 to 8, characters 5
    // to 7 are repainted at offsets 0 to 2.
    const int first = std::max(editor.selection_start(), editor.scroll());
    const int last = std::min(editor.selection_end(), editor.scroll() + width);
    for (int i = first; i < last; ++i)
        p.put(row, column + i - editor.scroll(), std::uint8_t(editor.text()[std::size_t(i)]),
              selection_foreground, selection_background);
}

}  // namespace pinaxel::toolkit

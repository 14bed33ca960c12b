#pragma once
// How a focused text field shows its selected characters: white on blue, the colours of
// a focused list's selection, over the cells the field already drew.

#include "toolkit/line_editor.h"
#include "toolkit/painter.h"

namespace pinaxel::toolkit {

// Recolours the selected characters that lie in view of a field of `width` cells drawn
// from (row, column); nothing when the field does not have the focus.
void draw_selection(painter& p, const line_editor& editor, int row, int column, int width,
                    bool focused);

}  // namespace pinaxel::toolkit

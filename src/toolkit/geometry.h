#pragma once
// Places and sizes in character cells, and the palette colours of the text screen.

namespace pinaxel::toolkit {

// A control's or a form's top left cell and its size: {row, column, height, width}.
// Controls are placed inside their container's client area, forms on the screen (or on the
// desktop below the menu bar for MDI children).
struct place {
    int row = 0;
    int column = 0;
    int height = 1;
    int width = 1;
    friend bool operator==(const place&, const place&) = default;
};

// A cell position, written {.row = r, .column = c} so that row and column cannot swap.
struct cell_position {
    int row = 0;
    int column = 0;
    friend bool operator==(const cell_position&, const cell_position&) = default;
};

// Colours are palette indices 0..15 (0 black, 1 blue, 7 light grey, 8 dark grey, 15 white);
// a control declared with inherit_colour takes its container's colour.
inline constexpr int inherit_colour = -1;

// TabIndex of a control that has none in its table (labels, frames, timers).
inline constexpr int no_tab = -1;

}  // namespace pinaxel::toolkit

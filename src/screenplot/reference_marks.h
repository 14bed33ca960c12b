#pragma once
// The centre lines and reference circles of a screen plot, drawn dashed in the window the
// plot has set up (world coordinates, inches, gear centre at the origin).

#include "screenplot/screen_plot.h"

namespace pinaxel {

// The centre lines (one-tooth and one-space views) and circles ticked for the gear.
void draw_reference_marks(screen_plot& plot, int gear);

// A line of dashes 8 pixels long with gaps of 8 pixels from (x1, y1) towards (x2, y2);
// the first dash is always drawn.
void dashed_line(screen_plot& plot, float x1, float y1, float x2, float y2);

// A circle about the origin of dashes half a 16-pixel period long, each 16 dots. When
// the window bottom is above the centre only the arc above it is drawn.
void dashed_circle(screen_plot& plot, float cx, float cy, float radius);

}  // namespace pinaxel

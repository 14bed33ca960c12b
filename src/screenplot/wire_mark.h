#pragma once
// The measuring wire of the one-space screen plot, resting in the space on +y.

#include "screenplot/screen_plot.h"

namespace pinaxel {

// Distance from the gear centre to the top of the selected measuring wire, 0 when no
// line is selected: ".1728  1.9480" -> 1.948 + 0.0864.
float wire_top_distance(const plot_choices& choices, int gear);

// The circle of the selected measuring wire resting in the space on +y, when the gear's
// "with wire" box is enabled and ticked and a line is selected.
void draw_wire_mark(screen_plot& plot, int gear);

}  // namespace pinaxel

#pragma once
// The drawing of one gear into the window a screen plot has set up, in world coordinates
// (inches, gear centre at the origin, y up), with single points, solid lines and circles.
// One pixel of the 576-pixel-wide viewport measures u = W / 288.
//
// The tooth form holds one flank of a tooth centred on +y; its mirror image is the other
// flank. Turned by half a pitch (the space views) the same two sets of points become the
// flanks that face each other across the space on +y. The whole-gear views repeat the
// pair N times clockwise.

#include "geometry/gear_record.h"
#include "screenplot/screen_plot.h"

namespace pinaxel {

// Draws the flanks as points in the gear's colour, which becomes `curcolor`. An error
// goes back to text mode and shows " <n> <description> in flnkscrn"; the plot goes on.
void draw_flanks(screen_plot& plot, int gear, const tooth_form& form, bool space, bool whole);

enum class land { root, tip };

// Draws the root land (root circle, half-angle start_roll_angle) or the tip land (outside
// circle, tip_half_angle) as points one generation increment apart along the chord; a
// half-angle of 0 draws nothing. Errors as draw_flanks, " in oscreen".
void draw_land(screen_plot& plot, int gear, bool space, bool whole, land which);

}  // namespace pinaxel

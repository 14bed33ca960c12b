#pragma once
// The intro screen shown at start-up: the name PINAXEL in block letters, the title line
// and, in the graphics modes, a large drawing of one gear tooth, until a key or 8 seconds.
//
//   showintro(display, state.vidmode);   // the caller then goes back to the forms
//
// The tooth is one tooth of an 8-tooth, 20 degree full-depth gear at 1000 drawing units
// of pitch radius (outside radius 1250, root radius 687.5), undercut flank included: the
// tooth narrows above the root and widens again before the involute runs to the tip.

#include <array>
#include <chrono>
#include <cstdint>

#include "graphics/graphics_display.h"

namespace pinaxel {

inline constexpr int intro_table_size = 616;
inline constexpr int intro_first_height = 635;
inline constexpr std::chrono::milliseconds intro_wait{8000};

// Half-widths of the tooth outline: entry i belongs to the height 635 + i drawing units;
// 0 where no point is drawn (below the flank start and above the tip). The program's own
// generation of that gear at an increment of 1 unit, rounded to whole units.
// intro_tooth_table()[9] == 240 (where the flank meets the root circle).
const std::array<std::int16_t, intro_table_size>& intro_tooth_table();

// Draws the intro in `vidmode` (a mode the display refuses shows as the text screen) and
// waits for a key, at most 8 seconds. Mode 12 gets its default palette back afterwards.
void showintro(graphics::graphics_display& display, graphics::screen_mode vidmode);

}  // namespace pinaxel

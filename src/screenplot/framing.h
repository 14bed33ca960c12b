#pragma once
// Framing of a screen plot: the piece of the gear plane, in inches with the gear centre at
// the origin and the tooth or space on the +y axis, that the plot viewport shows. The
// window runs from -W to +W across and from B to T upward; its width is always 4/3 of its
// height, so it looks undistorted in every video mode. Everything here is single precision,
// evaluated step by step in the order of the formulas, with the constants 40, 2 and 4/3
// (the float 1.3333334f).

#include <optional>
#include <span>

namespace pinaxel {

// The plot window `plotwin`: half-width W, bottom B and top T.
struct plot_window {
    float half_width = 0;
    float bottom = 0;
    float top = 0;
};

// What framing needs of one gear.
struct framed_gear {
    double tooth_count = 0;       // N
    double outside_diameter = 0;  // OD
    double root_diameter = 0;     // RD
    double tip_half_angle = 0;    // half angle of the top land, radians; 0 when pointed
    // Top of the measuring wire (wire-centre distance + size / 2) when the gear is drawn
    // with its wire; empty otherwise.
    std::optional<float> wire_top;
};

// A picture of height h around the centre line y_c with a margin of h / 40 above and
// below: m = h / 40, W = (h / 2 + m) * 4/3, B = y_c - (h / 2 + m), T = y_c + (h / 2 + m).
plot_window frame_common(float height, float centre);

// The following take the gears drawn together; they share one window, so the largest and
// the smallest of them decide it. With no gear they compute nothing.

// Whole gears: the largest OD with a margin of 1/40 of it, centred on the gear centre.
// OD 4 -> T = 2.1, B = -2.1, W = 2.8.
std::optional<plot_window> framegear(std::span<const framed_gear> gears);

// One tooth on +y: from just below the root circle where it meets the centre lines of the
// neighbouring spaces up to the outside circle. OD 4, RD 3, N 20 -> T 2.012962,
// B 1.468571, W 0.362927.
std::optional<plot_window> frametooth(std::span<const framed_gear> gears);

// One space on +y: from the root circle up to the tip corners beside the space (or the top
// of a wire drawn in it), widened when the two neighbouring tips would not fit.
std::optional<plot_window> framespace(std::span<const framed_gear> gears);

}  // namespace pinaxel

#pragma once
// Gears for the generation tests, set up the way a user does it: teeth, diametral pitch and
// a pressure-angle preset, then Calculate values stored through the display texts.

#include <cmath>
#include <string_view>

#include "geometry/gear_values.h"
#include "support/scripted_interaction.h"
#include "platform/number_text.h"

namespace pinaxel::testing {

inline gear_record preset_gear(double teeth, double pitch, std::string_view preset) {
    gear_set set;
    gear_record& r = set.records[0];
    r.tooth_count = teeth;
    r.diametral_pitch = pitch;
    r.pressure_angle = text_to_number(preset);
    scripted_interaction io;
    apply_as_displayed(set, calculate_values(r, 0, preset, io));
    return r;
}

// 20 teeth, P 10, the "20" preset: PD 2, OD 2.2, RD 1.75, fillet .030000001192093.
inline gear_record standard_gear() { return preset_gear(20, 10, "20"); }

// Involute of an angle: tan a - a.
inline double involute(double a) { return std::tan(a) - a; }

// Half the angle a tooth of `g` subtends at radius r on its true involute flank (radius at
// or above the base circle): t / (2 Rp) + inv(alpha) - inv(alpha_r), cos alpha_r = Rb / r.
inline double involute_half_angle(const gear_record& g, double r) {
    const double alpha = g.pressure_angle * pi / 180;
    const double rp = g.pitch_diameter / 2;
    const double rb = rp * std::cos(alpha);
    return g.nctt / (2 * rp) + involute(alpha) - involute(std::acos(rb / r));
}

}  // namespace pinaxel::testing

#pragma once
// Gears for the generation tests, set up the way a user does it: teeth, diametral pitch and
// a pressure-angle preset, then Calculate values stored through the display texts.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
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

// The bits of a double, so that two values compare equal only where they are the same double.
inline std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Two tooth forms with the same rows, bit for bit.
inline void expect_same_rows(const tooth_form& a, const tooth_form& b) {
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t j = 0; j < a.rows.size(); ++j) {
        ASSERT_EQ(bits(a.rows[j].x), bits(b.rows[j].x)) << "row " << j;
        ASSERT_EQ(bits(a.rows[j].y), bits(b.rows[j].y)) << "row " << j;
    }
}

}  // namespace pinaxel::testing

#pragma once
// Calculate values and Max. Fillet: a gear's dependent values from the few the user types.
//
// Both return the text-box writes of field_write.h in the order the boxes are written and
// report failures through the interaction. Neither changes the record itself.

#include <string_view>

#include "geometry/field_write.h"
#include "geometry/gear_record.h"
#include "platform/interaction.h"

namespace pinaxel {

// Standard values of a gear from tooth_count N, diametral_pitch P and the pressure-angle
// combo text: pitch diameter N / P, outside and root diameter and rack edge radius from
// the preset (0 for a text that is no preset), tooth thickness pi / (P * 2). Writes, in
// order: pitch_diameter, outside_diameter, root_diameter, fillet_radius, nctt.
// An arithmetic error (P = 0: " 11 Division by zero") is shown as a message and the five
// values are written as 0.
// Example: N 20, P 10, "20" -> 2, 2.2, 1.75, .030000001192093, .15707963267949.
field_writes calculate_values(const gear_record& record, int gear,
                              std::string_view pressure_angle_text, interaction& io);

// The largest rack edge radius that fits between the two flanks and the tip line of the
// generating rack tooth; with it the straight part of the rack tip vanishes. One write of
// fillet_radius, or none when the pressure angle is 0. An arithmetic error (0 teeth, a
// pressure angle of 90 degrees) is shown as Calculate values shows it and writes nothing.
// Example: 20 teeth, PD 2, RD 1.75, nctt pi / 20, 20 degrees -> 0.047191061582906.
field_writes max_fillet(const gear_record& record, int gear, interaction& io);

}  // namespace pinaxel

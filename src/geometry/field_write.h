#pragma once
// Results of the gear-value commands (Calculate values, Max. Fillet, Mold) as an ordered
// list of writes to the text boxes of the gear data form.
//
// A command never stores a number directly: it writes the number into a text box, whose
// change handler stores the number read back from the fifteen-decimal display text. The
// commands therefore return the writes in the order the boxes are written; the gear form
// writes each value as format_display(value), and a headless caller applies the whole list
// with apply_as_displayed(), which stores displayed_value(value) -- the same numbers.

#include <vector>

#include "geometry/gear_record.h"

namespace pinaxel {

// The fields a command writes, named by record field. Text boxes pitch_text .. nctt_text of a gear
// column hold diametral_pitch .. nctt in this order; pressure_angle is the combo box.
enum class gear_field {
    pressure_angle,
    diametral_pitch,
    tooth_count,
    pitch_diameter,
    outside_diameter,
    root_diameter,
    fillet_radius,
    nctt,
};

struct field_write {
    int gear;  // gear index 0..2
    gear_field field;
    double value;  // as computed, before the text box rounds it to fifteen decimals

    bool operator==(const field_write&) const = default;
};

using field_writes = std::vector<field_write>;

double& field_of(gear_record& record, gear_field field);

// Stores every write in order as the gear form would. A pressure_angle write is stored as
// it is: the form copies the combo text itself, which reads back as the same number.
void apply_as_displayed(gear_set& set, const field_writes& writes);

}  // namespace pinaxel

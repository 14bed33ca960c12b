/*
 * Multiplies an inch design's lengths by the unit's scale once, at construction, into optional
 * copies; whether those are filled decides what the accessors return.
 */
#include "plotfile/design_in_unit.h"

#include <cmath>

namespace pinaxel {

design_in_unit::design_in_unit(const gear_record& gear, const tooth_form& form, length_unit unit)
    : gear_(gear), form_(form) {
    if (unit == length_unit::inch) return;
    const double k = units_per_inch(unit);
    gear_record g = gear;
    // Pitch divides where lengths multiply: 10 per inch becomes 10 / 25.4 = 0.3937 per millimetre,
    // so pitch diameter times pitch still gives the tooth count.
    g.diametral_pitch = gear.diametral_pitch / k;  // teeth per unit of pitch diameter
    for (double gear_record::*length :
         {&gear_record::pitch_diameter, &gear_record::outside_diameter, &gear_record::root_diameter,
          &gear_record::fillet_radius, &gear_record::nctt, &gear_record::form_base_height})
        g.*length = gear.*length * k;
    // The increment is 10^-exponent: k times as many units.
    g.increment_exponent = gear.increment_exponent - std::log10(k);
    scaled_gear_ = g;
    tooth_form f;
    f.rows.reserve(form.rows.size());
    for (const form_point& p : form.rows) f.rows.push_back({p.x * k, p.y * k});
    scaled_form_ = std::move(f);
}

}  // namespace pinaxel

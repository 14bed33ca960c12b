#include "geometry/gear_values.h"

#include <cmath>

#include "geometry/pressure_angle_presets.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

field_writes calculate_values(const gear_record& record, int gear,
                              std::string_view pressure_angle_text, interaction& io) {
    const double n = record.tooth_count;
    const double p = record.diametral_pitch;
    double pitch_diameter = 0, outside_diameter = 0, root_diameter = 0, fillet = 0, nctt = 0;
    try {
        pitch_diameter = checked::div(n, p);
        nctt = checked::div(pi, checked::finite(p * 2));
        if (const auto preset = find_preset(pressure_angle_text)) {
            outside_diameter = checked::div(n + preset->addendum, p);
            root_diameter = checked::div(n - preset->dedendum, p);
            fillet = checked::div(preset->fillet, p);
        }
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        pitch_diameter = outside_diameter = root_diameter = fillet = nctt = 0;
    }
    return {
        {gear, gear_field::pitch_diameter, pitch_diameter},
        {gear, gear_field::outside_diameter, outside_diameter},
        {gear, gear_field::root_diameter, root_diameter},
        {gear, gear_field::fillet_radius, fillet},
        {gear, gear_field::nctt, nctt},
    };
}

field_writes max_fillet(const gear_record& record, int gear, interaction& io) {
    if (record.pressure_angle == 0) return {};
    try {
        const double alpha = record.pressure_angle * pi / 180;
        // Depth below the pitch line at which the two straight flanks of the rack tooth
        // (thickness on the pitch line: circular pitch minus nctt) would meet.
        const double h = checked::div(
            checked::div(record.pitch_diameter, checked::finite(record.tooth_count * 2)) * pi -
                record.nctt / 2,
            std::tan(alpha));
        // Distance from the rack tip line down to that meeting point.
        const double e = h - (record.pitch_diameter - record.root_diameter) / 2;
        // Radius of the circle touching both flanks and the tip line.
        const double fillet =
            checked::finite(checked::div(std::sin(alpha), 1 - std::sin(alpha)) * e);
        return {{gear, gear_field::fillet_radius, fillet}};
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        return {};
    }
}

}  // namespace pinaxel

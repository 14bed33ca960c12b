#include "geometry/mold.h"

#include <cmath>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// cos of an angle given in degrees, raising 11 where the cosine is zero. The double value
// of cos(90 * pi / 180) is 6e-17, not 0; the thickness allowance B / cos would then come out
// as a meaningless 1e14 inches instead of the division by zero it really is.
double checked_cos_degrees(double degrees) {
    if (std::abs(std::remainder(degrees, 180.0)) == 90.0) {
        throw run_time_error(error::division_by_zero);
    }
    return std::cos(degrees * pi / 180);
}

}  // namespace

field_writes derive_mold(const gear_set& set, interaction& io) {
    const gear_record& part = set.records[0];
    const double e = set.cavity_expansion;
    const double b = set.electrode_overburn;
    try {
        gear_record cavity, electrode;
        cavity.pressure_angle = part.pressure_angle;
        electrode.pressure_angle = cavity.pressure_angle;
        cavity.diametral_pitch = checked::div(part.diametral_pitch, e);
        electrode.diametral_pitch = cavity.diametral_pitch;
        cavity.tooth_count = part.tooth_count;
        electrode.tooth_count = part.tooth_count;
        cavity.pitch_diameter = checked::finite(part.pitch_diameter * e);
        electrode.pitch_diameter = cavity.pitch_diameter;
        cavity.outside_diameter = checked::finite(part.outside_diameter * e);
        electrode.outside_diameter = checked::finite(cavity.outside_diameter - b);
        cavity.root_diameter = checked::finite(part.root_diameter * e);
        electrode.root_diameter = checked::finite(cavity.root_diameter - b);
        cavity.fillet_radius = checked::finite(part.fillet_radius * e);
        electrode.fillet_radius = checked::finite(b / 2 + cavity.fillet_radius);
        cavity.nctt = checked::finite(part.nctt * e);
        electrode.nctt =
            checked::finite(cavity.nctt -
                            checked::div(b, checked_cos_degrees(electrode.pressure_angle)));

        field_writes writes;
        for (gear_field f :
             {gear_field::pressure_angle, gear_field::diametral_pitch, gear_field::tooth_count,
              gear_field::pitch_diameter, gear_field::outside_diameter, gear_field::root_diameter,
              gear_field::fillet_radius, gear_field::nctt}) {
            writes.push_back({1, f, field_of(cavity, f)});
            writes.push_back({2, f, field_of(electrode, f)});
        }
        return writes;
    } catch (const run_time_error& err) {
        io.message(error_message(err.number()));
        return {};
    }
}

}  // namespace pinaxel

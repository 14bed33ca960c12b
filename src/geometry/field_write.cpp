/*
 * Maps a field name to the matching member of a gear record, then replays a list of writes through
 * that reference in list order, so the last write to a field wins.
 */
#include "geometry/field_write.h"

#include "platform/number_text.h"

namespace pinaxel {

// The reference points into the caller's record and must not outlive it.
double& field_of(gear_record& record, gear_field field) {
    switch (field) {
    case gear_field::pressure_angle: return record.pressure_angle;
    case gear_field::diametral_pitch: return record.diametral_pitch;
    case gear_field::tooth_count: return record.tooth_count;
    case gear_field::pitch_diameter: return record.pitch_diameter;
    case gear_field::outside_diameter: return record.outside_diameter;
    case gear_field::root_diameter: return record.root_diameter;
    case gear_field::fillet_radius: return record.fillet_radius;
    case gear_field::nctt: return record.nctt;
    }
    return record.nctt;  // not reached: every enumerator is handled above
}

void apply_as_displayed(gear_set& set, const field_writes& writes) {
    for (const field_write& w : writes) {
        // An index outside 0..2 makes at() throw, with the earlier writes already stored.
        double& target = field_of(set.records.at(w.gear), w.field);
        target = w.field == gear_field::pressure_angle ? w.value : displayed_value(w.value);
    }
}

}  // namespace pinaxel

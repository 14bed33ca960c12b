#pragma once
// The gears the benchmarks generate, draw and write.
//
// preset_gear(teeth, pitch): a gear with the values calculated for the 20 degree preset, not
// yet generated. largest_gear(): 100 teeth at diametral pitch 1 so calculated, its tooth
// form generated at .0001 inch (some 22 700 rows); made once, on first use, so no timing
// includes it.
//
//   const gear_record gear = preset_gear(20, 10);
//   const gear_set& set = largest_gear();  // records[0] and forms[0]

#include "generation/generate_gear.h"
#include "geometry/gear_values.h"
#include "platform/interaction.h"

namespace pinaxel {

inline gear_record preset_gear(double teeth, double pitch) {
    gear_set set;
    set.records[0].tooth_count = teeth;
    set.records[0].diametral_pitch = pitch;
    set.records[0].pressure_angle = 20;
    silent_interaction io{true};
    apply_as_displayed(set, calculate_values(set.records[0], 0, "20", io));
    return set.records[0];
}

inline const gear_set& largest_gear() {
    static const gear_set set = [] {
        gear_set s;
        s.records[0] = preset_gear(100, 1);
        silent_interaction io{true};
        generation_context ctx;
        generate_gear(s.records[0], s.forms[0], ".0001", ctx, io);
        return s;
    }();
    return set;
}

}  // namespace pinaxel

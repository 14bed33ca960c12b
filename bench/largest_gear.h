#pragma once
// The largest gear the benchmarks draw and write: 100 teeth at diametral pitch 1 and a
// 20 degree pressure angle, its values calculated and its tooth form generated at .0001
// inch (some 13 000 rows). Made once, on first use, so no timing includes it.
//
//   const gear_set& set = largest_gear();  // records[0] and forms[0]

#include "generation/generate_gear.h"
#include "geometry/gear_values.h"
#include "platform/interaction.h"

namespace pinaxel {

inline const gear_set& largest_gear() {
    static const gear_set set = [] {
        gear_set s;
        gear_record& r = s.records[0];
        r.tooth_count = 100;
        r.diametral_pitch = 1;
        r.pressure_angle = 20;
        silent_interaction io{true};
        apply_as_displayed(s, calculate_values(r, 0, "20", io));
        generation_context ctx;
        generate_gear(r, s.forms[0], ".0001", ctx, io);
        return s;
    }();
    return set;
}

}  // namespace pinaxel

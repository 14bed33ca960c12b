#pragma once
// Mold: Gear 1 is the moulded part; Gear 2 becomes the mould cavity, enlarged by the
// cavity expansion factor E that allows for shrinkage, and Gear 3 the electrode that burns
// that cavity, smaller by the electrode overburn B (a diametral allowance: diameters shrink
// by B, the edge radius grows by B / 2, the tooth thickness shrinks by B / cos(pressure
// angle), the tangential equivalent of B / 2 normal to each flank).

#include "geometry/field_write.h"
#include "geometry/gear_record.h"
#include "platform/interaction.h"

namespace pinaxel {

// The writes of Gears 2 and 3 (indices 1 and 2) derived from record 0, cavity_expansion
// and electrode_overburn: for each field in the order pressure angle, diametral pitch,
// teeth, pitch, outside, root diameter, fillet radius, nctt, Gear 2's write then Gear 3's.
// Gear 3 is derived from the unrounded Gear 2 values. The pressure_angle writes stand for
// copying Gear 1's combo text into the combo boxes of Gears 2 and 3.
//
// The caller unloads the wire lists of Gears 2 and 3 first. A cavity expansion of 0 or a
// pressure angle of 90 degrees (an odd multiple of 90) divides by zero: the message
// " 11 Division by zero" is shown and nothing is written, so Gears 2 and 3 keep their
// values.
field_writes derive_mold(const gear_set& set, interaction& io);

}  // namespace pinaxel

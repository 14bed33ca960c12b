#pragma once
// Why Generate Gear ends without generating when the tooth count is fine: a value the
// engine needs is missing or not above 0 (after Calculate values with a pressure angle that
// is no preset, the outside and root diameter stay 0). The program and the batch tool both
// say which values, in the engine's own words.

#include <string>
#include <vector>

#include "geometry/field_write.h"
#include "geometry/gear_record.h"

namespace pinaxel {

// The values of the pressure angle, pitch, outside and root diameter and NCTT that are not
// above 0, in the order the command tests them (the fillet radius may be 0).
std::vector<gear_field> missing_values(const gear_record& record);

// Each missing value named with what it holds, and what it must be; empty when none is
// missing. With the outside and root diameter 0:
// "outside diameter 0 and root diameter 0 must be above 0".
std::string missing_values_message(const gear_record& record);

}  // namespace pinaxel

#pragma once
// The value most likely at fault when a typed gear's generation stops on one of the
// program's own messages. Those messages are the program's words and stay as they are
// (" 6 Overflow in flank" says where, not why); the batch tool adds one line that names a
// value plainly out of place, so a script's author knows which option to look at.
//
//   likely_fault(q, record)   // "tooth count 3 is below what the rack can generate"
//
// The checks go from the plainest to the vaguest: the diameters out of their order, a
// tooth thickness that leaves no space, an increment coarser than the tooth or so fine
// that the table would pass its limit, and last the smallest tooth count the generation
// accepts. A value typed as an option is named before one that Calculate values derived.

#include <optional>
#include <string>

#include "app/batch_run.h"
#include "geometry/gear_record.h"

namespace pinaxel {

// The line for the record of a generation that stopped; nothing when no value stands
// out (or when a value the generation needs is missing, which silent_end_message names).
std::optional<std::string> likely_fault(const batch_request& q, const gear_record& r);

}  // namespace pinaxel

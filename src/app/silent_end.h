#pragma once
// Why Generate Gear ended without a word. The command stops silently when a value it needs
// is missing or not above 0 (only too few teeth has a message of its own), as after Calculate
// values with a pressure angle that is no preset, which leaves the outside and root
// diameter at 0. The batch tool says which values, so that a script knows why it got exit
// code 1.

#include <string>

#include "geometry/gear_record.h"

namespace pinaxel {

// The line for a run whose generation stopped with no message said at all: every value of
// the pressure angle, pitch, outside and root diameter and NCTT that is not above 0, in the
// order the command tests them, with the options that set them. With the outside and root
// diameter 0:
// "Not generated: outside diameter 0 and root diameter 0 must be above 0
// (--outside-diameter, --root-diameter)", on one line.
std::string silent_end_message(const gear_record& record);

}  // namespace pinaxel

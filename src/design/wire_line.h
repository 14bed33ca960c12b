#pragma once
// A line of a gear's wire list: the wire size, two blanks, and the distance from the wire
// centre to the gear centre, both in the pattern "#.0000". The list box holds only these
// texts, so the screen plot reads the selected wire back from its line; the design keeps
// a gear's list as these lines.

#include <string>
#include <string_view>
#include <vector>

#include "geometry/gear_record.h"

namespace pinaxel {

// Pattern "#.0000": four decimals rounded on the exact value (exact ties to even), no 0
// before the point, "-" for a negative value. 0.0625 -> ".0625", 1.5 -> "1.5000",
// 0 -> ".0000", -0.5 -> "-.5000".
std::string format_wire(double v);

// (0.0625, 1.23456) -> ".0625  1.2346"; (1.5, 0) -> "1.5000  .0000".
std::string wire_line(double size, double distance);

// The lines of a gear's wire list from its table: every wire recorded but the first.
std::vector<std::string> wire_list_lines(const wire_table& table);

// The wire size: the text before the first blank (the whole line when there is none),
// converted as typed text is. "-.5000  12.0000" -> -0.5; "abc" -> 0.
double wiresize(std::string_view line);

// The distance: everything after the first blank, converted; 0 without a blank.
// "-.5000  12.0000" -> 12; "" -> 0.
double wiredist(std::string_view line);

}  // namespace pinaxel

#pragma once
// The answer of an inspection as lines of text for a screen of limited width: the actual
// tooth and its deviation, pass or fail, the tooth in the three methods, the corrections,
// the wire's contact and, wrapped, what the answer cannot vouch for.
//
// Example line: "Actual NCTT  .390516  deviation -.002183  profile shift -.011998".

#include <string>
#include <vector>

#include "measuring/measured_tooth.h"

namespace pinaxel::inspection {

// Lengths to six decimals, scales to five; no line longer than `width` (at least 40).
std::vector<std::string> report_lines(const inspection_result& result, int width);

}  // namespace pinaxel::inspection

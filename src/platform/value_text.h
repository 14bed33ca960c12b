#pragma once
// Texts of the values in configuration and data files, one value per line: integers as
// bare digits, strings between double quotes, doubles in the general number text
// (15 significant digits, D exponent only when needed). Reading accepts more than is
// written, as the files may have been edited by hand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_text.h"

namespace pinaxel {

// -1 -> "-1", 12 -> "12".
std::string integer_text(std::int32_t v);

// ".0001" -> "\".0001\"". The text must not contain a double quote; files never hold one.
std::string string_text(std::string_view s);

// 20 -> "20", 14.5 -> "14.5", 0.005 -> ".005", 1e15 -> "1D+15", 1.5e-16 -> "1.5D-16".
inline std::string double_text(double v) { return format_general(v); }

// The number of a value line: leading blanks skipped, ended by a comma or the end of the
// line, E or D exponents, no 0 needed before the point ("  .5," -> 0.5, "2D+2" -> 200).
// Empty when the line holds no number; what that means is the reader's decision.
std::optional<double> read_number_value(std::string_view line);

// The string of a value line: after leading blanks, a value that starts with a double
// quote runs to the next double quote (or the end of the line); any other value runs to a
// comma or the end of the line with blanks around it removed. The view points into line.
// "\"a,b\" x" -> "a,b", "  abc , d" -> "abc".
std::string_view read_string_value(std::string_view line);

}  // namespace pinaxel

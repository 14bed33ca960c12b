#pragma once
// The number texts of the program, each a small writer with its own pattern, and the
// text-to-number conversion every typed or stored text goes through.

#include <string>
#include <string_view>

namespace pinaxel {

// Display pattern "#.###############" of the gear form: at most 15 decimals, rounded on
// the exact decimal value, trailing zeros dropped, no 0 before the point, the point always
// written. 1 -> "1.", 0.25 -> ".25", 0 -> ".", -0.5 -> "-.5".
std::string format_display(double v);

// Text-to-number conversion: blanks, tabs, CR and LF are ignored wherever they stand; the
// rest is read from the start as far as it forms a decimal number (sign, digits, point,
// digits, exponent letter E or D in either case with sign and digits); "&H" / "&O" start a
// hexadecimal / octal integer; no number gives 0. "1 2" -> 12, "20 Stub" -> 20.
// A number beyond the double range raises run-time error 6 (Overflow).
double text_to_number(std::string_view text);

// The value a text box stores after it was written with the display pattern: the number
// read back from its fifteen-decimal text.
double displayed_value(double v);

}  // namespace pinaxel

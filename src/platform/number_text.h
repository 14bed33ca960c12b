#pragma once
// The number texts of the program, each a small writer with its own pattern, and the
// text-to-number conversion every typed or stored text goes through. Every writer rounds
// the exact decimal value of the double once, exact ties to the even digit, and raises
// run-time error 6 for a value that is not finite.

#include <optional>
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
// A number beyond the double range raises run-time error 6 (Overflow); one too small for
// a double reads as the nearest double or 0.
double text_to_number(std::string_view text);

// The same reading, but telling a text that holds no number (no digit at its start:
// "", "abc", "-", ".", "&H") apart from one that holds 0. read_number("x") is empty,
// read_number("0x") is 0.
std::optional<double> read_number(std::string_view text);

// The same reading, but only of a text that is a number from start to end, blanks aside:
// "2.5", "1 2" and "&H1F" read, "2,5", "ten", "20 Stub" and "" do not. It raises error 6
// as text_to_number does.
std::optional<double> read_whole_number(std::string_view text);

// The value a text box stores after it was written with the display pattern: the number
// read back from its fifteen-decimal text.
double displayed_value(double v);

// DXF pattern "0.###############": like the display pattern but with at least one digit
// before the point, and a negative value whose written digits are all zero loses its minus.
// 2 -> "2.", 0 -> "0.", -0.5 -> "-0.5", -1e-17 -> "0.". Never an exponent.
std::string format_dxf(double v);

// General number text of tool paths and of doubles in configuration and data files: at
// most 15 significant digits, no point for a whole number, no 0 before the point, a D
// exponent only when the plain text would need more than 15 digit positions.
// 2 -> "2", 0 -> "0", 0.49995 -> ".49995", -0.00005 -> "-.00005", 1e15 -> "1D+15".
std::string format_general(double v);

// Writers of millions of numbers (the plot files) put the same texts straight into their
// buffer instead of making a string of each: write_dxf(out, v) writes format_dxf(v) at out
// and returns the end of the text. out needs room for number_text_capacity characters.
inline constexpr int number_text_capacity = 400;
char* write_dxf(char* out, double v);
char* write_general(char* out, double v);
// The digits of write_general, always plain: a G-code reader takes the D of an exponent
// for a word of its own. 9.32344399999999e-2 -> ".0932344399999999", 1e15 ->
// "1000000000000000".
char* write_general_plain(char* out, double v);

}  // namespace pinaxel

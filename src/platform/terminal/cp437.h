#pragma once
// Code page 437, the character set of the text screen, and its Unicode equivalents: the
// terminal shows each CP437 byte as the matching Unicode character, and a character typed in
// UTF-8 becomes the CP437 byte the forms work with.

#include <cstdint>
#include <optional>
#include <string>

namespace pinaxel::terminal {

// The Unicode character shown for a CP437 byte. The control range 1..31 and 127 show their
// CP437 glyphs (16 and 17 the help-link triangles); 0 and 255 show as a plain blank, since
// the desktop is filled with 255 to look empty.
char32_t cp437_to_unicode(std::uint8_t byte);

// The CP437 byte of a typed character, for printable ASCII and the upper half (accented
// letters, box drawing, Greek); nothing for control characters and characters CP437 lacks.
std::optional<std::uint8_t> unicode_to_cp437(char32_t character);

// UTF-8 encoding of one character (tests and the end-to-end checks compare screens as text).
std::string utf8(char32_t character);

}  // namespace pinaxel::terminal

#pragma once
// Code page 437, the character set of the text screen, and its Unicode equivalents: the
// terminal shows each CP437 byte as the matching Unicode character, and a character typed in
// UTF-8 becomes the CP437 byte the forms work with. File names typed into the forms go to
// the file system in UTF-8 again (cp437_to_utf8).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pinaxel {

// The Unicode character shown for a CP437 byte. The control range 1..31 and 127 show their
// CP437 glyphs (16 and 17 the help-link triangles); 0 and 255 show as a plain blank, since
// the desktop is filled with 255 to look empty.
char32_t cp437_to_unicode(std::uint8_t byte);

// The CP437 byte of a typed character, for printable ASCII and the upper half (accented
// letters, box drawing, Greek); nothing for control characters and characters CP437 lacks.
std::optional<std::uint8_t> unicode_to_cp437(char32_t character);

// UTF-8 encoding of one character (tests and the end-to-end checks compare screens as text).
std::string utf8(char32_t character);

// A CP437 text as the screen shows it, in UTF-8: "\x81.dat" -> "\xC3\xBC.dat" ("ü.dat").
std::string cp437_to_utf8(std::string_view cp437);
// The other way, for a text every character of which can be typed; nothing for one with a
// character CP437 lacks or with bytes that are not UTF-8.
std::optional<std::string> utf8_to_cp437(std::string_view text);

}  // namespace pinaxel

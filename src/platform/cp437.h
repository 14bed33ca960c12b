#pragma once
// Code page 437, the character set of the text screen and of the texts in data files, and
// its Unicode equivalents: the terminal shows each CP437 byte as the matching Unicode
// character, a character typed in UTF-8 becomes the CP437 byte the forms work with, the
// batch tool reports a stored text (a wire line, a field text) as UTF-8, and a file name
// typed into the forms goes to the file system as UTF-8.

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

// A text of CP437 bytes in UTF-8, for documents read by other programs: ASCII as it is
// (control characters too: they are text there, not glyphs), the upper half as its
// character, 255 as the no-break space it is. Always valid UTF-8, whatever the bytes.
//   cp437_text_to_utf8("20\xF8") == "20\u00B0"   (the degree sign)
std::string cp437_text_to_utf8(std::string_view text);

// The other way, for a file name typed on the screen that the file system hands back (the
// target of a link): nothing for a text with a character CP437 lacks or with bytes that are
// not UTF-8.
//   utf8_to_cp437("\xC3\xBC.dat") == "\x81.dat"   ("ü.dat")
std::optional<std::string> utf8_to_cp437(std::string_view text);

// UTF-8 encoding of one character (tests and the end-to-end checks compare screens as text).
std::string utf8(char32_t character);

}  // namespace pinaxel

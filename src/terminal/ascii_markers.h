#pragma once
// The markers and frames of the forms in ASCII, for a terminal whose locale is not UTF-8
// and so shows no character beyond ASCII: the focus pointers around a button, the dot of a
// chosen radio button, the arrows, thumb and track of a scroll bar, the tick of a menu
// item, the lines of boxes. Every other character keeps its Unicode form.
//
//   shown_character(0x10, false) == U'>'     shown_character(0x10, true) == U'►'

#include <cstdint>

namespace pinaxel::terminal {

// The character a terminal is sent for a CP437 byte of the screen; `unicode`: it shows
// characters beyond ASCII.
char32_t shown_character(std::uint8_t cp437, bool unicode);

}  // namespace pinaxel::terminal

#pragma once
// What the terminal is sent to show the graphics screen, from the top left of a cleared
// screen: the picture as sixel graphics, the picture in braille characters with its text
// as characters, or the 80 x 25 character page of text mode 0 as lines in their colours.
// Each is a complete redraw, so it can be sent again to repair the screen.

#include <string>
#include <string_view>

#include "graphics/braille.h"
#include "graphics/framebuffer.h"
#include "graphics/sixel.h"
#include "terminal/terminal_port.h"

namespace pinaxel::terminal {

// The picture as large as fits at 4:3 (and no larger than `largest`), centred on the
// columns, the last row left free.
std::string sixel_presentation(const graphics::framebuffer& fb, const terminal_extent& extent,
                               graphics::picture_size largest);

// The picture at 4:3 over every row (graphics::picture_dots, on cells of `cell_size`,
// 0 x 0 when unknown), centred on the columns, each cell in the 256-colour entry nearest
// to the palette colour that dominates it, every cell on the entry nearest to colour 0.
// The printed text of the screen is shown as characters in their colours over it
// (graphics::braille_text_segments), and its pixels add no dots.
std::string braille_presentation(const graphics::framebuffer& fb, const terminal_extent& extent,
                                 graphics::cell_pixels cell_size);

// The character page, one line per text row with trailing blanks left off, in UTF-8. A
// terminal of `colours` colours (8 or more) shows each character printed in another colour
// than the text colour 7 in its colour (map_colours); the rest is in the terminal's own.
std::string text_page_presentation(const graphics::framebuffer& fb, int colours);

// A short line of text over the terminal's bottom row (what Ctrl+S saved).
std::string bottom_line(const terminal_extent& extent, std::string_view text);

}  // namespace pinaxel::terminal

#pragma once
// What the terminal is sent to show the graphics screen, from the top left of a cleared
// screen: the picture as sixel graphics, the picture in braille characters over every
// cell, or the 80 x 25 character page of text mode 0 as plain lines. Each is a complete
// redraw, so it can be sent again to repair the screen.

#include <string>
#include <string_view>

#include "graphics/framebuffer.h"
#include "graphics/sixel.h"
#include "terminal/terminal_port.h"

namespace pinaxel::terminal {

// The picture as large as fits at 4:3 (and no larger than `largest`), centred on the
// columns, the last row left free.
std::string sixel_presentation(const graphics::framebuffer& fb, const terminal_extent& extent,
                               graphics::picture_size largest);

// The picture stretched over all rows and columns, each cell in the 256-colour entry
// nearest to the palette colour that dominates it, on the entry nearest to colour 0.
std::string braille_presentation(const graphics::framebuffer& fb, const terminal_extent& extent);

// The character page, one line per text row with trailing blanks left off, in UTF-8.
std::string text_page_presentation(const graphics::framebuffer& fb);

// A short line of text over the terminal's bottom row (what Ctrl+S saved).
std::string bottom_line(const terminal_extent& extent, std::string_view text);

}  // namespace pinaxel::terminal

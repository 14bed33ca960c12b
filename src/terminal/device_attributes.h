#pragma once
// Whether the terminal draws sixel graphics, and how large a picture it takes. Asked with
// the primary device attributes request ESC [ c, a terminal answers ESC [ ? and its
// attributes as numbers between semicolons, ended by c; attribute 4 is sixel graphics.
// xterm started as a VT340 answers ESC [ ? 63 ; 1 ; 2 ; 4 ; 6 ; 9 ; 15 ; 16 ; 22 ; 28 c.
// Sent just before it, the graphics attributes request ESC [ ? 2 ; 1 S asks for the largest
// sixel picture; a terminal that knows it answers ESC [ ? 2 ; 0 ; width ; height S first,
// one that does not stays silent, so the device attributes answer ends the wait either way.
// The window request ESC [ 16 t, sent with them, asks for the size of a character cell in
// pixels; a terminal that tells answers ESC [ 6 ; height ; width t (xterm: ESC [ 6;17;9t).

#include <chrono>
#include <string_view>

#include "graphics/braille.h"
#include "graphics/sixel.h"
#include "terminal/terminal_port.h"

namespace pinaxel::terminal {

// What xterm takes when it does not say: pictures larger than 1000 x 1000 it drops whole.
inline constexpr graphics::picture_size default_largest_sixel{1000, 1000};

struct sixel_support {
    bool sixel = false;
    graphics::picture_size largest = default_largest_sixel;
    // The character cell in pixels; 0 x 0 when the terminal did not tell.
    graphics::cell_pixels cell;
    friend bool operator==(const sixel_support&, const sixel_support&) = default;
};

// The answer's attributes (the text between ESC [ ? and c) list 4.
// Example: reply_lists_sixel("63;1;2;4;6") is true, reply_lists_sixel("1;2") false.
bool reply_lists_sixel(std::string_view attributes);

// Sends the three requests and reads the answers for at most `limit`; a terminal that does not
// answer in time, or answers something else, counts as one without sixel graphics. Bytes
// before the answers (keys typed just then) are dropped. The port must be in raw mode.
sixel_support query_sixel_support(terminal_port& port, std::chrono::milliseconds limit);

}  // namespace pinaxel::terminal

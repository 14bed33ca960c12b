#pragma once
// Whether the terminal draws sixel graphics. Asked with the primary device attributes
// request ESC [ c, a terminal answers ESC [ ? and its attributes as numbers between
// semicolons, ended by c; attribute 4 is sixel graphics. xterm started as a VT340 answers
// ESC [ ? 63 ; 1 ; 2 ; 4 ; 6 ; 9 ; 15 ; 22 c.

#include <chrono>
#include <string_view>

#include "platform/terminal/terminal_port.h"

namespace pinaxel::terminal {

// The answer's attributes (the text between ESC [ ? and c) list 4.
// Example: reply_lists_sixel("63;1;2;4;6") is true, reply_lists_sixel("1;2") false.
bool reply_lists_sixel(std::string_view attributes);

// Sends the request and reads the answer for at most `limit`; a terminal that does not
// answer in time, or answers something else, counts as one without sixel graphics. Bytes
// before the answer (keys typed just then) are dropped. The port must be in raw mode.
bool query_sixel_support(terminal_port& port, std::chrono::milliseconds limit);

}  // namespace pinaxel::terminal

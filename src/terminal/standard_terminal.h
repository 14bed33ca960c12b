#pragma once
// The terminal_port of the process's own standard input and output.

#include "terminal/terminal_port.h"

namespace pinaxel::terminal {

// Standard input and output (a terminal); only one should be used at a time.
terminal_port& standard_terminal();

// For a crash signal's handler (only async-signal-safe calls): while the standard terminal
// is in raw mode, puts back its modes from before, leaves the picture screen and shows the
// cursor again; otherwise does nothing.
void release_standard_terminal() noexcept;

}  // namespace pinaxel::terminal

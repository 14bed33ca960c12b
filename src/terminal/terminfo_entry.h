#pragma once
// Reads one entry of the terminfo database without touching the terminal.

#include <optional>
#include <string>

#include "terminal/terminal_choice.h"

namespace pinaxel::terminal {

// What the installed entry `name` says; nothing when no entry of that name is installed (or
// it is a generic type such as "unknown"). describe_terminfo_entry("dumb")->positions_cursor
// is false.
std::optional<terminal_description> describe_terminfo_entry(const std::string& name);

}  // namespace pinaxel::terminal

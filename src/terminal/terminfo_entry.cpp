#include "terminal/terminfo_entry.h"

#include <algorithm>

#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace pinaxel::terminal {
namespace {

// A string capability the entry has: tigetstr gives 0 when it is absent and -1 when the
// name is no string capability.
bool has_string(const char* capability) {
    const char* value = tigetstr(capability);
    return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

std::optional<terminal_description> describe_terminfo_entry(const std::string& name) {
    int status = 0;
    // With a status to fill in, the library prints nothing and does not exit; it only reads
    // the database (and the terminal's size, which changes nothing).
    if (setupterm(name.c_str(), STDOUT_FILENO, &status) != OK) return std::nullopt;
    terminal_description d;
    d.colours = std::max(0, tigetnum("colors"));
    d.positions_cursor = has_string("cup") || (has_string("hpa") && has_string("vpa"));
    d.clears_screen = has_string("clear") || has_string("ed");
    del_curterm(cur_term);
    return d;
}

}  // namespace pinaxel::terminal

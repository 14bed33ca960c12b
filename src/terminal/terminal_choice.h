#pragma once
// Which terminfo entry the screen runs on, or why this terminal cannot show it at all.
//
// The forms redraw single cells anywhere on the screen and start from a cleared one, so a
// terminal must be able to position the cursor and to clear the screen. Many terminals show
// 256 colours although their TERM says less: Debian's xterm runs as TERM=xterm (8 colours)
// and sets XTERM_VERSION, GNOME's terminals set VTE_VERSION, many set COLORTERM=truecolor or
// 24bit. Those run on the matching "-256color" entry when it is installed, so that the
// screen's colours can be shown as their VGA values (colour_mapping.h).

#include <functional>
#include <optional>
#include <string>

namespace pinaxel::terminal {

// What a terminfo entry says of its terminal.
struct terminal_description {
    int colours = 0;                // 0 for a monochrome terminal
    bool positions_cursor = false;  // cursor addressing, or row and column addressing
    bool clears_screen = false;     // clear screen, or clear to the end of it
};

// The environment variables that tell what the terminal is.
struct terminal_environment {
    std::string term;            // TERM; empty when unset
    bool xterm_version = false;  // XTERM_VERSION is set: xterm, 256 colours
    bool vte_version = false;    // VTE_VERSION is set: a VTE terminal, 256 colours
    std::string colorterm;       // COLORTERM
};

// The description of a terminfo entry; nothing for a name the database does not know.
using terminfo_lookup = std::function<std::optional<terminal_description>(const std::string&)>;

// The terminfo entry to run on: TERM itself, or its "-256color" form (TERM + "-256color",
// else the part of TERM before its first '-' + "-256color") when the environment says the
// terminal shows 256 colours, TERM's entry has fewer but some (a monochrome entry is taken
// as chosen on purpose) and the 256-colour entry is installed and usable.
// Throws std::runtime_error with a one-line message when TERM is unset or unknown, or its
// terminal cannot position the cursor or clear the screen:
//   choose_terminal({"xterm", true, false, ""}, lookup) == "xterm-256color"
//   choose_terminal({"dumb"}, lookup) throws "TERM=dumb: the terminal cannot position the
//   cursor or clear the screen"
std::string choose_terminal(const terminal_environment& environment, const terminfo_lookup& lookup);

// TERM, XTERM_VERSION, VTE_VERSION and COLORTERM of this process.
terminal_environment read_terminal_environment();

}  // namespace pinaxel::terminal

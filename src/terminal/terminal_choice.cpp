/*
 * Picks the terminfo entry in two stages: the entry of TERM must exist and be usable, and only
 * then may a richer one replace it. Lookups go through the function passed in, so the choice
 * itself touches neither the database nor the environment.
 */
#include "terminal/terminal_choice.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace pinaxel::terminal {
namespace {

constexpr int vga_colours = 256;

bool says_256_colours(const terminal_environment& e) {
    return e.xterm_version || e.vte_version || e.colorterm == "truecolor" || e.colorterm == "24bit";
}

bool usable(const terminal_description& d) { return d.positions_cursor && d.clears_screen; }

std::vector<std::string> entries_with_256_colours(const std::string& term) {
    std::vector<std::string> names{term + "-256color"};
    const auto dash = term.find('-');
    // "xterm-color" gives "xterm-color-256color", then "xterm-256color". A dash in first place is
    // passed over, since nothing would stand before the suffix.
    if (dash != std::string::npos && dash > 0) names.push_back(term.substr(0, dash) + "-256color");
    return names;
}

std::string missing(const terminal_description& d) {
    if (!d.positions_cursor && !d.clears_screen) return "position the cursor or clear the screen";
    if (!d.positions_cursor) return "position the cursor";
    return "clear the screen";
}

}  // namespace

std::string choose_terminal(const terminal_environment& environment,
                            const terminfo_lookup& lookup) {
    const std::string& term = environment.term;
    if (term.empty()) throw std::runtime_error("TERM is not set, so the terminal is unknown");
    const std::optional<terminal_description> described = lookup(term);
    if (!described) {
        throw std::runtime_error("TERM=" + term + ": terminfo does not know this terminal");
    }
    if (!usable(*described)) {
        throw std::runtime_error("TERM=" + term + ": the terminal cannot " + missing(*described));
    }
    if (described->colours > 0 && described->colours < vga_colours &&
        says_256_colours(environment)) {
        for (const std::string& name : entries_with_256_colours(term)) {
            const auto richer = lookup(name);
            // A richer entry that is absent, has too few colours or is unusable is no error: the
            // next name is tried, and in the end TERM itself serves.
            if (richer && richer->colours >= vga_colours && usable(*richer)) return name;
        }
    }
    return term;
}

terminal_environment read_terminal_environment() {
    const auto text = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // For the two version variables being set is enough, even to an empty value; TERM unset and
    // TERM empty come out the same.
    return {text("TERM"), std::getenv("XTERM_VERSION") != nullptr,
            std::getenv("VTE_VERSION") != nullptr, text("COLORTERM")};
}

}  // namespace pinaxel::terminal

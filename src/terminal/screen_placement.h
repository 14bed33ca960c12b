#pragma once
// Where the 80x25 screen goes on the terminal: centred on a larger one; on a smaller one
// nothing of it is drawn and a notice asks for a larger terminal.

#include <string>
#include <vector>

namespace pinaxel::terminal {

inline constexpr const char* too_small_notice =
    "Pinaxel needs a terminal of at least 80 x 25 characters.";

struct screen_placement {
    bool fits = false;
    int top = 0;   // terminal row of screen row 0
    int left = 0;  // terminal column of screen column 0
};

screen_placement place_screen(int terminal_rows, int terminal_columns);

// The notice broken at blanks into lines of at most `terminal_columns` characters (a word
// longer than that is cut), for showing on a terminal too small for the screen.
std::vector<std::string> notice_lines(int terminal_columns);

}  // namespace pinaxel::terminal

/*
 * Works out where the 80 x 25 screen sits on the terminal and, for one too small, wraps the notice
 * to its width.
 */
#include "terminal/screen_placement.h"

#include <sstream>

#include "toolkit/cell_grid.h"

namespace pinaxel::terminal {

screen_placement place_screen(int terminal_rows, int terminal_columns) {
    if (terminal_rows < toolkit::screen_rows || terminal_columns < toolkit::screen_columns)
        return {};
    // Odd space goes right and below: 30 rows by 101 columns give top 2 and left 10.
    return {true, (terminal_rows - toolkit::screen_rows) / 2,
            (terminal_columns - toolkit::screen_columns) / 2};
}

std::vector<std::string> notice_lines(int terminal_columns) {
    std::vector<std::string> lines;
    if (terminal_columns < 1) return lines;
    const auto width = std::size_t(terminal_columns);
    std::istringstream words(too_small_notice);
    std::string word;
    std::string line;
    while (words >> word) {
        // At width 4 "Pinaxel" puts out "Pina" and leaves "xel", which the next word may still
        // join. The line already begun goes out first to keep the order.
        while (word.size() > width) {
            if (!line.empty()) lines.push_back(std::move(line));
            line.clear();
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        if (line.empty()) {
            line = word;
        } else if (line.size() + 1 + word.size() <= width) {
            line += ' ' + word;
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace pinaxel::terminal

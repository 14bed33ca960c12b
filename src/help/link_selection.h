#pragma once
// Finding links in the lines of the topic on display. A link is the start marker (byte
// 17), the name of the topic it leads to and the end marker (byte 16), all on one line.
// Lines and columns are 1-based, as the help window counts them: the column of a link is
// that of the first character after its start marker.
//
//   lines {"see \x11Pitch\x10 and \x11Teeth\x10"}: the first link is at line 1, column 6,
//   "Pitch"; the next one after it at column 18, "Teeth"; a click at column 10 opens Pitch.

#include <optional>
#include <string>
#include <vector>

namespace pinaxel::help {

// A start marker: its line and its own column.
struct marker_place {
    int line = 0;
    int column = 0;
    friend bool operator==(const marker_place&, const marker_place&) = default;
};

// The start marker that Tab selects from the link at (line, column), or from no link when
// line is 0: the first of the topic; after a link, the next one, wrapping past the last
// line to the first (with one link, that link again). Nothing when the topic has none.
std::optional<marker_place> next_link_start(const std::vector<std::string>& lines, int line,
                                            int column);
// The start marker that Shift+Tab selects: with no link selected the topic's last, else
// the one before the selected link, wrapping before line 1 to the last line.
std::optional<marker_place> previous_link_start(const std::vector<std::string>& lines, int line,
                                                int column);

// The text between a start marker and the end marker after it on its line; nothing when
// the line has no end marker after it.
std::optional<std::string> link_text_at(const std::vector<std::string>& lines, marker_place start);

// The name a click at (line, column) opens: the click must fall on a link, from its start
// marker to its end marker. Empty when it does not.
std::string link_under(const std::vector<std::string>& lines, int line, int column);

}  // namespace pinaxel::help

#include "help/link_selection.h"

#include "help/help_file.h"

namespace pinaxel::help {

namespace {

using std::string;

// A search is given up after passing the end of the topic twice; it visits each line at
// most three times.
constexpr int wraps_allowed = 2;

}  // namespace

std::optional<marker_place> next_link_start(const std::vector<string>& lines, int line,
                                            int column) {
    const int n = int(lines.size());
    if (n == 0) return std::nullopt;
    // From no link: the search starts at the first column of line 1.
    int at = line == 0 ? 1 : line;
    std::size_t from = line == 0 ? 0 : std::size_t(column);  // 0-based index of column + 1
    for (int wraps = 0;;) {
        if (at >= 1 && at <= n) {
            const string& text = lines[std::size_t(at - 1)];
            if (from < text.size()) {
                const auto p = text.find(link_start, from);
                if (p != string::npos) return marker_place{at, int(p) + 1};
            }
        }
        from = 0;
        if (++at > n) {
            at = 1;
            if (++wraps == wraps_allowed || line == 0) return std::nullopt;
        }
    }
}

std::optional<marker_place> previous_link_start(const std::vector<string>& lines, int line,
                                                int column) {
    const int n = int(lines.size());
    if (n == 0) return std::nullopt;
    // From no link: the last line from its last character. From a link: its own line
    // leftwards from just before its start marker (0-based index column - 3).
    int at = line == 0 ? n : line;
    bool whole_line = line == 0;
    const long before_marker = long(column) - 3;
    for (int wraps = 0;;) {
        if (at >= 1 && at <= n && (whole_line || before_marker >= 0)) {
            const string& text = lines[std::size_t(at - 1)];
            const auto p =
                text.rfind(link_start, whole_line ? string::npos : std::size_t(before_marker));
            if (p != string::npos) return marker_place{at, int(p) + 1};
        }
        whole_line = true;
        if (--at < 1) {
            at = n;
            if (++wraps == wraps_allowed || line == 0) return std::nullopt;
        }
    }
}

std::optional<string> link_text_at(const std::vector<string>& lines, marker_place start) {
    if (start.line < 1 || start.line > int(lines.size()) || start.column < 1) return std::nullopt;
    const string& text = lines[std::size_t(start.line - 1)];
    const std::size_t first = std::size_t(start.column);  // the character after the marker
    // The end marker is looked for from the second character after the start marker on.
    if (first + 1 > text.size()) return std::nullopt;
    const auto end = text.find(link_end, first + 1);
    if (end == string::npos) return std::nullopt;
    return text.substr(first, end - first);
}

string link_under(const std::vector<string>& lines, int line, int column) {
    if (line < 1 || line > int(lines.size()) || column < 1) return {};
    const string& text = lines[std::size_t(line - 1)];
    const std::size_t c = std::size_t(column - 1);
    if (c >= text.size()) return {};
    const auto end = text.find(link_end, c);
    if (end == string::npos) return {};
    for (std::size_t k = c + 1; k-- > 0;) {
        if (text[k] == link_start) return text.substr(k + 1, end - k - 1);
        if (text[k] == link_end && k != c) return {};
    }
    return {};
}

}  // namespace pinaxel::help

/*
 * Joins text pieces into lines at each LF and turns every line that has an X or Y number into one
 * move for the callback. Motion and position carry over between lines, so pieces must come in file
 * order; text after the last LF waits unread.
 */
#include "plotfile/program_moves.h"

#include <cctype>
#include <charconv>

namespace pinaxel {

void program_moves::feed(std::string_view text) {
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
        partial_.append(text.substr(0, end));
        line(partial_);
        partial_.clear();
        text.remove_prefix(end + 1);
    }
    partial_.append(text);
}

void program_moves::line(std::string_view text) {
    read_move m;
    m.start = at_;
    point end = at_, offset;
    bool moved = false;
    std::size_t k = 0;
    while (k < text.size()) {
        const char c = char(std::toupper(static_cast<unsigned char>(text[k])));
        if (c == '(') {  // a comment, to its closing parenthesis
            const std::size_t close = text.find(')', k);
            k = close == std::string_view::npos ? text.size() : close + 1;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++k;
            continue;
        }
        std::size_t from = k + 1;
        while (from < text.size() && text[from] == ' ') ++from;
        double v = 0;
        const auto [next, ec] = std::from_chars(text.data() + from, text.data() + text.size(), v);
        // Without a number after it, the letter alone is passed over.
        k = ec == std::errc() ? std::size_t(next - text.data()) : from;
        if (ec != std::errc()) continue;
        switch (c) {
        case 'G':
            // Other G numbers, such as G90, leave the motion in force.
            if (v == 0 || v == 1 || v == 2 || v == 3) motion_ = int(v);
            break;
        case 'X': end.x = v, moved = true; break;
        case 'Y': end.y = v, moved = true; break;
        case 'I': offset.x = v; break;
        case 'J': offset.y = v; break;
        default: break;
        }
    }
    // A lone G01 makes no move but still governs later lines.
    if (!moved) return;
    m.motion = motion_;
    m.end = end;
    // Taken before at_ advances: from (1, 0), I-1J0 gives (0, 0).
    m.centre = at_ + offset;
    at_ = end;
    each_(m);
}

}  // namespace pinaxel

#include "terminal/device_attributes.h"

#include <string>
#include <vector>

namespace pinaxel::terminal {
namespace {

// The numbers of an answer's parameter text ("2;0;1000;1000"); nothing for a malformed one.
std::vector<int> parameters(std::string_view text) {
    std::vector<int> numbers{0};
    for (char c : text) {
        if (c == ';') {
            numbers.push_back(0);
        } else if (numbers.back() > 100000) {
            return {};
        } else {
            numbers.back() = numbers.back() * 10 + (c - '0');
        }
    }
    return numbers;
}

}  // namespace

bool reply_lists_sixel(std::string_view attributes) {
    while (!attributes.empty()) {
        const auto end = attributes.find(';');
        if (attributes.substr(0, end) == "4") return true;
        if (end == std::string_view::npos) break;
        attributes.remove_prefix(end + 1);
    }
    return false;
}

sixel_support query_sixel_support(terminal_port& port, std::chrono::milliseconds limit) {
    // The longest answer worth reading; anything longer is not one of these answers.
    constexpr std::size_t longest_answer = 128;
    // Typed keys before the answers are dropped, but no more than this many bytes.
    constexpr int most_bytes_read = 4096;
    port.write("\x1b[?2;1S\x1b[16t\x1b[c");
    const auto deadline = port.now() + limit;
    sixel_support support;
    // How much of "ESC [" has been matched (then a '?' marks the private answers); then
    // the parameters up to the final byte.
    std::size_t matched = 0;
    bool private_answer = false;
    std::string text;
    for (int read = 0; read < most_bytes_read; ++read) {
        const auto remaining = deadline - port.now();
        if (remaining.count() <= 0) return {};
        const port_input in = port.read(remaining);
        if (in.what != port_input::kind::byte) return {};
        const char c = char(in.byte);
        if (matched < 2) {
            static constexpr std::string_view introducer = "\x1b[";
            if (c == introducer[matched]) ++matched;
            else matched = c == '\x1b' ? 1 : 0;
            continue;
        }
        if (matched == 2) {
            matched = 3;
            private_answer = c == '?';
            if (private_answer) continue;
        }
        if ((c >= '0' && c <= '9') || c == ';') {
            text += c;
            if (text.size() > longest_answer) return {};
            continue;
        }
        if (c == 'c' && private_answer) {
            support.sixel = reply_lists_sixel(text);
            return support;
        }
        const std::vector<int> p = parameters(text);
        if (c == 'S' && private_answer) {
            // Item 2 (sixel geometry), status 0 (success), width, height.
            if (p.size() == 4 && p[0] == 2 && p[1] == 0 && p[2] > 0 && p[3] > 0)
                support.largest = {p[2], p[3]};
        } else if (c == 't' && !private_answer) {
            // Answer 6: the cell's height, then its width.
            if (p.size() == 3 && p[0] == 6 && p[1] > 0 && p[2] > 0) support.cell = {p[2], p[1]};
        }
        // Any other answer is passed over; the device attributes answer still comes. An
        // ESC here cuts an answer short and begins the next one.
        matched = c == '\x1b' ? 1 : 0;
        text.clear();
    }
    return {};
}

}  // namespace pinaxel::terminal

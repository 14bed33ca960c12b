#include "terminal/device_attributes.h"

#include <string>
#include <string_view>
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

void send_sixel_requests(terminal_port& port) { port.write("\x1b[?2;1S\x1b[16t\x1b[c"); }

void sixel_answer_reader::start_over(char c) {
    matched_ = c == '\x1b' ? 1 : 0;
    private_answer_ = false;
    text_.clear();
}

bool sixel_answer_reader::feed(char c) {
    // The longest answer worth reading; anything longer is not one of these answers.
    constexpr std::size_t longest_answer = 128;
    if (matched_ < 2) {
        static constexpr std::string_view introducer = "\x1b[";
        if (c == introducer[matched_]) {
            ++matched_;
            return true;
        }
        start_over(c);
        return c == '\x1b';
    }
    if (matched_ == 2) {
        matched_ = 3;
        private_answer_ = c == '?';
        if (private_answer_) return true;
    }
    if ((c >= '0' && c <= '9') || c == ';') {
        text_ += c;
        if (text_.size() <= longest_answer) return true;
        start_over(c);
        return false;
    }
    const std::vector<int> p = parameters(text_);
    bool known = true;
    if (c == 'c' && private_answer_) {
        support_.sixel = reply_lists_sixel(text_);
        complete_ = true;
    } else if (c == 'S' && private_answer_) {
        // Item 2 (sixel geometry), status 0 (success), width, height.
        if (p.size() == 4 && p[0] == 2 && p[1] == 0 && p[2] > 0 && p[3] > 0)
            support_.largest = {p[2], p[3]};
    } else if (c == 't' && !private_answer_) {
        // Answer 6: the cell's height, then its width.
        if (p.size() == 3 && p[0] == 6 && p[1] > 0 && p[2] > 0) support_.cell = {p[2], p[1]};
    } else {
        known = false;
    }
    // Any other answer is passed over; the device attributes answer still comes. An ESC
    // here cuts an answer short and begins the next one.
    start_over(c);
    return known || c == '\x1b';
}

void read_sixel_answers(terminal_port& port, sixel_answer_reader& answers,
                        std::chrono::milliseconds deadline) {
    // Typed keys before the answers are dropped, but no more than this many bytes.
    constexpr int most_bytes_read = 4096;
    for (int read = 0; read < most_bytes_read && !answers.complete(); ++read) {
        const auto remaining = deadline - port.now();
        if (remaining.count() <= 0) return;
        const port_input in = port.read(remaining);
        if (in.what != port_input::kind::byte) return;
        answers.feed(char(in.byte));
    }
}

}  // namespace pinaxel::terminal

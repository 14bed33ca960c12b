#pragma once
// A terminal for the graphics display's tests: input bytes that arrive at set times of a
// fake clock, an optional answer to the device attributes request, everything written
// kept, and one log of the steps that take and give back the terminal (the port's modes
// and the forms' suspend and resume) in the order they happened.

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "terminal/terminal_port.h"
#include "toolkit/memory_back_end.h"

namespace pinaxel::terminal::testing {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

class scripted_port final : public terminal_port {
public:
    explicit scripted_port(std::vector<std::string>& log) : log_(log) {}

    // Bytes typed at a time of the clock.
    scripted_port& at(milliseconds time, std::string_view bytes) {
        for (char c : bytes) input_.push_back({time, std::uint8_t(c)});
        return *this;
    }
    scripted_port& closes_at(milliseconds time) {
        closed_at_ = time;
        return *this;
    }
    // What the terminal answers to ESC [ c, at once.
    std::optional<std::string> attributes_answer;
    bool unicode = true;
    terminal_extent size{25, 80, 0, 0};

    std::string output;
    // When each write began in `output`, by the clock.
    struct write_time {
        milliseconds at;
        std::size_t offset;
    };
    std::vector<write_time> written_at;
    // The clock when the byte at `offset` of the output was written.
    milliseconds time_of(std::size_t offset) const {
        milliseconds at{-1};
        for (const write_time& w : written_at)
            if (w.offset <= offset) at = w.at;
        return at;
    }
    int attribute_requests = 0;
    bool raw = false;
    // The bytes nobody read.
    std::string unread() const {
        std::string s;
        for (const auto& i : input_) s += char(i.byte);
        return s;
    }

    void raw_mode() override {
        raw = true;
        log_.push_back("raw");
    }
    void restore_mode() override {
        raw = false;
        log_.push_back("restore");
    }
    void write(std::string_view bytes) override {
        written_at.push_back({clock_, output.size()});
        output += bytes;
        if (bytes.ends_with("\x1b[c")) {
            ++attribute_requests;
            if (attributes_answer) {
                std::deque<timed_byte> answer;
                for (char c : *attributes_answer) answer.push_back({clock_, std::uint8_t(c)});
                input_.insert(input_.begin(), answer.begin(), answer.end());
            }
        }
    }
    port_input read(milliseconds timeout) override {
        const milliseconds until = clock_ + timeout;
        if (!input_.empty() && input_.front().time <= until) {
            clock_ = std::max(clock_, input_.front().time);
            const std::uint8_t b = input_.front().byte;
            input_.pop_front();
            return {port_input::kind::byte, b};
        }
        if (closed_at_ && *closed_at_ <= until) {
            clock_ = std::max(clock_, *closed_at_);
            return {port_input::kind::closed};
        }
        clock_ = until;
        return {port_input::kind::time_out};
    }
    milliseconds now() override { return clock_; }
    terminal_extent extent() override { return size; }
    bool shows_unicode() override { return unicode; }

private:
    struct timed_byte {
        milliseconds time;
        std::uint8_t byte;
    };
    std::vector<std::string>& log_;
    std::deque<timed_byte> input_;
    std::optional<milliseconds> closed_at_;
    milliseconds clock_{0};
};

// The forms' back end, noting when the forms give up and take back the terminal.
class logged_back_end final : public toolkit::memory_back_end {
public:
    explicit logged_back_end(std::vector<std::string>& log) : log_(log) {}
    void suspend() override { log_.push_back("suspend"); }
    void resume() override { log_.push_back("resume"); }

private:
    std::vector<std::string>& log_;
};

}  // namespace pinaxel::terminal::testing

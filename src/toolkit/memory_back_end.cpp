/*
 * Feeds an event loop from a queue of prepared steps and keeps the last picture it presented. The
 * scripting calls append to that queue and return the object, so they can be chained, and
 * next_event takes steps from the front. The clock moves by scripted steps alone, so no wait
 * really sleeps.
 */
#include "toolkit/memory_back_end.h"

namespace pinaxel::toolkit {

memory_back_end::memory_back_end() = default;

memory_back_end& memory_back_end::input(input_event e) {
    script_.emplace_back(std::move(e));
    return *this;
}

memory_back_end& memory_back_end::key(toolkit::key k) { return input(key_event::of(k)); }

memory_back_end& memory_back_end::type(std::string_view text) {
    // The cast keeps bytes above 127 from turning negative on their way to a character code.
    for (char c : text) input(key_event::of_char(std::uint8_t(c)));
    return *this;
}

memory_back_end& memory_back_end::alt(char letter) {
    return input(key_event::alt_char(std::uint8_t(letter)));
}

memory_back_end& memory_back_end::click(int row, int column) {
    input(mouse_event{row, column, mouse_button::left, mouse_action::press});
    return input(mouse_event{row, column, mouse_button::left, mouse_action::release});
}

memory_back_end& memory_back_end::double_click(int row, int column) {
    click(row, column);
    input(mouse_event{row, column, mouse_button::left, mouse_action::double_click});
    return input(mouse_event{row, column, mouse_button::left, mouse_action::release});
}

memory_back_end& memory_back_end::advance(std::chrono::milliseconds by) {
    script_.emplace_back(by);
    return *this;
}

memory_back_end& memory_back_end::then(std::function<void()> check) {
    script_.emplace_back(std::move(check));
    return *this;
}

std::vector<std::string> memory_back_end::rows(int first, int count, int column, int width) const {
    std::vector<std::string> out;
    for (int r = first; r < first + count; ++r) {
        const std::string text = grid_.row_text(r);
        // A negative width takes the rest of the row; a column beyond the row's end makes substr
        // throw.
        out.push_back(width < 0 ? text.substr(std::size_t(column))
                                : text.substr(std::size_t(column), std::size_t(width)));
    }
    return out;
}

void memory_back_end::present(const cell_grid& grid, const caret& caret_state) {
    grid_ = grid;
    caret_ = caret_state;
    ++presents_;
}

// Checks and clock moves are taken on the way to the next input event; a wait that finds
// nothing at all in the script is a test that forgot its input.
std::optional<input_event> memory_back_end::next_event(std::chrono::milliseconds timeout) {
    bool consumed = false;
    while (!script_.empty()) {
        step s = std::move(script_.front());
        // The step leaves the queue before it runs, so a check that itself runs a loop or adds
        // steps does not meet itself again.
        script_.pop_front();
        if (auto* e = std::get_if<input_event>(&s)) return *e;
        consumed = true;
        if (auto* by = std::get_if<std::chrono::milliseconds>(&s)) {
            clock_ += *by;
            return std::nullopt;  // the time passed is this wait
        }
        std::get<std::function<void()>>(s)();
    }
    // A wait that ran at least one check returns without an event instead, which lets the loop
    // look at what the check changed; the next wait on the empty script throws.
    if (!consumed && timeout.count() > 0) throw script_exhausted();
    return std::nullopt;
}

}  // namespace pinaxel::toolkit

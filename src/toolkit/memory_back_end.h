#pragma once
// The headless back end for tests and benchmarks: a script of input events, clock moves
// and checks that the event loop consumes in order, a fake clock, and the last grid and
// caret presented.
//
//   toolkit::memory_back_end screen;
//   toolkit::application app{screen};
//   screen.alt('F').key(toolkit::key::down).key(toolkit::key::enter);
//   app.run_until_idle();
//   EXPECT_EQ(screen.row(0), ...);
//
// A modal loop that asks for input after the script ran out (waiting longer than 0 ms)
// would wait for ever; the back end throws script_exhausted instead, so such a test
// fails rather than hangs.

#include <chrono>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/back_end.h"

namespace pinaxel::toolkit {

struct script_exhausted : std::runtime_error {
    script_exhausted() : std::runtime_error("the input script ran out while input was awaited") {}
};

class memory_back_end : public back_end {
public:
    memory_back_end();

    // ---- the script ----
    memory_back_end& input(input_event e);
    memory_back_end& key(toolkit::key k);
    memory_back_end& shift_tab() { return key(toolkit::key::back_tab); }
    // Each character typed as a key (CP437 bytes).
    memory_back_end& type(std::string_view text);
    memory_back_end& alt(char letter);
    // A press and a release of the left button at a screen cell.
    memory_back_end& click(int row, int column);
    // What a terminal reports for a double click: press, release, double click, release.
    memory_back_end& double_click(int row, int column);
    // Moves the fake clock on when the loop reaches this point of the script.
    memory_back_end& advance(std::chrono::milliseconds by);
    // Runs a check when the loop reaches this point (e.g. while a modal form is open).
    memory_back_end& then(std::function<void()> check);
    bool pending() const { return !script_.empty(); }

    // ---- what was shown ----
    const cell_grid& screen() const { return grid_; }
    std::string row(int r) const { return grid_.row_text(r); }
    // Rows first .. first + count - 1, each cut to `width` cells from `column`.
    std::vector<std::string> rows(int first, int count, int column = 0, int width = -1) const;
    const caret& caret_state() const { return caret_; }
    int presents() const { return presents_; }

    // ---- back_end ----
    void present(const cell_grid& grid, const caret& caret_state) override;
    std::optional<input_event> next_event(std::chrono::milliseconds timeout) override;
    std::chrono::milliseconds now() override { return clock_; }

private:
    using step = std::variant<input_event, std::chrono::milliseconds, std::function<void()>>;
    std::deque<step> script_;
    std::chrono::milliseconds clock_{0};
    cell_grid grid_;
    caret caret_;
    int presents_ = 0;
};

}  // namespace pinaxel::toolkit

#pragma once
// Turns a second press of the same button on the same cell, soon after the first, into a
// double click. The terminal reports only presses and releases.

#include <chrono>
#include <optional>

#include "toolkit/input_event.h"

namespace pinaxel::terminal {

class click_tracker {
public:
    explicit click_tracker(std::chrono::milliseconds interval = std::chrono::milliseconds(400))
        : interval_(interval) {}

    // press or double_click for a press at `at`; a third quick press starts over.
    toolkit::mouse_action press(toolkit::mouse_button button, int row, int column,
                                std::chrono::milliseconds at);

private:
    struct last_press {
        toolkit::mouse_button button;
        int row;
        int column;
        std::chrono::milliseconds at;
    };
    std::chrono::milliseconds interval_;
    std::optional<last_press> last_;
};

}  // namespace pinaxel::terminal

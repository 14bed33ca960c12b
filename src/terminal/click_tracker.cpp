/*
 * Tells a double click from a single press by remembering the last unpaired press.
 */
#include "terminal/click_tracker.h"

namespace pinaxel::terminal {

toolkit::mouse_action click_tracker::press(toolkit::mouse_button button, int row, int column,
                                           std::chrono::milliseconds at) {
    const bool doubled = last_ && last_->button == button && last_->row == row &&
                         last_->column == column && at - last_->at <= interval_;
    if (doubled) {
        // Forgetting the pair makes presses at 0, 100 and 200 ms press, double_click, press.
        last_.reset();
        return toolkit::mouse_action::double_click;
    }
    last_ = last_press{button, row, column, at};
    return toolkit::mouse_action::press;
}

}  // namespace pinaxel::terminal

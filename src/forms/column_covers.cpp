#include "forms/column_covers.h"

namespace pinaxel::forms {

column_covers::column_covers(std::array<cover_controls, gear_count> columns) : columns_(columns) {}

bool column_covers::is_cover(const toolkit::control* c) const {
    for (const cover_controls& column : columns_)
        if (c == &column.covering_button) return true;
    return false;
}

void column_covers::cover(int k) {
    toolkit::command_button& dummy = columns_.at(std::size_t(k)).covering_button;
    toolkit::control* focused = dummy.owner().active_control();
    if (!is_cover(focused)) focus_before_ = focused;
    dummy.set_visible(true);
    dummy.set_focus();
}

void column_covers::start_timer(int k) {
    toolkit::timer& timer = columns_.at(std::size_t(k)).cover_timer;
    timer.set_interval(covering_interval);
    timer.set_enabled(true);
}

void column_covers::uncover(int k) {
    const cover_controls& column = columns_.at(std::size_t(k));
    toolkit::form& form = column.covering_button.owner();
    column.cover_timer.set_enabled(false);
    // The focus goes back even when it is no longer on the cover: the forms coming back
    // after a plot, with the plot dialog still over the field, hand it on by themselves.
    // It moves before the cover is hidden: hiding the focused cover would hand the focus
    // on in Tab order, to the calculate button right after it.
    if (focus_before_ && focus_before_->usable()) form.focus(focus_before_);
    if (form.active_control() == &column.covering_button) {
        // Refused (a control out of sight takes no focus), or none to go back to.
        form.focus(nullptr);
        form.focus_next(false);
    }
    column.covering_button.set_visible(false);
}

bool column_covers::covered() const {
    for (const cover_controls& column : columns_)
        if (column.covering_button.visible()) return true;
    return false;
}

}  // namespace pinaxel::forms

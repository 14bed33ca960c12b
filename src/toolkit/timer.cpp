/*
 * Keeps the time at which a timer is next due, and keeps the timer registered with the application
 * from construction to destruction.
 */
#include "toolkit/timer.h"

#include "toolkit/application.h"

namespace pinaxel::toolkit {

timer::timer(container& parent, timer_declaration declared)
    : control(parent, control_design{.name = std::string(declared.name),
                                     .at = {0, 0, 0, 0},
                                     .visible = false,
                                     .enabled = declared.enabled,
                                     .tab_stop = false,
                                     .tag = declared.tag}),
      interval_(declared.interval),
      design_interval_(declared.interval) {
    app().add_timer(*this);
    restart();
}

timer::~timer() { app().remove_timer(*this); }

void timer::set_interval(int milliseconds) {
    interval_ = milliseconds;
    restart();
}

void timer::set_enabled(bool enabled) {
    // Enabling a timer that already runs must not push its due time back.
    if (enabled == this->enabled()) return;
    control::set_enabled(enabled);
    if (enabled) restart();
}

void timer::restart() { due_ = app().screen().now() + std::chrono::milliseconds(interval_); }

void timer::fire(std::chrono::milliseconds now) {
    // Set before the event, so that a handler calling set_interval() has the last word on due_.
    // Counting from now, not from the old due_, means periods missed during a delay are not made
    // up.
    due_ = now + std::chrono::milliseconds(interval_);
    tick.fire();
}

void timer::reset() {
    control::reset();
    interval_ = design_interval_;
    restart();
}

}  // namespace pinaxel::toolkit

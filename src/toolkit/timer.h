#pragma once
// Timer: while enabled (and its form loaded) it fires its Timer event every Interval
// milliseconds of the back end's clock, counted from when it was enabled or its interval
// set. An interval of 0 never fires. It has no place on the screen.

#include <chrono>

#include "toolkit/control.h"

namespace pinaxel::toolkit {

struct timer_declaration {
    std::string_view name = {};
    int interval = 0;  // milliseconds
    bool enabled = false;
    std::string tag = {};
};

class timer : public control {
public:
    using declaration = timer_declaration;
    timer(container& parent, timer_declaration declared);
    ~timer() override;

    int interval() const { return interval_; }
    void set_interval(int milliseconds);
    void set_enabled(bool enabled) override;

    event<> tick;  // the Timer event

    void draw(painter&) const override {}
    void reset() override;

    // What the event loop calls.
    std::chrono::milliseconds due() const { return due_; }
    void fire(std::chrono::milliseconds now);

private:
    void restart();
    int interval_;
    int design_interval_;
    std::chrono::milliseconds due_{0};
};

}  // namespace pinaxel::toolkit

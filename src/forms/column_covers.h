#pragma once
// The covering buttons of the gear columns. While a command runs on gear k (a generation,
// a screen plot of it), covering_button(k) lies over gear k's calculate button and holds the
// focus, so that no key or click typed meanwhile reaches the gear form; 100 ms after the
// command its timer takes the cover away.
//
// The focus then goes back to the control that had it before the command, never to the
// calculate button under the cover: one Enter after Generate All must not write standard
// values over a derived gear. Covers of several gears may overlap in time (Generate All
// covers gears 1, 2 and 3 in turn), so the control to return to is kept once for them all.
//
//   covers.cover(k);          // before the command
//   covers.start_timer(k);    // after it; the timer's tick calls uncover(k)

#include <array>

#include "geometry/gear_record.h"
#include "toolkit/toolkit.h"

namespace pinaxel::forms {

struct cover_controls {
    toolkit::command_button& covering_button;  // hidden, in the place of the calculate button
    toolkit::timer& cover_timer;               // uncovers the column when it fires
};

class column_covers {
public:
    static constexpr int covering_interval = 100;  // milliseconds

    explicit column_covers(std::array<cover_controls, gear_count> columns);

    // Shows gear k's cover with the focus, keeping the control that had the focus unless
    // that is a cover itself.
    void cover(int k);
    // Starts gear k's timer, which uncovers the column once the command is over.
    void start_timer(int k);
    // Gear k's timer fired: the cover is hidden and the timer stopped; the focus goes back
    // to the kept control (to the form's first control in Tab order when that one can no
    // longer take it and the cover has the focus).
    void uncover(int k);
    // Whether any column is covered.
    bool covered() const;

private:
    bool is_cover(const toolkit::control* c) const;

    std::array<cover_controls, gear_count> columns_;
    toolkit::control* focus_before_ = nullptr;
};

}  // namespace pinaxel::forms

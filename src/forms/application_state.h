#pragma once
// The program-wide values the forms share for the whole run: the design they show (the
// three gears with their tooth forms, wire lists and mould allowances), and the graphics
// screen mode used for plots.

#include "design/design_model.h"
#include "graphics/screen_mode.h"

namespace pinaxel::forms {

struct application_state {
    design::design_model design;
    // The modes compare best-last (vga above text), as their numbers do.
    graphics::screen_mode vidmode = graphics::screen_mode::text;  // mode the screen plots use
    graphics::screen_mode bestmode =
        graphics::screen_mode::text;  // best mode the display accepted at start-up
};

}  // namespace pinaxel::forms

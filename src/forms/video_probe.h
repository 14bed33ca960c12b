#pragma once
// How the main window finds out which graphics screen modes the display can show: it
// switches into each mode in turn, best first, and takes the first switch that works.
//
//   terminal::terminal_graphics_display display{screen, terminal::standard_terminal(), local_files()};
//   display_video_probe probe{display};
//   gearmdi main_window{app, state, probe};

#include <cstdint>

#include "graphics/graphics_display.h"

namespace pinaxel::forms {

class video_probe {
public:
    virtual ~video_probe() = default;
    // Switches the display into a screen mode; false when it lacks it.
    virtual bool switch_to(graphics::screen_mode mode) = 0;
    // Back to the character screen of the forms.
    virtual void text_mode() = 0;
};

// The probe on the program's graphics display: a screen mode counts as available when the
// display can show it on this terminal (a sixel terminal, or braille characters where the
// terminal shows Unicode). Text mode 0 is always there, so a terminal with no way to draw
// leaves the best mode at 0.
class display_video_probe final : public video_probe {
public:
    explicit display_video_probe(graphics::graphics_display& display) : display_(display) {}
    bool switch_to(graphics::screen_mode mode) override { return display_.enter_mode(mode); }
    void text_mode() override { display_.text_mode(); }

private:
    graphics::graphics_display& display_;
};

}  // namespace pinaxel::forms

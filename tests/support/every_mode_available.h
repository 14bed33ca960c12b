#pragma once
// A display for the tests of the main window and the program on which every screen mode
// is available, so that start-up takes the best one (VGA) without a graphics screen.

#include "forms/video_probe.h"

namespace pinaxel::forms {

class every_mode_available final : public video_probe {
public:
    bool switch_to(graphics::screen_mode) override { return true; }
    void text_mode() override {}
};

}  // namespace pinaxel::forms

#pragma once
// How the main window finds out which graphics screen modes the display can show: it
// switches into each mode in turn, best first, and takes the first switch that works.

#include <cstdint>

namespace pinaxel::forms {

class video_probe {
public:
    virtual ~video_probe() = default;
    // Switches the display into a screen mode (12, 11, 9, 2 or 0); false when it lacks it.
    virtual bool switch_to(std::int16_t mode) = 0;
    // Back to the character screen of the forms.
    virtual void text_mode() = 0;
};

// Until the graphics screen can tell otherwise, every mode counts as available.
class every_mode_available final : public video_probe {
public:
    bool switch_to(std::int16_t) override { return true; }
    void text_mode() override {}
};

}  // namespace pinaxel::forms

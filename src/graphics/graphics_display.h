#pragma once
// What a plot needs of the display while it draws: switching into a screen mode, the
// framebuffer to draw on, showing it until a key (or a time-out), and going back to the
// character screen of the forms. The terminal implements it with a presenter (sixel or
// braille); tests implement it in memory with scripted keys.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "graphics/framebuffer.h"
#include "graphics/screen_mode.h"

namespace pinaxel::graphics {

class graphics_display {
public:
    virtual ~graphics_display() = default;
    // Switches into a screen mode, clearing the framebuffer; false
    // when this display cannot show the mode.
    virtual bool enter_mode(screen_mode mode) = 0;
    virtual framebuffer& screen() = 0;
    // Shows the framebuffer as it is now and waits for a key, at most `timeout` when one
    // is given. True when a key ended the wait, false when the time ran out.
    virtual bool wait_for_key(std::optional<std::chrono::milliseconds> timeout) = 0;
    // Back to text mode 0 and the forms' character screen.
    virtual void text_mode() = 0;
    // The file the picture was last saved to during the last wait (Ctrl+S on the
    // terminal), for the forms to say so once they are back; empty when none was saved.
    virtual std::string saved_picture() const { return {}; }
};

}  // namespace pinaxel::graphics

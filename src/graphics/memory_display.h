#pragma once
// A graphics display in memory for tests and the batch tool: it can show a chosen set of
// modes, answers each wait for a key from a script (a key, or the time running out), and
// keeps a copy of the framebuffer as it was at every wait, since the plots go back to
// text mode (which clears the screen) right after their key.
//
//   graphics::memory_display display;          // every mode, every wait ends by a key
//   plot_something(display);
//   ASSERT_EQ(display.shown().size(), 1u);
//   EXPECT_EQ(display.shown()[0].pixel(320, 240), 12);
//
// Waits beyond the script end by a key, so nothing waits for ever. The pictures of the
// last 16 waits are kept, so a display that stands in for a screen for a whole session
// holds no more.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <vector>

#include "graphics/graphics_display.h"

namespace pinaxel::graphics {

class memory_display final : public graphics_display {
public:
    // A display of the graphics modes 12, 11, 9 and 2 (text mode 0 is always there).
    memory_display();
    explicit memory_display(std::initializer_list<screen_mode> modes);

    // How the next unscripted wait ends: by a key (true) or by its time-out running out
    // (false; a wait without a time-out still ends by a key).
    memory_display& then_wait_ends_by(bool key);

    bool enter_mode(screen_mode mode) override;
    framebuffer& screen() override { return screen_; }
    bool wait_for_key(std::optional<std::chrono::milliseconds> timeout) override;
    void text_mode() override;

    static constexpr std::size_t kept_pictures = 16;

    // The framebuffer at each wait (the last 16), and the time-out each wait was given.
    const std::vector<framebuffer>& shown() const { return shown_; }
    const std::vector<std::optional<std::chrono::milliseconds>>& timeouts() const {
        return timeouts_;
    }
    // How often the display went back to text mode.
    int text_mode_returns() const { return text_mode_returns_; }

private:
    std::vector<screen_mode> modes_;
    std::deque<bool> script_;
    framebuffer screen_;
    std::vector<framebuffer> shown_;
    std::vector<std::optional<std::chrono::milliseconds>> timeouts_;
    int text_mode_returns_ = 0;
};

}  // namespace pinaxel::graphics

/*
 * Stands in for a screen and keyboard: drawing goes into one framebuffer, each wait stores a copy
 * of it beside its time-out, and the answer comes from a queue filled beforehand.
 */
#include "graphics/memory_display.h"

#include <algorithm>

namespace pinaxel::graphics {

memory_display::memory_display()
    : memory_display({screen_mode::vga, screen_mode::vga_bw, screen_mode::ega, screen_mode::cga}) {}

memory_display::memory_display(std::initializer_list<screen_mode> modes) : modes_(modes) {}

memory_display& memory_display::then_wait_ends_by(bool key) {
    script_.push_back(key);
    return *this;
}

bool memory_display::enter_mode(screen_mode mode) {
    // Text mode passes without being listed. A refused mode returns before set_mode, so the
    // current picture stays.
    if (mode != screen_mode::text && std::find(modes_.begin(), modes_.end(), mode) == modes_.end())
        return false;
    screen_.set_mode(mode);
    return true;
}

bool memory_display::wait_for_key(std::optional<std::chrono::milliseconds> timeout) {
    // Both lists drop their oldest entry together, so equal indexes still describe the same wait.
    if (shown_.size() == kept_pictures) {
        shown_.erase(shown_.begin());
        timeouts_.erase(timeouts_.begin());
    }
    shown_.push_back(screen_);
    timeouts_.push_back(timeout);
    if (script_.empty()) return true;
    const bool key = script_.front();
    script_.pop_front();
    return key || !timeout;
}

void memory_display::text_mode() {
    screen_.set_mode(screen_mode::text);
    ++text_mode_returns_;
}

}  // namespace pinaxel::graphics

#include "graphics/memory_display.h"

#include <algorithm>

namespace pinaxel::graphics {

memory_display::memory_display() : memory_display({12, 11, 9, 2}) {}

memory_display::memory_display(std::initializer_list<std::int16_t> modes) : modes_(modes) {}

memory_display& memory_display::then_wait_ends_by(bool key) {
    script_.push_back(key);
    return *this;
}

bool memory_display::enter_mode(std::int16_t mode) {
    if (mode != 0 && std::find(modes_.begin(), modes_.end(), mode) == modes_.end()) return false;
    screen_.set_mode(mode);
    return true;
}

bool memory_display::wait_for_key(std::optional<std::chrono::milliseconds> timeout) {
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
    screen_.set_mode(0);
    ++text_mode_returns_;
}

}  // namespace pinaxel::graphics

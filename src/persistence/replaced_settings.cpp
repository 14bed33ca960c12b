#include "persistence/replaced_settings.h"

#include <algorithm>

namespace pinaxel {

namespace {

// Lines of replacements one message box shows; a file cut short of its colours and boxes
// can hold two dozen.
constexpr std::size_t shown_replacements = 8;

}  // namespace

std::string replaced_settings_message(std::string_view file, const replaced_settings& replaced,
                                      std::int16_t video_mode_used) {
    std::string message;
    const std::size_t shown = std::min(replaced.size(), shown_replacements);
    for (std::size_t i = 0; i < shown; ++i) {
        const replaced_setting& r = replaced[i];
        if (!message.empty()) message += "\r\n";
        message += std::string(file) + " line " + std::to_string(r.line) + ": " + r.setting + " " +
                   r.value + " is not " + r.allowed + "; " +
                   (r.used.empty() ? std::to_string(video_mode_used) : r.used) + " is used";
    }
    if (replaced.size() > shown)
        message += "\r\nand " + std::to_string(replaced.size() - shown) + " more settings";
    return message;
}

}  // namespace pinaxel

/*
 * Scans the presets in order for an exact, case-sensitive text match and returns a copy.
 */
#include "geometry/pressure_angle_presets.h"

namespace pinaxel {

std::optional<pressure_angle_preset> find_preset(std::string_view text) {
    for (const auto& preset : pressure_angle_presets) {
        if (preset.text == text) return preset;
    }
    return std::nullopt;
}

}  // namespace pinaxel

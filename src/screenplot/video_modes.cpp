#include "screenplot/video_modes.h"

namespace pinaxel {

std::optional<graphics::pixel_rect> plot_viewport(std::int16_t mode) {
    switch (mode) {
    case 12:
    case 11: return graphics::pixel_rect{32, 24, 608, 456};
    case 9: return graphics::pixel_rect{32, 17, 608, 332};
    case 2: return graphics::pixel_rect{32, 10, 608, 190};
    default: return std::nullopt;
    }
}

}  // namespace pinaxel

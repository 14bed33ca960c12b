/*
 * Looks up the fixed pixel rectangle a plot is drawn in for a screen mode.
 */
#include "screenplot/video_modes.h"

namespace pinaxel {

std::optional<graphics::pixel_rect> plot_viewport(graphics::screen_mode mode) {
    using graphics::screen_mode;
    switch (mode) {
    case screen_mode::vga:
    case screen_mode::vga_bw: return graphics::pixel_rect{32, 24, 608, 456};
    // Nine tenths of 350 lines is 315, hence 332 - 17.
    case screen_mode::ega: return graphics::pixel_rect{32, 17, 608, 332};
    case screen_mode::cga: return graphics::pixel_rect{32, 10, 608, 190};
    case screen_mode::text: break;
    }
    return std::nullopt;
}

}  // namespace pinaxel

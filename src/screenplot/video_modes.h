#pragma once
// The plot viewport of each screen mode: 576 pixels wide and nine tenths of the screen
// in each direction, so a world window 4/3 as wide as high looks undistorted on a 4:3
// monitor in every mode. Text mode 0 has none.
//
//   plot_viewport(graphics::screen_mode::vga) == pixel_rect{32, 24, 608, 456}

#include <optional>

#include "graphics/framebuffer.h"
#include "graphics/screen_mode.h"

namespace pinaxel {

std::optional<graphics::pixel_rect> plot_viewport(graphics::screen_mode mode);

}  // namespace pinaxel

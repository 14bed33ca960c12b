#pragma once
// Framebuffers with a few known pixels, for the presenters' tests: pixels are addressed
// as the screen numbers them, (0, 0) at the top left.

#include <cstdint>
#include <initializer_list>

#include "graphics/framebuffer.h"

namespace pinaxel::graphics::testing {

struct lit_pixel {
    int x = 0;
    int y = 0;
    int colour = 15;
};

// A framebuffer in `mode`, still with the pixel grid as its world window (y downward).
inline framebuffer picture(screen_mode mode, std::initializer_list<lit_pixel> pixels = {}) {
    framebuffer fb;
    fb.set_mode(mode);
    for (const lit_pixel& p : pixels) fb.pset(float(p.x), float(p.y), p.colour);
    return fb;
}

inline void horizontal_line(framebuffer& fb, int y, int colour) {
    fb.line(0.f, float(y), float(fb.geometry().width - 1), float(y), colour);
}

inline void vertical_line(framebuffer& fb, int x, int colour) {
    fb.line(float(x), 0.f, float(x), float(fb.geometry().height - 1), colour);
}

}  // namespace pinaxel::graphics::testing

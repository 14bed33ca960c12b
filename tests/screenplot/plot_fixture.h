#pragma once
// A generated gear set for the screen plot tests, the display they draw on, and the world
// to pixel mapping of the plot viewport to find things in the picture.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "graphics/memory_display.h"
#include "screenplot/screen_plot.h"

namespace pinaxel::testing {

// Gear 1 is the standard 20-tooth gear generated at `increment`, in colour 12.
inline gear_set generated_set(std::string_view increment = ".001") {
    gear_set set;
    set.records[0] = standard_gear();
    set.records[0].plot_colour = 12;
    generation_context ctx;
    scripted_interaction io;
    generate_gear(set.records[0], set.forms[0], increment, ctx, io);
    return set;
}

// The pixel of a world point on the mode-12 plot viewport (32, 24) - (608, 456).
struct pixel_of {
    plot_window w;
    int x(double wx) const {
        return int(std::floor(32 + (wx + w.half_width) * 576 / (2.0 * w.half_width) + 0.5));
    }
    int y(double wy) const {
        return int(std::floor(456 - (wy - w.bottom) * 432 / (double(w.top) - w.bottom) + 0.5));
    }
};

// The colour of the pixel nearest to a world point, or of any pixel within `reach`.
inline bool lit_near(const graphics::framebuffer& fb, const pixel_of& at, double wx, double wy,
                     int colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x = at.x(wx) + dx, y = at.y(wy) + dy;
            if (x >= 0 && x < 640 && y >= 0 && y < 480 && fb.pixel(x, y) == colour) return true;
        }
    return false;
}

inline int count_colour(const graphics::framebuffer& fb, int colour) {
    return int(std::ranges::count(fb.pixels(), colour));
}

}  // namespace pinaxel::testing

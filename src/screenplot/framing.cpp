#include "screenplot/framing.h"

#include <algorithm>
#include <cmath>

#include "geometry/gear_record.h"

namespace pinaxel {

namespace {

constexpr float margin_divisor = 40.0f;
constexpr float four_thirds = 1.3333334f;  // 4/3 in single precision

// The largest OD of the gears, in single precision.
float largest_outside_diameter(std::span<const framed_gear> gears) {
    float d = static_cast<float>(gears[0].outside_diameter);
    for (const framed_gear& g : gears) d = std::max(d, static_cast<float>(g.outside_diameter));
    return d;
}

}  // namespace

plot_window frame_common(float height, float centre) {
    const float m = height / margin_divisor;
    const float half = height / 2.0f + m;
    return {.half_width = half * four_thirds, .bottom = centre - half, .top = centre + half};
}

std::optional<plot_window> framegear(std::span<const framed_gear> gears) {
    if (gears.empty()) return std::nullopt;
    const float d = largest_outside_diameter(gears);
    const float m = d / margin_divisor;
    const float t = d / 2.0f + m;
    return plot_window{.half_width = (d / 2.0f + m) * four_thirds, .bottom = -t, .top = t};
}

std::optional<plot_window> frametooth(std::span<const framed_gear> gears) {
    if (gears.empty()) return std::nullopt;
    const float d = largest_outside_diameter(gears);
    // L: twice the height at which the root circle crosses the centre lines of the spaces
    // beside the tooth, RD * sin(pi/2 - pi/N); the lowest over the gears.
    float l = 0;
    for (std::size_t i = 0; i < gears.size(); ++i) {
        const framed_gear& g = gears[i];
        const float li =
            static_cast<float>(g.root_diameter * std::sin(pi / 2 - pi / g.tooth_count));
        l = i == 0 ? li : std::min(l, li);
    }
    const float h = (d - l) / 2.0f;
    const float m = h / margin_divisor;
    return plot_window{.half_width = (h / 2.0f + m) * four_thirds,
                       .bottom = d / 2.0f - (h + m),
                       .top = d / 2.0f + m};
}

std::optional<plot_window> framespace(std::span<const framed_gear> gears) {
    if (gears.empty()) return std::nullopt;
    float top = 0;
    float bottom = 0;
    float w = 0;
    for (std::size_t i = 0; i < gears.size(); ++i) {
        const framed_gear& g = gears[i];
        // Height of the tip corners next to the space, or the top of the wire in it.
        float t = static_cast<float>(std::cos(pi / g.tooth_count - g.tip_half_angle) *
                                     g.outside_diameter / 2);
        if (g.wire_top && *g.wire_top > t) t = *g.wire_top;
        const float r = static_cast<float>(g.root_diameter / 2);
        // Half the distance between the tips of the two teeth beside the space.
        const float wi = static_cast<float>(std::sin(pi / g.tooth_count) * g.outside_diameter / 2);
        top = i == 0 ? t : std::max(top, t);
        bottom = i == 0 ? r : std::min(bottom, r);
        w = i == 0 ? wi : std::max(w, wi);
    }
    float h = top - bottom;
    // A short, wide space: make the window wide enough for both neighbouring tips.
    if (h * four_thirds < 2.0f * w) h = 1.5f * w;
    return frame_common(h, (top + bottom) / 2.0f);
}

}  // namespace pinaxel

#include "screenplot/reference_marks.h"

#include <cmath>
#include <cstdint>

namespace pinaxel {

namespace {

const float pi_f = static_cast<float>(pi);

// Pixels of a dash and of a dash with its gap.
constexpr float dash_pixels = 8.0f;
constexpr float period_pixels = 16.0f;
constexpr float viewport_half_pixels = 288.0f;
constexpr int dots_per_dash = 16;

// No line or circle of a plot has more dashes than this; a pixel size collapsed to
// nothing would otherwise never move a dash on.
constexpr std::int64_t max_dashes = 1000000;

}  // namespace

void dashed_line(screen_plot& plot, float x1, float y1, float x2, float y2) {
    const float u = plot.plotwin.half_width / viewport_half_pixels;
    const float dash = dash_pixels * u;
    const float period = period_pixels * u;
    float theta;
    if (x2 - x1 != 0) {
        theta = std::atan((y2 - y1) / (x2 - x1));
        if (x2 < x1) theta += pi_f;
    } else {
        theta = pi_f / 2;
        if (y2 < y1) theta += pi_f;
    }
    if (theta < -pi_f / 4) theta += 2 * pi_f;
    const float c = std::cos(theta), s = std::sin(theta);
    // Progress is judged on the coordinate that moves most, in its direction.
    enum { right, up, left, down } direction;
    if (theta < pi_f / 4) direction = right;
    else if (theta < 3 * pi_f / 4) direction = up;
    else if (theta < 5 * pi_f / 4) direction = left;
    else direction = down;
    const auto before_end = [&](float px, float py) {
        switch (direction) {
        case right: return px <= x2;
        case up: return py <= y2;
        case left: return px >= x2;
        case down: return py >= y2;
        }
        return false;
    };
    graphics::framebuffer& screen = plot.screen();
    float px = x1, py = y1;
    std::int64_t dashes = 0;
    do {
        const float ex = px + c * dash, ey = py + s * dash;
        if (before_end(ex, ey)) screen.line(px, py, ex, ey, plot.curcolor);
        else screen.line(px, py, x2, y2, plot.curcolor);
        px += c * period;
        py += s * period;
    } while (before_end(px, py) && ++dashes < max_dashes);
}

void dashed_circle(screen_plot& plot, float cx, float cy, float radius) {
    const float w = plot.plotwin.half_width, bottom = plot.plotwin.bottom;
    const float period = period_pixels * (w / viewport_half_pixels);
    const float periods = 2 * pi_f * radius / period;
    if (!(periods >= 1)) return;  // shorter than one period (or no number)
    if (periods > float(max_dashes)) return;
    const auto n = static_cast<std::int64_t>(periods);
    const float p = 2 * pi_f / static_cast<float>(n);
    const float d = p / 2;
    const float s = d / dots_per_dash;
    graphics::framebuffer& screen = plot.screen();
    const auto dash_at = [&](float a0) {
        float phi = a0;
        for (int dot = 0; phi < a0 + d && dot <= dots_per_dash; ++dot, phi += s)
            screen.pset(cx + radius * std::cos(phi), cy + radius * std::sin(phi), plot.curcolor);
    };
    std::int64_t dashes = 0;
    if (0 > bottom) {  // the window holds the centre: the whole circle
        float a0 = 0;
        do {
            dash_at(a0);
            a0 += p;
        } while (a0 + d < 2 * pi_f && ++dashes <= n);
        return;
    }
    if (bottom >= radius) return;  // wholly below the window
    // From where the circle enters the window, through its side or its bottom, over the
    // top to where it leaves on the other side.
    float a0 = radius > w ? pi_f / 2 - std::asin(w / radius) : std::asin(bottom / radius);
    const float a1 = pi_f - a0;
    do {
        dash_at(a0);
        a0 += p;
    } while (a0 < a1 && ++dashes <= n);
}

void draw_reference_marks(screen_plot& plot, int gear) {
    const reference_lines& lines = plot.choices.lines[gear];
    const gear_record& r = plot.gears.records[gear];
    const float t = plot.plotwin.top, b = plot.plotwin.bottom;
    // The centre line on +y, and the two slanted ones beside it at 90 -/+ 180 / N
    // degrees, from the window bottom up to the radius T.
    const auto axis_line = [&] { dashed_line(plot, 0, t, 0, b); };
    const auto slanted_lines = [&] {
        const auto a = static_cast<float>(pi / 2 - pi / r.tooth_count);
        dashed_line(plot, b / std::tan(a), b, t * std::cos(a), t * std::sin(a));
        dashed_line(plot, -b / std::tan(a), b, -t * std::cos(a), t * std::sin(a));
    };
    switch (plot.choices.type) {
    case plot_type::tooth:
        if (lines.tooth_centre_line) axis_line();
        if (lines.space_centre_line) slanted_lines();
        break;
    case plot_type::space:
        if (lines.space_centre_line) axis_line();
        if (lines.tooth_centre_line) slanted_lines();
        break;
    case plot_type::whole_tooth:
    case plot_type::whole_space: break;
    }
    if (lines.pitch_circle) dashed_circle(plot, 0, 0, static_cast<float>(r.pitch_diameter / 2));
    if (lines.outside_circle) dashed_circle(plot, 0, 0, static_cast<float>(r.outside_diameter / 2));
    if (lines.root_circle) dashed_circle(plot, 0, 0, static_cast<float>(r.root_diameter / 2));
    if (lines.base_circle)
        dashed_circle(plot, 0, 0,
                      static_cast<float>(r.pitch_diameter * std::cos(r.pressure_angle * pi / 180) /
                                         2));
}

}  // namespace pinaxel

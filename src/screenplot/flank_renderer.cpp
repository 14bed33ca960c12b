#include "screenplot/flank_renderer.h"

#include <cmath>
#include <vector>

#include "geometry/whole_gear.h"
#include "platform/checked_math.h"
#include "platform/escaped_error.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// The copies after the first of a whole gear: one per further tooth, N taken as its
// integer part, each of `points` points; a gear too large to draw whole is error 6.
std::int32_t further_copies(double tooth_count, bool whole, std::int64_t points) {
    return whole ? whole_gear_teeth(tooth_count, points) - 1 : 0;
}

// The turn of each copy of a whole gear, e * step for e = 0..copies, as cosine and sine:
// a point's copies are its turns, four products each instead of a cosine and a sine.
struct turn {
    double c, s;
};
std::vector<turn> copy_turns(std::int32_t copies, double step) {
    std::vector<turn> turns;
    turns.reserve(static_cast<std::size_t>(copies) + 1);
    for (std::int32_t e = 0; e <= copies; ++e)
        turns.push_back({std::cos(e * step), std::sin(e * step)});
    return turns;
}

// Sets a point and its mirror image across the y axis in every copy.
void set_copies(graphics::framebuffer& screen, const std::vector<turn>& turns, double x, double y,
                int colour) {
    for (const turn& t : turns) {
        const auto px = static_cast<float>(x * t.c - y * t.s);
        const auto py = static_cast<float>(x * t.s + y * t.c);
        screen.pset(px, py, colour);
        screen.pset(-px, py, colour);
    }
}

// Points of one land: a land of 1000 inches at .0001, far beyond any gear.
constexpr std::int64_t max_land_points = 10000000;

}  // namespace

void draw_flanks(screen_plot& plot, int gear, const tooth_form& form, bool space, bool whole) {
    try {
        const gear_record& r = plot.gears.records[gear];
        plot.curcolor = r.plot_colour;
        const double q = pi / r.tooth_count;
        const std::int32_t copies =
            further_copies(r.tooth_count, whole, static_cast<std::int64_t>(form.rows.size()));
        const std::vector<turn> turns = copy_turns(copies, whole ? -2 * q : 0);
        const double half_pitch = space ? q : 0;  // half a pitch puts the space on +y
        graphics::framebuffer& screen = plot.screen();
        for (const form_point& p : form.rows) {
            if (!(p.x > 0)) continue;
            const double phi = std::atan(p.y / p.x) + half_pitch;
            const double rho = std::sqrt(p.x * p.x + p.y * p.y);
            set_copies(screen, turns, rho * std::cos(phi), rho * std::sin(phi), plot.curcolor);
        }
    } catch (...) {
        report_plot_error(plot, escaped_error_number(), "flnkscrn");
    }
}

void draw_land(screen_plot& plot, int gear, bool space, bool whole, land which) {
    try {
        const gear_record& r = plot.gears.records[gear];
        const bool tip = which == land::tip;
        const double alpha = tip ? r.tip_half_angle : r.start_roll_angle;
        if (alpha == 0) return;
        plot.curcolor = r.plot_colour;
        const double radius = (tip ? r.outside_diameter : r.root_diameter) / 2;
        const double q = pi / r.tooth_count;
        // A tip land on +y in the tooth views, a root land there in the space views.
        const double base = pi / 2 - q + (space != tip ? q : 0);
        const std::int32_t copies = further_copies(r.tooth_count, whole, 1);
        const std::vector<turn> turns = copy_turns(copies, whole ? -2 * q : 0);
        const auto repeats = static_cast<std::int64_t>(turns.size());
        const double increment = checked::power_of_ten(-r.increment_exponent);
        graphics::framebuffer& screen = plot.screen();
        // The land point at chord distance s from the land's centre line lies at angle
        // theta; past the radius (s >= R) there is no such point, which ends the loop for
        // a half-angle that no land can have. An increment that has collapsed to nothing
        // would never get there: past max_land_points, or past the points a whole gear
        // may draw, the loop overflows (error 6).
        for (std::int64_t k = 0;; ++k) {
            if (k > max_land_points || k * repeats > whole_gear_point_limit)
                throw run_time_error(error::overflow);
            const double s = k * increment;
            if (!(s < radius)) break;
            const double theta = std::atan(s / std::sqrt(radius * radius - s * s));
            if (theta > alpha) break;
            const double phi = theta + base;
            set_copies(screen, turns, radius * std::cos(phi), radius * std::sin(phi),
                       plot.curcolor);
        }
    } catch (...) {
        report_plot_error(plot, escaped_error_number(), "oscreen");
    }
}

}  // namespace pinaxel

#include "generation/rack_positions.h"

#include <cmath>
#include <new>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// Positions worked out ahead at most: the standard gear sweeps about 700; a larger gear's
// further positions are worked out by the sweep.
constexpr std::int64_t ahead_capacity = 1536;

}  // namespace

bool same_geometry(const rack_geometry& a, const rack_geometry& b) {
    return same_bits(a.fillet_radius, b.fillet_radius) && same_bits(a.root_radius, b.root_radius) &&
           same_bits(a.pressure_angle, b.pressure_angle) &&
           same_bits(a.pitch_diameter, b.pitch_diameter) &&
           same_bits(a.start_roll_angle, b.start_roll_angle) && same_bits(a.pi_n, b.pi_n) &&
           same_bits(a.mean_step, b.mean_step) &&
           same_bits(a.grid.base_height, b.grid.base_height) &&
           same_bits(a.grid.scale, b.grid.scale);
}

rack_geometry sweep_geometry(const generation_context& ctx, const gear_record& record,
                             double start_roll_angle, double mean_step) {
    rack_geometry g;
    g.pi_n = checked::div(pi, ctx.tooth_count);
    g.grid = row_grid(record.form_base_height, ctx.increment_exponent);
    g.fillet_radius = ctx.fillet_radius;
    g.root_radius = ctx.root_diameter / 2;
    g.pressure_angle = ctx.pressure_angle_rad;
    g.pitch_diameter = ctx.pitch_diameter;
    g.start_roll_angle = start_roll_angle;
    g.mean_step = mean_step;
    return g;
}

rack_position rack_position_at(const rack_geometry& g, double s) {
    const double rf = g.fillet_radius;
    const double rr = g.root_radius;
    const double alpha = g.pressure_angle;
    const double turn = checked::div(2 * s, g.pitch_diameter) - g.start_roll_angle;

    // The point of the rack tip line s left of the centre line, then the edge arc centre
    // one edge radius above it ("up" along the rack) and the arc's contact with the flank.
    rack_position p;
    p.travel = s;
    const double tip_radius = checked::sqrt(rr * rr + s * s);
    const double tip_angle = std::atan(checked::div(s, rr)) + pi / 2 - (g.pi_n + turn);
    p.tip = {tip_radius * std::cos(tip_angle), tip_radius * std::sin(tip_angle)};
    const double up = pi / 2 - (g.pi_n + turn);
    p.centre = {p.tip.x + rf * std::cos(up), p.tip.y + rf * std::sin(up)};
    const double normal = up + alpha + pi / 2;
    p.contact = {p.centre.x + rf * std::cos(normal), p.centre.y + rf * std::sin(normal)};
    p.k_p = g.grid.row_of(p.tip.y);
    p.k_t = g.grid.row_of(p.contact.y);
    p.flank_tan = std::tan(up + alpha);
    return p;
}

rack_positions_ahead::~rack_positions_ahead() { stop(); }

void rack_positions_ahead::start(const rack_geometry& g) {
    if (started_) return;
    geometry_ = g;
    started_ = true;
    try {
        task_.emplace(run_in_background([this] { work_out(); }));
    } catch (const std::bad_alloc&) {
        started_ = false;  // the sweep works every position out itself
    }
}

void rack_positions_ahead::work_out() {
    if (stopping_.load(std::memory_order_relaxed)) return;
    try {
        positions_.resize(ahead_capacity);
        double s = 0;
        for (std::int64_t i = 0; i < ahead_capacity; ++i) {
            if (stopping_.load(std::memory_order_relaxed)) return;
            s = checked::finite(s + geometry_.mean_step);
            positions_[static_cast<std::size_t>(i)] = rack_position_at(geometry_, s);
            ready_.store(i + 1, std::memory_order_release);
        }
    } catch (const run_time_error&) {
        // Left to the sweep, which raises there.
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace pinaxel

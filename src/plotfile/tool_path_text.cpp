#include "plotfile/tool_path_text.h"

#include <cmath>

#include "platform/checked_math.h"
#include "platform/number_text.h"

namespace pinaxel {

tool_path_text::tool_path_text(plot_format format, double resolution, length_unit unit,
                               move_kind& prevmove, plot_text& text)
    : text_(text),
      prevmove_(prevmove),
      format_(format),
      per_inch_(units_per_inch(unit)),
      scale_(checked::power_of_ten(checked::decimal_exponent(resolution))),
      grid_(scale_) {}

std::int32_t tool_path_text::on_grid(double trig, double radius) const {
    return checked::to_int32(trig * scale_ * radius);
}

std::pair<std::int32_t, std::int32_t> tool_path_text::grid_point(double radius,
                                                                 double angle) const {
    const double r = radius * per_inch_;
    return {on_grid(std::cos(angle), r), on_grid(std::sin(angle), r)};
}

void tool_path_text::put_number(std::int64_t steps) {
    text_.put_written(number_text_capacity, [&](char* at) { return grid_.write(at, steps); });
}

void tool_path_text::put_pair(std::int32_t x, std::int32_t y) {
    put_number(x);
    text_.put(",");
    put_number(y);
}

void tool_path_text::put_move(std::string_view word, std::int32_t x, std::int32_t y) {
    text_.put(word);
    put_number(x);
    text_.put("Y");
    put_number(y);
}

void tool_path_text::start_line(polar_point p) {
    std::tie(last_x_steps_, last_y_steps_) = grid_point(p.radius, p.angle);
    if (format_ == plot_format::xy) put_pair(last_x_steps_, last_y_steps_);
    else put_move("G01X", last_x_steps_, last_y_steps_);
    text_.end_line();
}

void tool_path_text::continue_from(polar_point p, const std::string& collected) {
    std::tie(last_x_steps_, last_y_steps_) = grid_point(p.radius, p.angle);
    prevmove_ = unknown_move;
    collected_ = &collected;
}

void tool_path_text::moves(const tooth_path& path) {
    for (const path_move& m : path.moves) {
        switch (m.shape) {
        case move_shape::line: {
            const auto [x, y] = grid_point(m.radius, m.angle);
            straight(x, y);
            break;
        }
        case move_shape::land: land(m, path.lands[m.land]); break;
        case move_shape::arc: fitted_arc(last_move_, m); break;
        }
        last_move_ = m;
    }
}

void tool_path_text::straight(std::int32_t x_steps, std::int32_t y_steps) {
    // A point that rounds to the last one written gives no line. The coordinates are
    // compared as whole steps: two step counts give the same coordinate (count / S)
    // exactly when they are equal.
    if (x_steps == last_x_steps_ && y_steps == last_y_steps_) return;
    switch (format_) {
    case plot_format::g01: put_move("G01X", x_steps, y_steps); break;
    case plot_format::g01_model:
        // G01 stays in force until a circular move, so only the first straight move
        // after one (or after start-up) names it.
        if (prevmove_ != move_kind::straight) {
            if (prevmove_ == unknown_move && collected_) {
                text_.finish();  // hands on all before this line
                g01_mark_ = collected_->size();
            }
            put_move("G01X", x_steps, y_steps);
            prevmove_ = move_kind::straight;
        } else {
            put_move("X", x_steps, y_steps);
        }
        break;
    default: put_pair(x_steps, y_steps); break;
    }
    text_.end_line();
    last_x_steps_ = x_steps;
    last_y_steps_ = y_steps;
}

void tool_path_text::circular(double turn, std::int32_t x, std::int32_t y, std::int64_t i,
                              std::int64_t j) {
    put_move(turn < 0 ? "G02X" : "G03X", x, y);
    text_.put("I");
    put_number(i);
    text_.put("J");
    put_number(j);
    text_.end_line();
    prevmove_ = move_kind::circular;
    last_x_steps_ = x;
    last_y_steps_ = y;
}

bool tool_path_text::land_runs_to(std::int32_t x, std::int32_t y, double turn) const {
    const double sx = last_x_steps_, sy = last_y_steps_;
    const double ex = x, ey = y;
    // The written I and J put the centre exactly on the origin, so the radii are those of
    // the two written points.
    const double radius_difference = std::abs(std::hypot(ex, ey) - std::hypot(sx, sy)) / scale_;
    if (!(radius_difference <= arc_radius_tolerance * per_inch_)) return false;
    // A land spans less than half a turn, so the move runs along it exactly when the end
    // lies ahead of the start: positive cross product counter-clockwise (G03), negative
    // clockwise (G02). The products of grid steps below 2^31 keep their sign in double.
    return turn * (sx * ey - sy * ex) > 0;
}

void tool_path_text::land(const path_move& m, const land_steps& steps) {
    const auto [x_steps, y_steps] = grid_point(m.radius, m.angle);
    // A land shorter than the resolution: a controller would run a move that ends where
    // it starts as a full circle, so there is none, as for a repeated straight point, and
    // the modal state stays with the last move written.
    if (x_steps == last_x_steps_ && y_steps == last_y_steps_) return;
    const double turn = std::copysign(1.0, m.bulge);  // a land's bulge may be a tiny one
    if (land_runs_to(x_steps, y_steps, turn)) {
        // A move on the circle about the gear centre; I and J lead from the start back to
        // the centre.
        circular(turn, x_steps, y_steps, -std::int64_t{last_x_steps_},
                 -std::int64_t{last_y_steps_});
        return;
    }
    // In place of the circular move: its steps, then on to its end.
    for_each_land_step(steps, [&](double angle) {
        const auto [x, y] = grid_point(steps.radius, angle);
        straight(x, y);
    });
    straight(x_steps, y_steps);
}

void tool_path_text::fitted_arc(const path_move& from, const path_move& m) {
    const auto [x_steps, y_steps] = grid_point(m.radius, m.angle);
    if (x_steps == last_x_steps_ && y_steps == last_y_steps_) return;
    const double bulge = m.bulge;
    const double r0 = from.radius * per_inch_, r1 = m.radius * per_inch_;
    const double sx = r0 * std::cos(from.angle), sy = r0 * std::sin(from.angle);
    const double ex = r1 * std::cos(m.angle), ey = r1 * std::sin(m.angle);
    // The centre lies off the chord's middle, to its left for a counter-clockwise arc.
    const double f = (1 - bulge * bulge) / (4 * bulge);
    const std::int32_t cx = on_grid((sx + ex) / 2 - f * (ey - sy), 1);
    const std::int32_t cy = on_grid((sy + ey) / 2 + f * (ex - sx), 1);
    // From the written centre to the written ends, in grid steps: on one circle, and the
    // end ahead of the start the way the arc turns (a fitted piece turns less than half
    // a turn).
    const double ax = double(last_x_steps_) - cx, ay = double(last_y_steps_) - cy;
    const double bx = double(x_steps) - cx, by = double(y_steps) - cy;
    const double radius_difference = std::abs(std::hypot(bx, by) - std::hypot(ax, ay)) / scale_;
    if (radius_difference <= arc_radius_tolerance * per_inch_ && bulge * (ax * by - ay * bx) > 0) {
        circular(bulge, x_steps, y_steps, std::int64_t{cx} - last_x_steps_,
                 std::int64_t{cy} - last_y_steps_);
        return;
    }
    straight(x_steps, y_steps);
}

}  // namespace pinaxel

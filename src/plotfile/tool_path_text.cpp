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
      grid_(scale_),
      centre_scale_(scale_ * double(centre_grid_factor)),
      centre_grid_(centre_scale_),
      unit_(unit),
      resolution_(resolution) {}

bool arc_radii_agree(double start, double end, length_unit unit) {
    const double per_inch = units_per_inch(unit);
    const double difference = std::abs(end - start);
    const double floor = arc_radius_floor / millimetres_per_inch * per_inch;
    return difference <= arc_radius_tolerance * per_inch &&
           difference <= std::max(floor, arc_radius_ratio * std::max(start, end));
}

void tool_path_text::measure_within(double tolerance) {
    allowance_ = tolerance + .71 * resolution_;
}

std::int32_t tool_path_text::on_grid(double trig, double radius) const {
    return checked::to_int32(trig * scale_ * radius);
}

tool_path_text::grid_steps tool_path_text::grid_point(double radius, double angle) const {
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
            if (m.fitted && allowance_ > 0) {
                fitted(cartesian(last_move_), cartesian(m), grid_point(m.radius, m.angle), 0,
                       m.deviation, 0);
                break;
            }
            const auto [x, y] = grid_point(m.radius, m.angle);
            straight(x, y);
            break;
        }
        case move_shape::land: land(m, path.lands[m.land]); break;
        case move_shape::arc:
            fitted(cartesian(last_move_), cartesian(m), grid_point(m.radius, m.angle), m.bulge,
                   m.deviation, 0);
            break;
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
                              std::int64_t j, const grid_number& centre_grid) {
    put_move(turn < 0 ? "G02X" : "G03X", x, y);
    const auto put_centre = [&](std::int64_t steps) {
        text_.put_written(number_text_capacity,
                          [&](char* at) { return centre_grid.write(at, steps); });
    };
    text_.put("I");
    put_centre(i);
    text_.put("J");
    put_centre(j);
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
    if (!arc_radii_agree(std::hypot(sx, sy) / scale_, std::hypot(ex, ey) / scale_, unit_))
        return false;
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
        circular(turn, x_steps, y_steps, -std::int64_t{last_x_steps_}, -std::int64_t{last_y_steps_},
                 grid_);
        return;
    }
    // In place of the circular move: its steps, then on to its end.
    for_each_land_step(steps, [&](double angle) {
        const auto [x, y] = grid_point(steps.radius, angle);
        straight(x, y);
    });
    straight(x_steps, y_steps);
}

tool_path_text::exact tool_path_text::cartesian(const path_move& m) const {
    const double r = m.radius * per_inch_;
    return {r * std::cos(m.angle), r * std::sin(m.angle)};
}

double tool_path_text::off_grid(exact p, std::int32_t x, std::int32_t y) const {
    return std::hypot(p.x - x / scale_, p.y - y / scale_);
}

void tool_path_text::note_deviation(double d) {
    // NaN counts as the largest.
    if (!(d <= max_deviation_)) max_deviation_ = d;
}

void tool_path_text::fitted(exact a, exact b, grid_steps end, double bulge, double deviation,
                            int splits) {
    const std::int32_t ax = last_x_steps_, ay = last_y_steps_;
    const auto [bx, by] = end;
    const double moved = std::max(off_grid(a, ax, ay), off_grid(b, bx, by));
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    if (bx == ax && by == ay) {
        // Nothing to write: the rows it stands for lie near the grid point the path is on,
        // the arc within its sagitta of its chord, whose ends lie `moved` from there.
        if (allowance_ > 0) note_deviation(deviation + moved + std::abs(bulge) * chord / 2);
        return;
    }
    if (bulge == 0) {
        straight(bx, by);
        if (allowance_ > 0) {
            note_deviation(deviation + moved);
            ++pieces_;
        }
        return;
    }
    // The centre off the rounded chord's middle, to its left for a counter-clockwise arc,
    // on the finer grid of the centres.
    const double f = (1 - bulge * bulge) / (4 * bulge);
    const double sx = ax / scale_, sy = ay / scale_, ex = bx / scale_, ey = by / scale_;
    const std::int64_t cx =
        checked::to_int<std::int64_t>(((sx + ex) / 2 - f * (ey - sy)) * centre_scale_);
    const std::int64_t cy =
        checked::to_int<std::int64_t>(((sy + ey) / 2 + f * (ex - sx)) * centre_scale_);
    const std::int64_t i = cx - std::int64_t{ax} * centre_grid_factor;
    const std::int64_t j = cy - std::int64_t{ay} * centre_grid_factor;
    const double ci = i / centre_scale_, cj = j / centre_scale_;
    const double start_radius = std::hypot(ci, cj);
    const double end_radius = std::hypot(sx + ci - ex, sy + cj - ey);
    // The written centre lies off the bisector by its rounding; the controller's circle
    // then strays from the one through both ends by at most twice that.
    const double centre_error = std::sqrt(2.0) / centre_scale_;
    const double bound = deviation + moved * std::sqrt(1 + bulge * bulge) + 2 * centre_error;
    if (allowance_ > 0 && !(bound <= allowance_) && splits < most_arc_splits) {
        // The exact arc's middle, off its chord's middle by the sagitta, to the right for a
        // counter-clockwise arc; each half turns by half the sweep.
        const exact middle{(a.x + b.x) / 2 + bulge / 2 * (b.y - a.y),
                           (a.y + b.y) / 2 - bulge / 2 * (b.x - a.x)};
        const double half = std::tan(std::atan(bulge) / 2);
        const grid_steps on_grid{checked::to_int32(middle.x * scale_),
                                 checked::to_int32(middle.y * scale_)};
        fitted(a, middle, on_grid, half, deviation, splits + 1);
        fitted(middle, b, end, half, deviation, splits + 1);
        return;
    }
    // From the written centre to the written ends: on one circle, and the end ahead of
    // the start the way the arc turns (a fitted piece turns less than half a turn).
    const double cross = (-ci) * (ey - sy - cj) - (-cj) * (ex - sx - ci);
    if (arc_radii_agree(start_radius, end_radius, unit_) && bulge * cross > 0) {
        circular(bulge, bx, by, i, j, centre_grid_);
        if (allowance_ > 0) {
            note_deviation(bound);
            ++pieces_;
        }
        return;
    }
    // No circle a controller runs (a sliver of an arc whose centre lies too far off to
    // write): straight, off the arc by its sagitta.
    straight(bx, by);
    if (allowance_ > 0) {
        note_deviation(deviation + moved + std::abs(bulge) * chord / 2);
        ++pieces_;
    }
}

}  // namespace pinaxel

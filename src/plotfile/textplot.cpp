#include "plotfile/textplot.h"

#include <cmath>

#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "plotfile/cam_outline.h"

namespace pinaxel {

std::optional<double> read_resolution(std::string_view text) {
    const std::optional<double> v = read_number(text);
    if (!v || !(*v > 0)) return std::nullopt;
    return v;
}

tool_path_writer::tool_path_writer(const path_choices& choices, double resolution,
                                   const gear_record& gear, const tooth_form& form,
                                   move_kind& prevmove, plot_text& text, const flank_fit* fit)
    : fit_(fit),
      gear_(gear),
      flank_(form),
      text_(text),
      prevmove_(prevmove),
      textformat_(choices.textformat),
      arcmode_(choices.arcs == arc_option::g02),
      dirsign_(choices.direction == path_direction::cw ? -1.0 : 1.0),
      scale_(checked::power_of_ten(checked::decimal_exponent(resolution))),
      grid_(scale_),
      increment_(checked::power_of_ten(-gear.increment_exponent)),
      startangle_(startangle_of(choices.axis)),
      plottype_(choices.plottype) {}

std::int32_t tool_path_writer::on_grid(double trig, double radius) const {
    return checked::to_int32(trig * scale_ * radius);
}

double tool_path_writer::phi(std::int64_t k, double r) const {
    const double s = checked::div(static_cast<double>(k) * increment_, r);
    return std::atan(checked::div(s, checked::sqrt(1 - s * s)));
}

double tool_path_writer::start_land(double diameter) {
    movetype_ = move_kind::circular;
    ptradius_ = diameter / 2;
    return ptradius_;
}

void tool_path_writer::count_land_point(std::int64_t& points) const {
    if (++points > land_point_limit) throw run_time_error(error::overflow);
}

void tool_path_writer::put_number(std::int64_t steps) {
    text_.put_written(number_text_capacity, [&](char* at) { return grid_.write(at, steps); });
}

void tool_path_writer::put_pair(std::int32_t x, std::int32_t y) {
    put_number(x);
    text_.put(",");
    put_number(y);
}

void tool_path_writer::put_move(std::string_view word, std::int32_t x, std::int32_t y) {
    text_.put(word);
    put_number(x);
    text_.put("Y");
    put_number(y);
}

void tool_path_writer::emitpoint() {
    if (last_x_steps_ == 0 && last_y_steps_ == 0) {
        // The first point of the file: the start line, at the current radius on the
        // reference line.
        last_x_steps_ = on_grid(std::cos(refangle_), ptradius_);
        last_y_steps_ = on_grid(std::sin(refangle_), ptradius_);
        if (textformat_ == plot_format::xy) put_pair(last_x_steps_, last_y_steps_);
        else put_move("G01X", last_x_steps_, last_y_steps_);
        text_.end_line();
    }
    const std::int32_t x_steps = on_grid(std::cos(ptangle_), ptradius_);
    const std::int32_t y_steps = on_grid(std::sin(ptangle_), ptradius_);
    if (fit_) {
        // The exact ends of a fitted arc give its centre.
        const double start_x = exact_x_, start_y = exact_y_;
        exact_x_ = ptradius_ * std::cos(ptangle_);
        exact_y_ = ptradius_ * std::sin(ptangle_);
        if (movetype_ == move_kind::straight && piece_bulge_ != 0) {
            fitted_arc(start_x, start_y, x_steps, y_steps);
            return;
        }
    }
    if (!arcmode_ || movetype_ == move_kind::straight) {
        straight_move(x_steps, y_steps);
        return;
    }
    // A move on the circle about the gear centre, written even when it ends where it
    // starts; I and J lead from the start back to the centre.
    put_move(dirsign_ < 0 ? "G02X" : "G03X", x_steps, y_steps);
    text_.put("I");
    put_number(-std::int64_t{last_x_steps_});
    text_.put("J");
    put_number(-std::int64_t{last_y_steps_});
    text_.end_line();
    prevmove_ = move_kind::circular;
    last_x_steps_ = x_steps;
    last_y_steps_ = y_steps;
}

void tool_path_writer::straight_move(std::int32_t x_steps, std::int32_t y_steps) {
    // A point that rounds to the last one written gives no line. The coordinates are
    // compared as whole steps: two step counts give the same coordinate (count / S)
    // exactly when they are equal.
    if (x_steps == last_x_steps_ && y_steps == last_y_steps_) return;
    switch (textformat_) {
    case plot_format::g01: put_move("G01X", x_steps, y_steps); break;
    case plot_format::g01_model:
        // G01 stays in force until a circular move, so only the first straight move
        // after one (or after start-up) names it.
        if (prevmove_ != move_kind::straight) {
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

void tool_path_writer::fitted_arc(double start_x, double start_y, std::int32_t x_steps,
                                  std::int32_t y_steps) {
    if (x_steps == last_x_steps_ && y_steps == last_y_steps_) return;  // nothing to cut
    // The centre lies off the chord's middle, to its left for a counter-clockwise arc.
    const double b = piece_bulge_;
    const double f = (1 - b * b) / (4 * b);
    const double centre_x = (start_x + exact_x_) / 2 - f * (exact_y_ - start_y);
    const double centre_y = (start_y + exact_y_) / 2 + f * (exact_x_ - start_x);
    const std::int32_t cx = on_grid(centre_x, 1);
    const std::int32_t cy = on_grid(centre_y, 1);
    // In grid steps: the written start and end must lie on one circle about the written
    // centre, within a step, for a controller to take the move.
    const double from = std::hypot(double(last_x_steps_) - cx, double(last_y_steps_) - cy);
    const double to = std::hypot(double(x_steps) - cx, double(y_steps) - cy);
    if (!(std::abs(from - to) <= 1)) {
        straight_move(x_steps, y_steps);
        return;
    }
    put_move(b < 0 ? "G02X" : "G03X", x_steps, y_steps);
    text_.put("I");
    put_number(std::int64_t{cx} - last_x_steps_);
    text_.put("J");
    put_number(std::int64_t{cy} - last_y_steps_);
    text_.end_line();
    prevmove_ = move_kind::circular;
    last_x_steps_ = x_steps;
    last_y_steps_ = y_steps;
}

void tool_path_writer::flank_through_knots(double offset, double side, bool down) {
    // side: the sign of the knots' angles about `offset`. A piece's bulge in the frame of
    // the tooth form turns with the path's direction on either flank.
    movetype_ = move_kind::straight;
    const std::vector<polar_point>& knots = fit_->knots;
    const std::vector<double>& bulges = fit_->bulges;
    const std::size_t m = knots.size() - 1;
    const auto emit = [&](std::size_t k, double bulge) {
        piece_bulge_ = bulge;
        ptradius_ = knots[k].radius;
        ptangle_ = offset + side * knots[k].angle;
        emitpoint();
    };
    // The first knot as a straight move: where the path already is, unless it starts here.
    if (down) {
        emit(m, 0);
        for (std::size_t k = m; k-- > 0;) emit(k, dirsign_ * bulges[k]);
    } else {
        emit(0, 0);
        for (std::size_t k = 1; k <= m; ++k) emit(k, dirsign_ * bulges[k - 1]);
    }
    piece_bulge_ = 0;
}

void tool_path_writer::flankdown(double ha) {
    if (fit_) {
        flank_through_knots(refangle_, dirsign_, true);
        return;
    }
    movetype_ = move_kind::straight;
    const std::vector<flank_point>& points = flank_.points();
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        ptradius_ = p->radius;
        ptangle_ = refangle_ + dirsign_ * p->angle();
        emitpoint();
    }
    ptradius_ = gear_.root_diameter / 2;  // the root corner
    ptangle_ = refangle_ + dirsign_ * (std::abs(ha) - gear_.start_roll_angle);
    emitpoint();
}

void tool_path_writer::flankup(double hb) {
    if (fit_) {
        flank_through_knots(refangle_ + hb, -dirsign_, false);
        return;
    }
    movetype_ = move_kind::straight;
    for (const flank_point& p : flank_.points()) {
        ptradius_ = p.radius;
        ptangle_ = refangle_ + hb - dirsign_ * p.angle();
        emitpoint();
    }
    ptradius_ = gear_.outside_diameter / 2;  // the tip corner
    ptangle_ = refangle_ + hb - dirsign_ * gear_.tip_half_angle;
    emitpoint();
}

void tool_path_writer::tipout() {
    const double r = start_land(gear_.outside_diameter);
    const double at = gear_.tip_half_angle;
    if (arcmode_) {
        ptangle_ = refangle_ + dirsign_ * at;
        emitpoint();
        return;
    }
    // Up to, not onto, the tip corner: the flank writes that.
    std::int64_t points = 0;
    for (std::int64_t k = 1;; ++k) {
        const double f = phi(k, r);
        if (!(f <= at)) break;
        count_land_point(points);
        ptangle_ = refangle_ + dirsign_ * f;
        emitpoint();
    }
}

void tool_path_writer::tipin(double hb) {
    const double r = start_land(gear_.outside_diameter);
    if (!arcmode_) {
        const std::int32_t m = checked::to_int32(checked::div(r * std::sin(gear_.tip_half_angle), increment_));
        std::int64_t points = 0;
        for (std::int64_t k = m - 1; k >= 1; --k) {
            count_land_point(points);
            ptangle_ = refangle_ + hb - dirsign_ * phi(k, r);
            emitpoint();
        }
    }
    ptangle_ = refangle_ + hb;  // the tooth centre line
    emitpoint();
}

void tool_path_writer::rootout(double ha) {
    const double r = start_land(gear_.root_diameter);
    if (!arcmode_) {
        const double limit = std::abs(ha);
        const std::int32_t m =
            checked::to_int32(checked::div(r * std::sin(limit - gear_.start_roll_angle), increment_));
        std::int64_t points = 0;
        for (std::int64_t k = std::int64_t(m) + 1;; ++k) {
            const double f = phi(k, r);
            if (!(f <= limit)) break;
            count_land_point(points);
            ptangle_ = refangle_ + dirsign_ * f;
            emitpoint();
        }
    }
    ptangle_ = refangle_ + ha;  // the space centre line
    emitpoint();
}

void tool_path_writer::rootin(double ha, double hb, bool first) {
    const double r = start_land(gear_.root_diameter);
    const double ar = gear_.start_roll_angle;
    if (arcmode_) {
        ptangle_ = first ? refangle_ + dirsign_ * ar : refangle_ + ha + dirsign_ * ar;
        emitpoint();
        return;
    }
    // Down to, not onto, the root corner: the flank writes that.
    const double limit = std::abs(ha);
    const std::int32_t m = checked::to_int32(checked::div(r * std::sin(limit), increment_));
    std::int64_t points = 0;
    for (std::int64_t k = std::int64_t(m) - 1;; --k) {
        const double f = phi(k, r);
        if (!(f >= limit - ar)) break;
        count_land_point(points);
        ptangle_ = refangle_ + hb - dirsign_ * f;
        emitpoint();
    }
}

void tool_path_writer::textplot() {
    last_x_steps_ = 0;
    last_y_steps_ = 0;
    const double q = checked::div(pi, gear_.tooth_count);
    const double half = dirsign_ * q;
    const double pitch = dirsign_ * 2 * q;
    const bool whole = plottype_ == path_plot::whole_od || plottype_ == path_plot::whole_rd;
    const std::int32_t repeats = whole ? checked::to_int32(gear_.tooth_count) : 1;
    const bool has_tip_land = gear_.tip_half_angle != 0;
    const bool has_root_land = gear_.start_roll_angle != 0;

    if (plottype_ == path_plot::space || plottype_ == path_plot::whole_od) {
        // From the centre of a tip land: the reference line is a tooth centre line.
        for (std::int32_t t = 1; t <= repeats; ++t) {
            refangle_ = startangle_ + (t - 1) * pitch;
            const double ha = half;
            const double hb = pitch;
            if (has_tip_land) tipout();
            flankdown(ha);
            if (has_root_land) rootout(ha);
            if (has_root_land) rootin(ha, hb, false);
            flankup(hb);
            if (has_tip_land) tipin(hb);
        }
    } else {
        // From the centre of a root land: the reference line is a space centre line.
        for (std::int32_t t = 1; t <= repeats; ++t) {
            refangle_ = startangle_ + (t - 1) * pitch;
            const double ha = half;
            const double hb = half;
            if (has_root_land) rootin(ha, hb, true);
            flankup(hb);
            if (has_tip_land) tipin(hb);
            refangle_ = refangle_ + half;
            if (has_tip_land) tipout();
            flankdown(ha);
            if (has_root_land) rootout(ha);
        }
    }
}

void textplot(const path_choices& choices, double resolution, const gear_record& gear,
              const tooth_form& form, move_kind& prevmove, const text_piece_writer& out) {
    plot_text text(out);
    tool_path_writer writer(choices, resolution, gear, form, prevmove, text);
    writer.textplot();
    text.finish();
}

outline_report textplot_fitted(const path_choices& choices, double resolution,
                               const outline_fit& fit, const gear_record& gear,
                               const tooth_form& form, move_kind& prevmove,
                               const text_piece_writer& out) {
    const flank_fit flank = fitted_flank(gear, form, fit);
    plot_text text(out);
    tool_path_writer writer(choices, resolution, gear, form, prevmove, text, &flank);
    writer.textplot();
    text.finish();
    const bool whole = choices.plottype == path_plot::whole_od || choices.plottype == path_plot::whole_rd;
    const std::size_t flanks = whole ? 2 * static_cast<std::size_t>(checked::to_int32(gear.tooth_count)) : 2;
    return {.pieces = flank.pieces() * flanks, .max_deviation = flank.max_deviation};
}

}  // namespace pinaxel

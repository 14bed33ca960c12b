#include "plotfile/tool_path.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>
#include <vector>

#include "geometry/whole_gear.h"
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

bool resolution_follows_teeth(double resolution, const gear_record& gear) {
    return resolution <= gear.outside_diameter / 2 - gear.root_diameter / 2;
}

tool_path_writer::tool_path_writer(const path_choices& choices, double resolution,
                                   const gear_record& gear, const tooth_form& form,
                                   move_kind& prevmove, plot_text& text, const flank_fit* fit)
    : tool_path_writer(choices, resolution, gear, std::make_shared<const flank_points>(form),
                       prevmove, text, fit) {}

tool_path_writer::tool_path_writer(const path_choices& choices, double resolution,
                                   const gear_record& gear,
                                   std::shared_ptr<const flank_points> flank, move_kind& prevmove,
                                   plot_text& text, const flank_fit* fit)
    : fit_(fit),
      gear_(gear),
      flank_(std::move(flank)),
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

void tool_path_writer::start_line_once() {
    if (last_x_steps_ != 0 || last_y_steps_ != 0) return;
    // The first point of the file: the start line, at the current radius on the
    // reference line.
    last_x_steps_ = on_grid(std::cos(refangle_), ptradius_);
    last_y_steps_ = on_grid(std::sin(refangle_), ptradius_);
    if (textformat_ == plot_format::xy) put_pair(last_x_steps_, last_y_steps_);
    else put_move("G01X", last_x_steps_, last_y_steps_);
    text_.end_line();
}

void tool_path_writer::emitpoint() {
    start_line_once();
    const std::int32_t x_steps = on_grid(std::cos(ptangle_), ptradius_);
    const std::int32_t y_steps = on_grid(std::sin(ptangle_), ptradius_);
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

bool tool_path_writer::arc_runs_to(std::int32_t x, std::int32_t y) const {
    const double sx = last_x_steps_, sy = last_y_steps_;
    const double ex = x, ey = y;
    // The written I and J put the centre exactly on the origin, so the radii are those of
    // the two written points.
    const double radius_difference = std::abs(std::hypot(ex, ey) - std::hypot(sx, sy)) / scale_;
    if (!(radius_difference <= arc_radius_tolerance)) return false;
    // A land spans less than half a turn, so the move runs along it exactly when the end
    // lies ahead of the start: positive cross product counter-clockwise (G03), negative
    // clockwise (G02). The products of grid steps below 2^31 keep their sign in double.
    return dirsign_ * (sx * ey - sy * ex) > 0;
}

bool tool_path_writer::land_arc(double end_angle) {
    ptangle_ = end_angle;
    start_line_once();
    const std::int32_t x_steps = on_grid(std::cos(ptangle_), ptradius_);
    const std::int32_t y_steps = on_grid(std::sin(ptangle_), ptradius_);
    // A land shorter than the resolution: a controller would run a move that ends where
    // it starts as a full circle, so there is none, as for a repeated straight point, and
    // the modal state stays with the last move written.
    if (x_steps == last_x_steps_ && y_steps == last_y_steps_) return true;
    if (!arc_runs_to(x_steps, y_steps)) return false;
    // A move on the circle about the gear centre; I and J lead from the start back to
    // the centre.
    put_move(dirsign_ < 0 ? "G02X" : "G03X", x_steps, y_steps);
    text_.put("I");
    put_number(-std::int64_t{last_x_steps_});
    text_.put("J");
    put_number(-std::int64_t{last_y_steps_});
    text_.end_line();
    prevmove_ = move_kind::circular;
    last_x_steps_ = x_steps;
    last_y_steps_ = y_steps;
    return true;
}

bool tool_path_writer::fitted_arc(double sx, double sy, double bulge) {
    const std::int32_t x_steps = on_grid(std::cos(ptangle_), ptradius_);
    const std::int32_t y_steps = on_grid(std::sin(ptangle_), ptradius_);
    if (x_steps == last_x_steps_ && y_steps == last_y_steps_) return true;
    // The centre lies off the chord's middle, to its left for a counter-clockwise arc.
    const double ex = ptradius_ * std::cos(ptangle_), ey = ptradius_ * std::sin(ptangle_);
    const double f = (1 - bulge * bulge) / (4 * bulge);
    const std::int32_t cx = on_grid((sx + ex) / 2 - f * (ey - sy), 1);
    const std::int32_t cy = on_grid((sy + ey) / 2 + f * (ex - sx), 1);
    // From the written centre to the written ends, in grid steps: on one circle, and the
    // end ahead of the start the way the arc turns (a fitted piece turns less than half
    // a turn).
    const double ax = double(last_x_steps_) - cx, ay = double(last_y_steps_) - cy;
    const double bx = double(x_steps) - cx, by = double(y_steps) - cy;
    const double radius_difference = std::abs(std::hypot(bx, by) - std::hypot(ax, ay)) / scale_;
    if (!(radius_difference <= arc_radius_tolerance)) return false;
    if (!(bulge * (ax * by - ay * bx) > 0)) return false;
    put_move(bulge < 0 ? "G02X" : "G03X", x_steps, y_steps);
    text_.put("I");
    put_number(std::int64_t{cx} - last_x_steps_);
    text_.put("J");
    put_number(std::int64_t{cy} - last_y_steps_);
    text_.end_line();
    prevmove_ = move_kind::circular;
    last_x_steps_ = x_steps;
    last_y_steps_ = y_steps;
    return true;
}

void tool_path_writer::flank_through_knots(double offset, double side, bool down) {
    const std::vector<polar_point>& knots = fit_->knots;
    const std::vector<double>& bulges = fit_->bulges;
    const std::size_t m = knots.size() - 1;
    const auto go_to = [&](std::size_t k) {
        ptradius_ = knots[k].radius;
        ptangle_ = offset + side * knots[k].angle;
    };
    // The first knot as a straight move: where the path already is, unless it starts there.
    std::size_t k = down ? m : 0;
    go_to(k);
    emitpoint();
    for (std::size_t n = 0; n < m; ++n) {
        const std::size_t next = down ? k - 1 : k + 1;
        // A bulge in the frame of the tooth form: on either flank the path's way round
        // turns it (mirrored on one side, walked backwards on the other).
        const double bulge = dirsign_ * bulges[down ? next : k];
        const double sx = ptradius_ * std::cos(ptangle_), sy = ptradius_ * std::sin(ptangle_);
        go_to(next);
        if (bulge == 0 || !fitted_arc(sx, sy, bulge)) emitpoint();
        k = next;
    }
}

void tool_path_writer::flankdown(double ha) {
    if (fit_) {
        flank_through_knots(refangle_, dirsign_, true);
        return;
    }
    const std::vector<flank_point>& points = flank_->points();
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
    for (const flank_point& p : flank_->points()) {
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
    const double corner = refangle_ + dirsign_ * at;
    if (arcmode_ && land_arc(corner)) return;
    // Up to, not onto, the tip corner: the flank writes that.
    std::int64_t points = 0;
    for (std::int64_t k = 1;; ++k) {
        const double f = phi(k, r);
        if (!(f <= at)) break;
        count_land_point(points);
        ptangle_ = refangle_ + dirsign_ * f;
        emitpoint();
    }
    if (arcmode_) {  // in place of the circular move: on to its end
        ptangle_ = corner;
        emitpoint();
    }
}

void tool_path_writer::tipin(double hb) {
    const double r = start_land(gear_.outside_diameter);
    const double centre_line = refangle_ + hb;  // the tooth centre line
    if (arcmode_ && land_arc(centre_line)) return;
    const std::int32_t m =
        checked::to_int32(checked::div(r * std::sin(gear_.tip_half_angle), increment_));
    std::int64_t points = 0;
    for (std::int64_t k = m - 1; k >= 1; --k) {
        count_land_point(points);
        ptangle_ = refangle_ + hb - dirsign_ * phi(k, r);
        emitpoint();
    }
    ptangle_ = centre_line;
    emitpoint();
}

void tool_path_writer::rootout(double ha) {
    const double r = start_land(gear_.root_diameter);
    const double centre_line = refangle_ + ha;  // the space centre line
    if (arcmode_ && land_arc(centre_line)) return;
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
    ptangle_ = centre_line;
    emitpoint();
}

void tool_path_writer::rootin(double ha, double hb, bool first) {
    const double r = start_land(gear_.root_diameter);
    const double ar = gear_.start_roll_angle;
    const double corner = first ? refangle_ + dirsign_ * ar : refangle_ + ha + dirsign_ * ar;
    if (arcmode_ && land_arc(corner)) return;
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
    if (arcmode_) {  // in place of the circular move: on to its end
        ptangle_ = corner;
        emitpoint();
    }
}

std::int32_t tool_path_writer::repeats() const {
    const bool whole = plottype_ == path_plot::whole_od || plottype_ == path_plot::whole_rd;
    if (!whole) return 1;
    const std::int32_t teeth = checked::to_int32(gear_.tooth_count);
    // Each tooth passes both flanks; its lands are bounded on their own.
    check_whole_gear_size(teeth, 2 * static_cast<std::int64_t>(flank_->points().size()));
    return teeth;
}

void tool_path_writer::tooth(std::int32_t t) {
    const double q = checked::div(pi, gear_.tooth_count);
    const double half = dirsign_ * q;
    const double pitch = dirsign_ * 2 * q;
    const bool has_tip_land = gear_.tip_half_angle != 0;
    const bool has_root_land = gear_.start_roll_angle != 0;
    refangle_ = startangle_ + (t - 1) * pitch;
    if (plottype_ == path_plot::space || plottype_ == path_plot::whole_od) {
        // From the centre of a tip land: the reference line is a tooth centre line.
        const double ha = half;
        const double hb = pitch;
        if (has_tip_land) tipout();
        flankdown(ha);
        if (has_root_land) rootout(ha);
        if (has_root_land) rootin(ha, hb, false);
        flankup(hb);
        if (has_tip_land) tipin(hb);
    } else {
        // From the centre of a root land: the reference line is a space centre line.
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

std::pair<std::int32_t, std::int32_t> tool_path_writer::tooth_end(std::int32_t t) const {
    // The last point of tooth(t), by the very expressions of its last piece.
    const double q = checked::div(pi, gear_.tooth_count);
    const double half = dirsign_ * q;
    const double pitch = dirsign_ * 2 * q;
    double refangle = startangle_ + (t - 1) * pitch;
    double radius = 0, angle = 0;
    if (plottype_ == path_plot::space || plottype_ == path_plot::whole_od) {
        radius = gear_.outside_diameter / 2;
        // tipin's tooth centre line, or without a tip land flankup's tip corner
        angle = gear_.tip_half_angle != 0 ? refangle + pitch
                                          : refangle + pitch - dirsign_ * gear_.tip_half_angle;
    } else {
        refangle = refangle + half;
        radius = gear_.root_diameter / 2;
        // rootout's space centre line, or without a root land flankdown's root corner
        angle = gear_.start_roll_angle != 0
                    ? refangle + half
                    : refangle + dirsign_ * (std::abs(half) - gear_.start_roll_angle);
    }
    return {on_grid(std::cos(angle), radius), on_grid(std::sin(angle), radius)};
}

void tool_path_writer::continue_from(std::int32_t x_steps, std::int32_t y_steps,
                                     const std::string& collected) {
    last_x_steps_ = x_steps;
    last_y_steps_ = y_steps;
    prevmove_ = unknown_move;
    collected_ = &collected;
}

void tool_path_writer::textplot() {
    last_x_steps_ = 0;
    last_y_steps_ = 0;
    checked::div(pi, gear_.tooth_count);  // no teeth: 11, before the count is taken
    const std::int32_t teeth = repeats();
    for (std::int32_t t = 1; t <= teeth; ++t) tooth(t);
}

namespace {

// One tooth's text, formatted on its own (see tool_path_writer::continue_from).
struct tooth_text {
    std::string text;
    std::size_t g01_mark = tool_path_writer::no_mark;
    move_kind exit = unknown_move;  // the last move's kind, when the tooth wrote one
    std::exception_ptr failure;
};

// Teeth formatted at a time: about a megabyte each for the largest gears.
constexpr std::int32_t teeth_per_batch = 32;
constexpr unsigned most_workers = 8;

// Formats tooth `t` as it would follow tooth t - 1.
void format_tooth(const tool_path_writer& sequential, std::int32_t t, const path_choices& choices,
                  double resolution, const gear_record& gear,
                  const std::shared_ptr<const flank_points>& flank, const flank_fit* fit,
                  tooth_text& slot) {
    try {
        move_kind moves = unknown_move;
        plot_text text([&](std::string_view piece) { slot.text.append(piece); });
        tool_path_writer writer(choices, resolution, gear, flank, moves, text, fit);
        const auto [x, y] =
            t == 1 ? std::pair<std::int32_t, std::int32_t>{0, 0} : sequential.tooth_end(t - 1);
        writer.continue_from(x, y, slot.text);
        writer.tooth(t);
        text.finish();
        slot.g01_mark = writer.g01_mark();
        slot.exit = moves;
    } catch (...) {
        slot.failure = std::current_exception();
    }
}

// The path; the teeth of a whole gear formatted in parallel, each into its own text, and
// handed on in order, so the bytes are those of one writer going round. What a tooth
// takes from the one before is only the last point written, which is its last point's
// (tooth_end), and the kind of the last move, which decides whether the first straight
// move of the modal format names G01: that is settled as the teeth are handed on.
void write_path(const path_choices& choices, double resolution, const gear_record& gear,
                const tooth_form& form, const flank_fit* fit, move_kind& prevmove,
                const text_piece_writer& out) {
    const auto flank = std::make_shared<const flank_points>(form);
    plot_text text(out);
    tool_path_writer writer(choices, resolution, gear, flank, prevmove, text, fit);
    const unsigned workers = std::min(most_workers, std::thread::hardware_concurrency());
    const bool whole =
        choices.plottype == path_plot::whole_od || choices.plottype == path_plot::whole_rd;
    if (!whole || workers < 2 || !(std::abs(gear.tooth_count) >= 2)) {
        writer.textplot();
        text.finish();
        return;
    }
    checked::div(pi, gear.tooth_count);
    const std::int32_t teeth = writer.repeats();
    move_kind last_move = prevmove;
    std::vector<tooth_text> batch;
    for (std::int32_t first = 1; first <= teeth; first += teeth_per_batch) {
        const std::int32_t count = std::min(teeth_per_batch, teeth - first + 1);
        batch.assign(std::size_t(count), {});
        std::atomic<std::int32_t> next{0};
        const auto work = [&] {
            for (std::int32_t k; (k = next++) < count;)
                format_tooth(writer, first + k, choices, resolution, gear, flank, fit,
                             batch[std::size_t(k)]);
        };
        {
            std::vector<std::jthread> helpers;
            for (unsigned w = 1; w < workers && w < unsigned(count); ++w)
                helpers.emplace_back(work);
            work();
        }
        for (const tooth_text& slot : batch) {
            if (slot.failure) std::rethrow_exception(slot.failure);
            const std::string_view tooth = slot.text;
            if (slot.g01_mark != tool_path_writer::no_mark && last_move == move_kind::straight) {
                out(tooth.substr(0, slot.g01_mark));
                out(tooth.substr(slot.g01_mark + 3));  // "X..Y..": G01 is in force
            } else if (!tooth.empty()) {
                out(tooth);
            }
            if (slot.exit != unknown_move) last_move = slot.exit;
        }
    }
    prevmove = last_move;
}

}  // namespace

void textplot(const path_choices& choices, double resolution, const gear_record& gear,
              const tooth_form& form, move_kind& prevmove, const text_piece_writer& out) {
    write_path(choices, resolution, gear, form, nullptr, prevmove, out);
}

outline_report textplot_fitted(const path_choices& choices, double resolution,
                               const outline_fit& fit, const gear_record& gear,
                               const tooth_form& form, move_kind& prevmove,
                               const text_piece_writer& out) {
    const flank_fit flank = fitted_flank(gear, form, fit);
    write_path(choices, resolution, gear, form, &flank, prevmove, out);
    const bool whole =
        choices.plottype == path_plot::whole_od || choices.plottype == path_plot::whole_rd;
    const std::size_t flanks =
        whole ? 2 * static_cast<std::size_t>(checked::to_int32(gear.tooth_count)) : 2;
    return {.pieces = flank.pieces() * flanks, .max_deviation = flank.max_deviation};
}

}  // namespace pinaxel

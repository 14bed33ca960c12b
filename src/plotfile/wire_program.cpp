#include "plotfile/wire_program.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "contour/offset_chain.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "plotfile/cam_outline.h"
#include "plotfile/cnc_program.h"
#include "plotfile/gear_chain.h"
#include "plotfile/plot_text.h"
#include "plotfile/program_moves.h"
#include "plotfile/tool_path_text.h"

namespace pinaxel {

namespace {

// One pass's contour round the whole gear, one pitch turned N times. A place on it is an
// arc length u, counter-clockwise from the start land middle.
class loop_path {
public:
    loop_path(const std::vector<piece>& pitch, double angle, std::int32_t teeth)
        : pitch_(pitch), angle_(angle), teeth_(teeth) {
        for (const piece& p : pitch_) {
            starts_.push_back(pitch_length_);
            pitch_length_ += length_of(p);
        }
    }
    double length() const { return pitch_length_ * teeth_; }
    std::size_t pieces() const { return pitch_.size() * std::size_t(teeth_); }

    // u moved onto the nearer end of its piece when that is within `within`.
    double piece_end_near(double u, double within) const {
        const spot s = locate(u);
        const double len = length_of(at(s.pitch, s.k));
        const double back = s.t * len, ahead = (1 - s.t) * len;
        if (back <= ahead && back <= within) return u - back;
        if (ahead <= within) return u + ahead;
        return u;
    }

    point point_at_length(double u) const {
        const spot s = locate(u);
        return point_at(at(s.pitch, s.k), s.t);
    }
    point direction_at_length(double u) const {
        const spot s = locate(u);
        return direction_at(at(s.pitch, s.k), s.t);
    }

    // The pieces from u over `length`, the way `dir` goes (+1 counter-clockwise, -1
    // clockwise), each to `each`.
    template <class Each>
    void walk(double u, double length, int dir, Each&& each) const {
        spot s = locate(u);
        double left = length;
        const std::size_t limit = 2 * pieces() + 4;
        for (std::size_t n = 0; left > 0 && n < limit; ++n) {
            const piece p = at(s.pitch, s.k);
            const double len = length_of(p);
            const double room = (dir > 0 ? 1 - s.t : s.t) * len;
            if (room >= left) {
                const double t = s.t + dir * left / len;
                if (t != s.t) each(dir > 0 ? part_of(p, s.t, t) : reversed(part_of(p, t, s.t)));
                return;
            }
            if (room > 0) each(dir > 0 ? part_of(p, s.t, 1) : reversed(part_of(p, 0, s.t)));
            left -= room;
            step(s, dir);
        }
    }

private:
    struct spot {
        std::int32_t pitch = 0;
        std::size_t k = 0;
        double t = 0;
    };
    piece at(std::int32_t p, std::size_t k) const { return turned_by(pitch_[k], p * angle_); }
    spot locate(double u) const {
        const double whole = length();
        u = std::fmod(u, whole);
        if (u < 0) u += whole;
        spot s;
        s.pitch = std::clamp(std::int32_t(u / pitch_length_), 0, teeth_ - 1);
        const double w = u - s.pitch * pitch_length_;
        const auto k = std::upper_bound(starts_.begin(), starts_.end(), w) - starts_.begin();
        s.k = std::size_t(std::max<std::ptrdiff_t>(k - 1, 0));
        const double len = length_of(pitch_[s.k]);
        s.t = len > 0 ? std::clamp((w - starts_[s.k]) / len, 0.0, 1.0) : 0;
        return s;
    }
    void step(spot& s, int dir) const {
        if (dir > 0) {
            s.t = 0;
            if (++s.k == pitch_.size()) {
                s.k = 0;
                s.pitch = (s.pitch + 1) % teeth_;
            }
        } else {
            s.t = 1;
            if (s.k == 0) {
                s.k = pitch_.size();
                s.pitch = (s.pitch + teeth_ - 1) % teeth_;
            }
            --s.k;
        }
    }

    std::vector<piece> pitch_;
    std::vector<double> starts_;
    double pitch_length_ = 0;
    double angle_;
    std::int32_t teeth_;
};

// The distance of what is written from the outline of the rows: a point is turned back
// into the middle pitch of a window of three, which is the outline there.
class deviation_meter {
public:
    deviation_meter(const gear_record& gear, const tooth_form& form, double start, bool from_tip,
                    double pitch, double per_inch)
        : rows_(gear_chain(gear, fitted_flank(gear, form, std::nullopt), start - pitch, from_tip,
                           3)),
          index_(rows_),
          start_(start),
          pitch_(pitch),
          per_inch_(per_inch) {}

    void measure(double offset, double* worst) {
        offset_ = offset;
        worst_ = worst;
    }
    void move(const read_move& m) {
        if (!worst_ || m.motion == 0) return;
        const point a = (1 / per_inch_) * m.start, b = (1 / per_inch_) * m.end;
        if (m.motion == 1) {
            const int n = std::clamp(int(distance(a, b) / .002), 2, 64);
            for (int k = 0; k <= n; ++k) sample(a + (double(k) / n) * (b - a));
            return;
        }
        const point c = (1 / per_inch_) * m.centre;
        const double r0 = distance(a, c), r1 = distance(b, c);
        const double a0 = std::atan2(a.y - c.y, a.x - c.x);
        double sweep = std::atan2(b.y - c.y, b.x - c.x) - a0;
        if (m.motion == 3 && sweep <= 0) sweep += 2 * pi;
        if (m.motion == 2 && sweep >= 0) sweep -= 2 * pi;
        const int n = std::clamp(int(std::abs(sweep) * r0 / .002), 2, 64);
        for (int k = 0; k <= n; ++k) {
            const double f = double(k) / n;
            const double r = r0 + f * (r1 - r0), an = a0 + f * sweep;
            sample({c.x + r * std::cos(an), c.y + r * std::sin(an)});
        }
    }

private:
    void sample(point p) {
        const double turns = std::floor((std::atan2(p.y, p.x) - start_) / pitch_);
        const double back = -turns * pitch_;
        const point q{std::cos(back) * p.x - std::sin(back) * p.y,
                      std::sin(back) * p.x + std::cos(back) * p.y};
        // Nearer than the offset and a thousandth beyond it: a deviation beyond that is
        // reported as the thousandth.
        const double reach = offset_ + .001;
        *worst_ = std::max(*worst_, std::abs(distance_within(index_, rows_, q, reach) - offset_));
    }
    std::vector<piece> rows_;
    piece_index index_;
    double start_, pitch_, per_inch_;
    double offset_ = 0;
    double* worst_ = nullptr;
};

polar_point polar_of(point p) { return {norm(p), std::atan2(p.y, p.x)}; }

// Straight moves shorter than `shortest` joined to their straight neighbours, where every
// point left out lies within `within` of the joined move. The rounding of a move's ends
// turns a move that short by up to resolution / length; at a turn concave seen from the
// tool a controller's compensation cuts the move back by the offset times half that turn,
// and refuses the program when that is more than the move ("straight feed in concave
// corner"). The rows put such a move beside a corner and where the involute meets the
// fillet, where the outline is all but straight.
class short_move_joiner {
public:
    template <class Each>
    short_move_joiner(double shortest, double within, Each&& each)
        : shortest_(shortest), within_(within), each_(std::forward<Each>(each)) {}
    void add(const piece& p) {
        if (held_ && !p.is_arc() && (length_of(*held_) < shortest_ || length_of(p) < shortest_)) {
            const piece joined = make_line(held_->start, p.end);
            left_out_.push_back(p.start);
            if (std::all_of(left_out_.begin(), left_out_.end(),
                            [&](point q) { return nearest_on(joined, q).distance <= within_; })) {
                held_ = joined;
                return;
            }
            left_out_.clear();
        }
        finish();
        if (p.is_arc()) each_(p);
        else held_ = p;
    }
    void finish() {
        if (held_) each_(*held_);
        held_.reset();
        left_out_.clear();
    }

private:
    double shortest_, within_;
    std::function<void(const piece&)> each_;
    std::optional<piece> held_;
    std::vector<point> left_out_;
};

// The moves as G-code through the tool-path text, read back as they are handed on: each
// move read to `each`, and the last one kept, as a controller reads it.
class program_writer {
public:
    program_writer(const program_head& head, const text_piece_writer& out,
                   std::function<void(const read_move&)> each)
        : reader_([this, each = std::move(each)](const read_move& m) {
              if (m.motion != 0) {
                  last_ = m;
                  ++read_;
              }
              if (each) each(m);
          }),
          text_([this, out](std::string_view piece) {
              reader_.feed(piece);
              out(piece);
          }),
          gcode_(head.format, head.resolution, head.unit, moves_, text_),
          per_inch_(units_per_inch(head.unit)) {}

    void line(std::string_view words) {
        flush();
        text_.line(words);
    }
    void rapid(point p) { gcode_.rapid_line(polar_of(p)); }
    void move(const piece& p) {
        path_move m;
        const polar_point e = polar_of(p.end);
        m.radius = e.radius;
        m.angle = e.angle;
        if (p.is_arc()) {
            m.shape = move_shape::arc;
            m.bulge = bulge_of(p);
        }
        buffer_.moves.push_back(m);
        if (buffer_.moves.size() >= 4096) flush();
    }
    // Everything so far handed on, so that what follows is read as such.
    void flush() {
        gcode_.moves(buffer_);
        buffer_.clear();
        text_.finish();
    }
    // Where a point is written, inches.
    point written(point p) const {
        const auto [x, y] = gcode_.written_at(polar_of(p));
        return {x / per_inch_, y / per_inch_};
    }
    // The last move handed on, in inches, and how many have been.
    read_move last() const {
        read_move m = last_;
        m.start = (1 / per_inch_) * m.start;
        m.end = (1 / per_inch_) * m.end;
        m.centre = (1 / per_inch_) * m.centre;
        return m;
    }
    std::size_t moves_read() const { return read_; }

private:
    program_moves reader_;
    plot_text text_;
    move_kind moves_ = move_kind::none;
    tool_path_text gcode_;
    tooth_path buffer_;
    double per_inch_;
    read_move last_;
    std::size_t read_ = 0;
};

// The unit direction of travel of a move read back, at its start or its end.
point read_direction(const read_move& m, bool at_end) {
    if (m.motion == 1) {
        const point d = m.end - m.start;
        return (1 / norm(d)) * d;
    }
    const point r = (at_end ? m.end : m.start) - m.centre;
    return (m.motion == 3 ? 1.0 : -1.0) / norm(r) * left_of(r);
}

// A lead between the contour at `at` and the start point `start`: the arc, of radius
// about `rho`, that leaves the contour tangentially towards the tool's side `n` (the way
// the tool goes there is `along`), and the straight move from the start point, tangent to
// the arc. The arc's far end is put on the file's grid first and the arc drawn through it
// about a centre on the normal at `at`: written, its centre (found from its rounded ends
// and its bulge) then stays on that normal, so the arc is tangent to the contour at `at`
// as written. A controller's compensation joins the two by their offsets; where the tool
// runs inside a lead arc a few offsets wide, a tangent turned by the rounding of a short
// move's end (a milliradian or two) moves the arc's offset start back further than the
// sweep tolerance it allows, and it refuses the program.
piece lead_arc(const program_writer& w, point at, point along, point n, double rho, point start,
               bool in) {
    const point c = at + rho * n;
    const point v = start - c;
    const point u = (1 / norm(v)) * v;
    point ahead = along - dot(along, u) * u;
    ahead = (1 / norm(ahead)) * ahead;
    const double beta = std::acos(std::min(rho / norm(v), 1.0));
    const point meet =
        w.written(c + rho * (std::cos(beta) * u + (in ? -1 : 1) * std::sin(beta) * ahead));
    // The circle tangent to `along` at `at` through `meet`.
    const point chord = meet - at;
    const double radius = dot(chord, chord) / (2 * dot(chord, n));
    const point centre = at + radius * n;
    const point from = (in ? meet : at) - centre;
    const point to = (in ? at : meet) - centre;
    const double turn = cross(along, n) > 0 ? 1 : -1;
    double sweep = std::atan2(cross(from, to), dot(from, to));
    if (sweep * turn < 0) sweep += turn * 2 * pi;
    piece arc = make_arc(centre, radius, std::atan2(from.y, from.x), sweep);
    arc.start = in ? meet : at;
    arc.end = in ? at : meet;
    return arc;
}

std::string number(double v) { return format_general(v); }

// Whether the lead at u of a contour of one pass (the tool going `dir`, on `side`) keeps
// the offset d from the whole outline: the tool's own path, the straight move from the
// start point L from the outline and the arc of a third of L less d onto the contour,
// sampled. On a fine pitch a lead of ten offsets beside a root land of a gear (or a tip
// land of an opening), or beside a flank where a tab ends, reaches the next tooth.
bool lead_clears(const loop_path& contour, double u, int dir, bool in, double side, double lead,
                 double d, bool computed, const piece_index& index,
                 const std::vector<piece>& outline) {
    const point along = dir * contour.direction_at_length(u);
    const point ahead = in ? -1.0 * along : along;  // from the contour towards the lead's end
    const point n = side * dir * left_of(along);
    // The tool's path: the computed one, or the outline's offset by the controller.
    const point at = contour.point_at_length(u) + (computed ? 0.0 : d) * n;
    const double r = lead / 3, rho = r - d;
    const point c = at + rho * n, s = at + (lead - d) * n;
    const double beta = std::acos(rho / (lead - r));
    constexpr int steps = 24;
    const double sweep = pi - beta;
    for (int k = 0; k <= steps; ++k) {
        const double f = double(k) / steps;
        // Round the arc from the contour point, and along the straight move to the start.
        const double a = f * sweep;
        const point on_arc = c + rho * (-std::cos(a) * n + std::sin(a) * ahead);
        const point on_line =
            (1 - f) * (c + rho * (std::cos(beta) * n + std::sin(beta) * ahead)) + f * s;
        for (const point q : {on_arc, on_line})
            if (distance_within(index, outline, q, d) < d * (1 - 1e-6) - 1e-9) return false;
    }
    return true;
}


}  // namespace

planned plan_wire_program(const wire_request& request, const path_choices& choices,
                          double resolution_inches, const std::optional<outline_fit>& fit,
                          const gear_record& gear, const tooth_form& form) {
    planned out;
    wire_plan plan;
    plan.request = request;
    plan.teeth = checked::to_int32(gear.tooth_count);
    plan.pitch = 2 * checked::div(pi, gear.tooth_count);
    plan.start = startangle_of(choices.axis);
    plan.way_round = choices.direction == path_direction::ccw ? 1 : -1;
    const double largest = *std::max_element(request.offsets.begin(), request.offsets.end());
    if (!(request.lead_in > 3 * largest)) {
        out.message = short_lead_in_message;
        return out;
    }
    plan.lead_radius = request.lead_in / 3;
    const flank_fit flank = fitted_flank(gear, form, fit);
    // Material below half a grid step, or within the fit's own tolerance, is no place for
    // a computed path. The controller judges the programmed outline itself: a piece it
    // cannot follow is refused however little is left on it, and so is a sharp corner
    // whose trim passes over a whole piece. A sharp corner keeps a radius of the offset
    // either way, which no offset reaches: a place of its own, apart from the others.
    const bool controller = request.compensate == compensation::controller;
    const double negligible = std::max(resolution_inches / 2, fit ? fit->tolerance : 0.0);
    const place_rules rules{.negligible = controller ? 0.0 : negligible,
                            .corner_negligible = negligible,
                            .corner_shadows = !controller};
    const bool from_tip = request.start == start_land::tip;
    const double side = request.keep == keep_side::gear ? -1 : 1;
    plan.outline = gear_chain(gear, flank, plan.start, from_tip, 1);
    double clear = 0, leaves = 0;  // the largest offset leaving none, the smallest leaving one
    for (double d : request.offsets) {
        pitch_offset o = offset_pitch(gear, flank, plan.start, from_tip, side * d, rules);
        if (o.path.empty()) {
            out.message = "Nothing of the path stays at offset " + number(d);
            return out;
        }
        pass_report r;
        r.offset = d;
        for (std::int32_t p = 0; p < plan.teeth; ++p)
            for (left_place place : o.places) {
                place.angle += p * plan.pitch;
                r.left.push_back(place);
            }
        // No offset reaches into a sharp corner: the clear offset is that of the others.
        if (std::any_of(o.places.begin(), o.places.end(),
                        [](const left_place& l) { return !l.corner; }))
            leaves = leaves == 0 ? d : std::min(leaves, d);
        else clear = std::max(clear, d);
        plan.report.passes.push_back(std::move(r));
        plan.passes.push_back(std::move(o));
    }
    // Searched on the outline fitted with arcs where the rows themselves are written: the
    // bisection offsets it some twenty times, the rows' thousands of pieces a pitch each
    // time, and arcs within a hundred-thousandth find the same limit.
    const flank_fit searched =
        fit ? flank
            : fitted_flank(gear, form,
                           outline_fit{.tolerance = std::max(rules.negligible, 1e-5),
                                       .kind = fit_kind::arcs});
    double reaching =
        largest_clear_offset(gear, searched, plan.start, from_tip, side, clear, leaves, rules);
    // The rows must clear at the offset named, or it is searched below on the rows.
    if (!fit && !offset_pitch(gear, flank, plan.start, from_tip, side * reaching, rules, true)
                     .places.empty())
        reaching =
            largest_clear_offset(gear, flank, plan.start, from_tip, side, clear, reaching, rules);
    plan.report.largest_clear_offset = reaching;
    // The tab must leave some of the shortest contour to cut.
    const bool computed = request.compensate == compensation::computed;
    for (const pitch_offset& o : plan.passes) {
        const loop_path loop(computed ? o.path : plan.outline, plan.pitch, plan.teeth);
        if (!(request.tab < loop.length())) {
            out.message = long_tab_message;
            return out;
        }
    }
    // Every lead clear of the part: the default lead-in shortened until it is, a typed one
    // refused.
    std::vector<piece> whole_outline;
    for (std::int32_t p = 0; p < plan.teeth; ++p)
        for (const piece& k : plan.outline) whole_outline.push_back(turned_by(k, p * plan.pitch));
    const piece_index outline_index(whole_outline);
    const auto leads_clear = [&](double lead) {
        for (std::size_t i = 0; i < plan.passes.size(); ++i) {
            const loop_path loop(computed ? plan.passes[i].path : plan.outline, plan.pitch,
                                 plan.teeth);
            const double whole = loop.length(), d = request.offsets[i];
            const int base = plan.way_round;
            const double span_end = base > 0 ? whole - request.tab : request.tab;
            const double length = whole - request.tab + (request.tab == 0 ? request.overlap : 0);
            const bool backwards = request.alternate && i % 2 == 1;
            const double u0 = backwards ? span_end : 0;
            const int dir = backwards ? -base : base;
            const auto clear_at = [&](double u, int way, bool in) {
                return lead_clears(loop, u, way, in, side, lead, d, computed, outline_index,
                                   whole_outline);
            };
            if (!clear_at(u0, dir, true) || !clear_at(u0 + dir * length, dir, false)) return false;
            if (i == 0 && request.tab > 0 &&
                (!clear_at(span_end, base, true) ||
                 !clear_at(span_end + base * (request.tab + request.overlap), base, false)))
                return false;
        }
        return true;
    };
    constexpr double shorter = .8;
    for (int k = 0; !leads_clear(plan.request.lead_in); ++k) {
        const double next = plan.request.lead_in * shorter;
        if (request.lead_in_typed || !(next > 3.3 * largest) || k > 16) {
            out.message = lead_in_part_message;
            return out;
        }
        plan.request.lead_in = next;
        plan.lead_radius = next / 3;
    }
    out.plan = std::move(plan);
    return out;
}

wire_report write_wire_program(const wire_plan& plan, const program_head& head,
                               const tooth_form& form, const text_piece_writer& out) {
    const wire_request& q = plan.request;
    const gear_record& gear = *head.gear;
    const bool computed = q.compensate == compensation::computed;
    const bool from_tip = q.start == start_land::tip;
    const double side = q.keep == keep_side::gear ? -1 : 1;  // the tool's side, left of ccw
    wire_report report = plan.report;
    deviation_meter meter(gear, form, plan.start, from_tip, plan.pitch, units_per_inch(head.unit));
    program_writer w(head, out, [&meter](const read_move& m) { meter.move(m); });

    std::string passes("(KEEP ");
    passes.append(q.keep == keep_side::gear ? "GEAR" : "OPENING");
    passes.append(computed ? ", COMPUTED OFFSET, " : ", CONTROLLER COMPENSATION, ");
    passes.append(std::to_string(q.offsets.size()));
    passes.append(q.offsets.size() == 1 ? " PASS:" : " PASSES:");
    for (double d : q.typed_offsets) passes.append(" ").append(number(d));
    w.line(program_comment(gear, head.gear_index, head.unit));
    w.line(passes + ")");
    w.line(head.unit == length_unit::millimetre ? "G21 G90 G17 G40 G49 G94"
                                                : "G20 G90 G17 G40 G49 G94");
    w.line("F" + number(head.feed));

    const int base = plan.way_round;
    bool started = false;
    point last_end;
    const double r = plan.lead_radius;
    const double lead = q.lead_in;
    // One pass: lead-in at u0, the contour over `length` the way `dir` goes, lead-out.
    const double resolution = head.resolution / units_per_inch(head.unit);
    const double largest = *std::max_element(q.offsets.begin(), q.offsets.end());
    // The controller offsets what is written, so with its compensation the leads are
    // tangent to the contour's first and last moves as written, and a move is kept from
    // being so short that its ends' rounding turns it far (see short_move_joiner): the
    // start and end of a contour are moved onto the end of their piece when that is as
    // near as a short move. A computed path runs as written: its leads are tangent to the
    // true path at the written point, which a short roll round a row's corner, turned by
    // its rounding, would otherwise lead astray.
    const double shortest = computed ? 0.0 : std::sqrt(largest * resolution);
    const double joined_within = resolution / 20;
    const auto pass = [&](std::size_t i, const std::string& title, double from, double over,
                          int dir, double* worst) {
        const double d = q.offsets[i];
        const double on = computed ? d : 0;  // the programmed path's distance from the outline
        const loop_path loop(computed ? plan.passes[i].path : plan.outline, plan.pitch, plan.teeth);
        const double u0 = loop.piece_end_near(from, shortest);
        const double length = dir * (loop.piece_end_near(from + dir * over, shortest) - u0);
        const double rho = r - on;
        // The tool's side of a move going `along`.
        const auto tool_side = [&](point along) { return side * dir * left_of(along); };
        // The contour's pieces as they are written.
        const auto contour = [&](program_writer& to, bool first_only) {
            short_move_joiner joiner(shortest, joined_within, [&](const piece& p) {
                if (first_only && to.moves_read() > 0) return;
                to.move(p);
                if (first_only) to.flush();
            });
            loop.walk(u0, length, dir, [&](const piece& p) {
                if (!first_only || to.moves_read() == 0) joiner.add(p);
            });
            joiner.finish();
            to.flush();
        };
        // The contour's first move as it will be written, from a writer of its own.
        program_writer first(
            head, [](std::string_view) {}, nullptr);
        first.rapid(loop.point_at_length(u0));
        contour(first, true);
        const read_move opening = first.last();
        const point along =
            computed ? dir * loop.direction_at_length(u0) : read_direction(opening, false);
        // The start point on the normal through the contour's own start, the lead-in from
        // it onto the contour as written.
        const point s0 =
            loop.point_at_length(u0) + (lead - on) * tool_side(dir * loop.direction_at_length(u0));
        const piece in = lead_arc(w, opening.start, along, tool_side(along), rho, s0, true);
        if (!started) w.rapid(s0);
        else if (distance(s0, last_end) > 0) w.move(make_line(last_end, s0));
        started = true;
        w.line("(" + title + " OFFSET " + number(q.typed_offsets[i]) + ")");
        if (!computed) {
            std::string on_word(cross(along, tool_side(along)) > 0 ? "G41D" : "G42D");
            on_word.append(std::to_string(i + 1));
            w.line(on_word);
        }
        w.move(make_line(s0, in.start));
        w.move(in);
        w.flush();
        meter.measure(on, worst);
        contour(w, false);
        meter.measure(0, nullptr);
        const double u1 = u0 + dir * length;
        const read_move closing = w.last();
        const point leaving =
            computed ? dir * loop.direction_at_length(u1) : read_direction(closing, true);
        last_end =
            loop.point_at_length(u1) + (lead - on) * tool_side(dir * loop.direction_at_length(u1));
        const piece away =
            lead_arc(w, closing.end, leaving, tool_side(leaving), rho, last_end, false);
        w.move(away);
        if (!computed) w.line("G40");
        w.move(make_line(away.end, last_end));
    };

    for (std::size_t i = 0; i < q.offsets.size(); ++i) {
        const loop_path loop(computed ? plan.passes[i].path : plan.outline, plan.pitch, plan.teeth);
        const double whole = loop.length();
        const double span_end = base > 0 ? whole - q.tab : q.tab;
        const double length = whole - q.tab + (q.tab == 0 ? q.overlap : 0);
        const bool backwards = q.alternate && i % 2 == 1;
        double& worst = report.passes[i].max_deviation;
        report.passes[i].pieces = loop.pieces();
        report.passes[i].length = whole;
        const std::string title = "PASS " + std::to_string(i + 1);
        if (backwards) pass(i, title, span_end, length, -base, &worst);
        else pass(i, title, 0, length, base, &worst);
    }
    if (q.tab > 0) {
        const loop_path loop(computed ? plan.passes[0].path : plan.outline, plan.pitch, plan.teeth);
        const double span_end = base > 0 ? loop.length() - q.tab : q.tab;
        w.line("(CUT THROUGH THE TAB)");
        w.line("M00");
        pass(0, "TAB", span_end, q.tab + q.overlap, base, &report.passes[0].max_deviation);
    }
    w.line("M2");
    w.flush();
    return report;
}

std::string left_places_message(const wire_report& report) {
    std::string offsets, corner_offsets;
    std::size_t places = 0, corners = 0;
    for (const pass_report& p : report.passes) {
        const auto sharp = std::size_t(std::count_if(p.left.begin(), p.left.end(),
                                                     [](const left_place& l) { return l.corner; }));
        if (sharp < p.left.size()) {
            offsets += (offsets.empty() ? "" : ", ") + number(p.offset);
            places = std::max(places, p.left.size() - sharp);
        }
        if (sharp > 0) {
            corner_offsets += (corner_offsets.empty() ? "" : ", ") + number(p.offset);
            corners = std::max(corners, sharp);
        }
    }
    const std::string sharp = std::to_string(corners) + " sharp corners";
    if (offsets.empty()) {
        if (corner_offsets.empty()) return {};
        return "The " + sharp + " at offset " + corner_offsets +
               " keep a radius of the offset: no offset reaches into a sharp corner";
    }
    return "The tool cannot reach " + std::to_string(places) + " places at offset " + offsets +
           "; the largest offset that reaches everything is " +
           number(report.largest_clear_offset) +
           (corners > 0 ? ", but for " + sharp + ", which keep a radius of the offset" : "");
}

}  // namespace pinaxel

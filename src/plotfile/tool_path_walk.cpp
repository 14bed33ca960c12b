#include "plotfile/tool_path_walk.h"

#include "geometry/whole_gear.h"

namespace pinaxel {

// The moves of one tooth, piece by piece; hA and hB are angle offsets from the reference
// line.
class tool_path_walk::builder {
public:
    builder(const tool_path_walk& walk, double refangle, tooth_path& out)
        : w_(walk), gear_(walk.gear_), refangle_(refangle), out_(out) {}

    void set_reference(double refangle) { refangle_ = refangle; }

    void flankdown(double ha) {
        if (w_.fit_) {
            through_knots(refangle_, w_.dirsign_, true);
            return;
        }
        const std::vector<flank_point>& points = w_.flank_->points();
        for (auto p = points.rbegin(); p != points.rend(); ++p)
            line(p->radius, refangle_ + w_.dirsign_ * p->angle());
        // the root corner
        line(gear_.root_diameter / 2,
             refangle_ + w_.dirsign_ * (std::abs(ha) - gear_.start_roll_angle));
    }

    void flankup(double hb) {
        if (w_.fit_) {
            through_knots(refangle_ + hb, -w_.dirsign_, false);
            return;
        }
        for (const flank_point& p : w_.flank_->points())
            line(p.radius, refangle_ + hb - w_.dirsign_ * p.angle());
        // the tip corner
        line(gear_.outside_diameter / 2, refangle_ + hb - w_.dirsign_ * gear_.tip_half_angle);
    }

    // The tip land from its middle on the reference line out to the tip corner. As steps,
    // up to, not onto, the corner: the flank writes that.
    void tipout() {
        const double at = gear_.tip_half_angle;
        land_steps steps = rising(gear_.outside_diameter / 2, refangle_, w_.dirsign_, at);
        steps.first = 1;
        land(steps, refangle_ + w_.dirsign_ * at, at, false);
    }

    // The tip land from its corner in to the tooth centre line at hB.
    void tipin(double hb) {
        const double centre_line = refangle_ + hb;
        land_steps steps = falling(gear_.outside_diameter / 2, centre_line, -w_.dirsign_,
                                   -std::numeric_limits<double>::infinity());
        count_from(steps, gear_.tip_half_angle, -1);
        steps.last = 1;
        land(steps, centre_line, gear_.tip_half_angle, true);
    }

    // The root land from its corner out to the space centre line at hA.
    void rootout(double ha) {
        const double limit = std::abs(ha);
        land_steps steps = rising(gear_.root_diameter / 2, refangle_, w_.dirsign_, limit);
        count_from(steps, limit - gear_.start_roll_angle, 1);
        land(steps, refangle_ + ha, gear_.start_roll_angle, true);
    }

    // The root land from the space centre line in to the corner of the flank that follows
    // (the reference line's own, for the first piece of a tooth path). As steps, down to,
    // not onto, the corner: the flank writes that.
    void rootin(double ha, double hb, bool first) {
        const double ar = gear_.start_roll_angle;
        const double corner =
            first ? refangle_ + w_.dirsign_ * ar : refangle_ + ha + w_.dirsign_ * ar;
        const double limit = std::abs(ha);
        land_steps steps =
            falling(gear_.root_diameter / 2, refangle_ + hb, -w_.dirsign_, limit - ar);
        count_from(steps, limit, -1);
        land(steps, corner, ar, false);
    }

private:
    void line(double radius, double angle) { out_.moves.push_back({radius, angle}); }

    static land_steps rising(double radius, double base, double side, double bound) {
        return {.radius = radius, .base = base, .side = side, .step = 1, .bound = bound};
    }
    static land_steps falling(double radius, double base, double side, double bound) {
        return {.radius = radius,
                .base = base,
                .side = side,
                .step = -1,
                .bound = bound,
                .last = std::numeric_limits<std::int64_t>::min()};
    }
    // Steps from one past (or before) the increments the land spans to `angle`.
    static void count_from(land_steps& steps, double angle, int offset) {
        steps.counted = true;
        steps.count_angle = angle;
        steps.first = offset;
    }

    // A land half ending at `end` on the circle of the steps, spanning `half_angle`: one
    // move about the centre in G02(G03) mode, else its steps and, with `end_as_step`, the
    // end.
    void land(land_steps steps, double end, double half_angle, bool end_as_step) {
        steps.increment = w_.increment_;
        if (w_.arcmode_) {
            out_.lands.push_back(steps);
            out_.moves.push_back({.radius = steps.radius,
                                  .angle = end,
                                  .shape = move_shape::land,
                                  .bulge = w_.dirsign_ * std::tan(std::abs(half_angle) / 4),
                                  .land = static_cast<std::uint32_t>(out_.lands.size() - 1)});
            return;
        }
        for_each_land_step(steps, [&](double angle) { line(steps.radius, angle); });
        if (end_as_step) line(steps.radius, end);
    }

    // The flank through the fit's knots at offset + side * angle; `down` from the tip
    // corner to the root corner. The first knot is a straight move (onto where the path
    // already is, unless it starts there).
    void through_knots(double offset, double side, bool down) {
        const std::vector<polar_point>& knots = w_.fit_->knots;
        const std::vector<double>& bulges = w_.fit_->bulges;
        const std::size_t m = knots.size() - 1;
        std::size_t k = down ? m : 0;
        line(knots[k].radius, offset + side * knots[k].angle);
        for (std::size_t n = 0; n < m; ++n) {
            const std::size_t next = down ? k - 1 : k + 1;
            // A bulge in the frame of the tooth form: on either flank the path's way round
            // turns it (mirrored on one side, walked backwards on the other).
            const std::size_t piece = down ? next : k;
            const double bulge = w_.dirsign_ * bulges[piece];
            out_.moves.push_back({.radius = knots[next].radius,
                                  .angle = offset + side * knots[next].angle,
                                  .shape = bulge == 0 ? move_shape::line : move_shape::arc,
                                  .bulge = bulge,
                                  .fitted = true,
                                  .deviation = w_.fit_->deviations[piece]});
            k = next;
        }
    }

    const tool_path_walk& w_;
    const gear_record& gear_;
    double refangle_;
    tooth_path& out_;
};

tool_path_walk::tool_path_walk(const path_choices& choices, const gear_record& gear,
                               std::shared_ptr<const flank_points> flank, const flank_fit* fit)
    : gear_(gear),
      flank_(std::move(flank)),
      fit_(fit),
      arcmode_(choices.arcs == arc_option::g02),
      dirsign_(choices.direction == path_direction::cw ? -1.0 : 1.0),
      increment_(checked::power_of_ten(-gear.increment_exponent)),
      startangle_(startangle_of(choices.axis)),
      plottype_(choices.plottype) {}

std::int32_t tool_path_walk::repeats() const {
    checked::div(pi, gear_.tooth_count);  // no teeth: 11, before the count is taken
    const bool whole = plottype_ == path_plot::whole_od || plottype_ == path_plot::whole_rd;
    if (!whole) return 1;
    const std::int32_t teeth = checked::to_int32(gear_.tooth_count);
    // Each tooth passes both flanks; its lands are bounded on their own.
    check_whole_gear_size(teeth, 2 * static_cast<std::int64_t>(flank_->points().size()));
    return teeth;
}

void tool_path_walk::tooth(std::int32_t t, tooth_path& out) const {
    out.clear();
    const double q = checked::div(pi, gear_.tooth_count);
    const double half = dirsign_ * q;
    const double pitch = dirsign_ * 2 * q;
    const bool has_tip_land = gear_.tip_half_angle != 0;
    const bool has_root_land = gear_.start_roll_angle != 0;
    builder b(*this, startangle_ + (t - 1) * pitch, out);
    if (plottype_ == path_plot::space || plottype_ == path_plot::whole_od) {
        // From the centre of a tip land: the reference line is a tooth centre line.
        const double ha = half;
        const double hb = pitch;
        if (has_tip_land) b.tipout();
        b.flankdown(ha);
        if (has_root_land) b.rootout(ha);
        if (has_root_land) b.rootin(ha, hb, false);
        b.flankup(hb);
        if (has_tip_land) b.tipin(hb);
    } else {
        // From the centre of a root land: the reference line is a space centre line.
        const double ha = half;
        const double hb = half;
        const double refangle = startangle_ + (t - 1) * pitch;
        if (has_root_land) b.rootin(ha, hb, true);
        b.flankup(hb);
        if (has_tip_land) b.tipin(hb);
        b.set_reference(refangle + half);
        if (has_tip_land) b.tipout();
        b.flankdown(ha);
        if (has_root_land) b.rootout(ha);
    }
}

polar_point tool_path_walk::start(const tooth_path& first_tooth) const {
    return {first_tooth.moves.front().radius, startangle_};
}

polar_point tool_path_walk::tooth_end(std::int32_t t) const {
    const double q = checked::div(pi, gear_.tooth_count);
    const double half = dirsign_ * q;
    const double pitch = dirsign_ * 2 * q;
    const double refangle = startangle_ + (t - 1) * pitch;
    if (plottype_ == path_plot::space || plottype_ == path_plot::whole_od) {
        // tipin's tooth centre line, or without a tip land flankup's tip corner
        return {gear_.outside_diameter / 2,
                gear_.tip_half_angle != 0 ? refangle + pitch
                                          : refangle + pitch - dirsign_ * gear_.tip_half_angle};
    }
    // rootout's space centre line, or without a root land flankdown's root corner
    const double space = refangle + half;
    return {gear_.root_diameter / 2,
            gear_.start_roll_angle != 0
                ? space + half
                : space + dirsign_ * (std::abs(half) - gear_.start_roll_angle)};
}

}  // namespace pinaxel

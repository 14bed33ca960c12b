#include "plotfile/gear_outline.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/whole_gear.h"
#include "platform/checked_math.h"
#include "plotfile/flank_points.h"
#include "plotfile/tooth_batches.h"

namespace pinaxel {

namespace {

bool tooth_type(dxf_plot t) { return t == dxf_plot::tooth || t == dxf_plot::whole_tooth; }

double degrees(double radians) { return radians / pi * 180; }

// A run of teeth drawn side by side: its sink and the text a writer's sink writes. Cleared
// for the next run, the text keeps what it allocated.
struct teeth_slot {
    std::string text;
    std::unique_ptr<outline_sink> sink;  // writes into text: the first to go
    void clear() {
        sink.reset();
        text.clear();
    }
};

}  // namespace

// The single types return before the whole-gear limit is consulted, so their point count is never
// checked.
std::int32_t outline_repeats(const gear_record& gear, dxf_plot plottype, std::int64_t points) {
    if (plottype == dxf_plot::tooth || plottype == dxf_plot::space) return 1;
    return whole_gear_teeth(gear.tooth_count, points);
}

void outline_arcs(const dxf_choices& choices, const gear_record& gear, outline_sink& out) {
    const double n = gear.tooth_count;
    const double p = checked::div(360, n);
    const double h = checked::div(180, n);
    const double c0 = degrees(startangle_of(choices.axis));
    const double tip_radius = gear.outside_diameter / 2;
    const double root_radius = gear.root_diameter / 2;
    const double tip_angle = degrees(gear.tip_half_angle);
    const double root_angle = degrees(gear.start_roll_angle);
    // R1 lands are centred on the axis, R2 lands on the lines half a pitch either side.
    const bool tooth = tooth_type(choices.plottype);
    const double r1 = tooth ? tip_radius : root_radius;
    const double a1 = tooth ? tip_angle : root_angle;
    const double r2 = tooth ? root_radius : tip_radius;
    const double a2 = tooth ? root_angle : tip_angle;

    const std::int32_t repeats = outline_repeats(gear, choices.plottype, 4);
    for (std::int32_t t = 0; t < repeats; ++t) {
        const double c = c0 + t * p;
        // A zero half-angle means there is no land, so no zero-length arcs are sent. These halves
        // stay inside the repeat's own pitch and the next repeat completes them: with 20 teeth,
        // the repeat at 90 degrees ends at 99, where the one at 108 begins.
        if (a2 != 0) {
            out.arc(r2, c - h, c - h + a2);
            out.arc(r2, c + h - a2, c + h);
        }
        if (a1 != 0) {
            out.arc(r1, c - a1, c);
            out.arc(r1, c, c + a1);
        }
    }
}

void outline_flanks(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
                    outline_sink& out) {
    const double q = checked::div(pi, gear.tooth_count);
    const double startangle = startangle_of(choices.axis);
    const double tip_radius = gear.outside_diameter / 2;
    const double root_radius = gear.root_diameter / 2;
    const double at = gear.tip_half_angle;
    const double ar = gear.start_roll_angle;
    double a = startangle;
    double b = startangle;
    if (!tooth_type(choices.plottype)) {
        a = startangle - q;
        b = startangle + q;
    }

    const flank_points flank(form);
    const std::int32_t repeats =
        outline_repeats(gear, choices.plottype,
                        2 * static_cast<std::int64_t>(flank.points().size()));
    // The flank of the tooth centred at `centre`, on its counter-clockwise side (side +1)
    // or its clockwise side (-1). Multiplying by the side is exact, so each angle is the
    // sum or difference written out for that side.
    const auto polyline = [&](outline_sink& sink, double centre, double side) {
        sink.polyline_head();
        sink.vertex(root_radius, centre + side * q - side * ar);
        for (const flank_point& pt : flank.points())
            sink.vertex(pt.radius, centre + side * pt.angle());
        sink.vertex(tip_radius, centre + side * at);
        sink.seqend();
    };
    // Side by side, each sink draws a run of teeth of some 16 000 vertices (or one tooth of
    // more): fewer would cost more in handing them on than drawing them, and a gear of
    // fewer than two runs is drawn here sooner than threads could start.
    constexpr std::int64_t run_vertices = 16384;
    const std::int64_t tooth_vertices = 2 * (static_cast<std::int64_t>(flank.points().size()) + 2);
    const std::int32_t run = static_cast<std::int32_t>((run_vertices - 1) / tooth_vertices + 1);
    std::string probe;
    if (repeats <= run || tooth_workers() < 2 || !out.teeth_sink(0, probe)) {
        for (std::int32_t t = 1; t <= repeats; ++t) {
            polyline(out, a, 1);
            polyline(out, b, -1);
            a = a + 2 * q;
            b = b + 2 * q;
        }
        return;
    }
    // The centres of the two teeth that start each run. Each centre is the one before moved
    // by 2 q, so the centres within a run are summed on from them as they are here.
    std::vector<std::pair<double, double>> starts;
    for (std::int32_t t = 1; t <= repeats; ++t) {
        if ((t - 1) % run == 0) starts.emplace_back(a, b);
        a = a + 2 * q;
        b = b + 2 * q;
    }
    format_teeth<teeth_slot>(
        0, static_cast<std::int32_t>(starts.size()) - 1,
        [&](std::int32_t r, teeth_slot& slot) {
            const std::int64_t from = std::int64_t{r} * run + 1;
            slot.sink = out.teeth_sink(2 * (from - 1), slot.text);
            auto [ccw, cw] = starts[static_cast<std::size_t>(r)];
            for (std::int64_t t = from; t <= std::min<std::int64_t>(repeats, from + run - 1); ++t) {
                polyline(*slot.sink, ccw, 1);
                polyline(*slot.sink, cw, -1);
                ccw = ccw + 2 * q;
                cw = cw + 2 * q;
            }
        },
        [&](std::int32_t, const teeth_slot& slot) { out.take_teeth(*slot.sink); });
}

void draw_outline(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
                  outline_sink& out) {
    // The flanks check their own repeat limit, so that error can come after the arcs have been
    // sent.
    outline_arcs(choices, gear, out);
    outline_flanks(choices, gear, form, out);
}

}  // namespace pinaxel

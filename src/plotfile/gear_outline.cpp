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

// One tooth drawn side by side: its sink and the text a writer's sink writes. Cleared for
// the next tooth, the text keeps what it allocated.
struct tooth_slot {
    std::string text;
    std::unique_ptr<outline_sink> sink;  // writes into text: the first to go
    void clear() {
        sink.reset();
        text.clear();
    }
};

}  // namespace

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
    std::string probe;
    if (repeats < 2 || tooth_workers() < 2 || !out.tooth_sink(0, probe)) {
        for (std::int32_t t = 1; t <= repeats; ++t) {
            polyline(out, a, 1);
            polyline(out, b, -1);
            a = a + 2 * q;
            b = b + 2 * q;
        }
        return;
    }
    // The centres of the two teeth of each repeat, each the one before moved by 2 q, taken
    // for a few thousand repeats at a time.
    constexpr std::int32_t chunk = 4096;
    std::vector<std::pair<double, double>> centres;
    for (std::int32_t first = 1; first <= repeats; first += chunk) {
        const std::int32_t last = first + std::min(chunk - 1, repeats - first);
        centres.clear();
        for (std::int32_t t = first; t <= last; ++t) {
            centres.emplace_back(a, b);
            a = a + 2 * q;
            b = b + 2 * q;
        }
        format_teeth<tooth_slot>(
            first, last,
            [&](std::int32_t t, tooth_slot& slot) {
                slot.sink = out.tooth_sink(2 * (std::int64_t{t} - 1), slot.text);
                const auto& [ccw, cw] = centres[static_cast<std::size_t>(t - first)];
                polyline(*slot.sink, ccw, 1);
                polyline(*slot.sink, cw, -1);
            },
            [&](std::int32_t, const tooth_slot& slot) { out.take_tooth(*slot.sink); });
    }
}

void draw_outline(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
                  outline_sink& out) {
    outline_arcs(choices, gear, out);
    outline_flanks(choices, gear, form, out);
}

}  // namespace pinaxel

#pragma once
// The tool path of a gear outline as moves: which points, in which order, and what each
// move follows to its point, before anything is rounded or written. The path goes without
// lifting the tool (tip land, flank, root land, next flank, next tip land ...) over one
// space, one tooth or the whole gear, clockwise or counter-clockwise from a start axis.
//
// Terms:
//   reference line  the tooth or space centre line a tooth of the path is measured from;
//                   the first lies on the start axis, each next one a pitch further round.
//   land            a tip land (on the outside circle) or root land (on the root circle),
//                   crossed in two halves, each from a corner to a centre line or back.
//   land steps      the points of a land one generation increment apart measured across
//                   the reference line ("Linear Incr."): point k lies at phi(k) =
//                   atan(s / sqrt(1 - s^2)), s = k * increment / radius, from the line.
//   move            a straight piece, an arc of a fitted flank (given by its bulge,
//                   tan(sweep / 4), positive counter-clockwise), or a land half as an arc
//                   about the gear centre, which carries its steps for a writer that
//                   cannot run it as one move.
//
//   tool_path_walk walk(choices, gear, form, nullptr);
//   tooth_path tooth;
//   walk.tooth(1, tooth);  // OD 4, "1 Space" on X+: tooth.moves.front() is the tip-land
//                          // half from (2, 0), or its first step in "Linear Incr." mode

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "geometry/gear_record.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/flank_fit.h"
#include "plotfile/flank_points.h"

namespace pinaxel {

// Land points one land half may have before the walk gives up with error 6 (Overflow): a
// land a hundred inches long at the finest increment (.0001), where the largest gears have
// lands of a few inches; reached only when a degenerate increment (one from a data file,
// say) would step almost for ever.
inline constexpr std::int64_t land_point_limit = 1'000'000;

// The steps of one land half: point k at `base` + `side` * phi(k) on the circle of
// `radius`, for k = first, first + step, ... (step +1 or -1) up to `last` while phi(k)
// stays within `bound` (at most it for a rising k, at least it for a falling one). The
// first k is `first` itself, or with `counted` that plus the whole number of increments
// round(radius * sin(count_angle) / increment) the land spans to `count_angle` (worked out
// only when the steps are, so a land written as one move never needs it).
struct land_steps {
    double radius = 0;
    double base = 0;
    double side = 1;
    double increment = 0;
    bool counted = false;
    double count_angle = 0;
    std::int64_t first = 0;
    int step = 1;
    double bound = std::numeric_limits<double>::infinity();
    std::int64_t last = std::numeric_limits<std::int64_t>::max();
};

// Calls `each(angle)` for every step of a land half, in order.
template <class Each>
void for_each_land_step(const land_steps& land, Each&& each);

enum class move_shape {
    line,  // straight
    arc,   // a circular arc of `bulge` from the move before
    land,  // a land half: an arc about the gear centre, the way `bulge`'s sign turns
};

// One move of the path, to the point (radius, angle) polar about the gear centre.
struct path_move {
    double radius = 0;
    double angle = 0;
    move_shape shape = move_shape::line;
    double bulge = 0;
    std::uint32_t land = 0;  // land: its steps, tooth_path::lands[land]
    // A piece of a fitted flank, and how far the rows it stands for lie from it.
    bool fitted = false;
    double deviation = 0;
};

// The moves of one tooth of the path, and the steps of its lands.
struct tooth_path {
    std::vector<path_move> moves;
    std::vector<land_steps> lands;
    void clear() {
        moves.clear();
        lands.clear();
    }
};

// The points of a flank worked out once, its fit (when it has one) and the choices that
// lay them round the gear.
class tool_path_walk {
public:
    // With `fit`, the flanks go through its knots instead of every row (straight pieces,
    // or arcs where a piece is one); `fit` outlives the walk.
    tool_path_walk(const path_choices& choices, const gear_record& gear,
                   std::shared_ptr<const flank_points> flank, const flank_fit* fit);

    // The teeth the path goes over: the gear's for a whole-gear path (raises 6 past the
    // whole-gear limit, 11 for no teeth), else 1.
    std::int32_t repeats() const;
    // The moves of tooth t (1 = the first) into `out`, which it clears first.
    void tooth(std::int32_t t, tooth_path& out) const;
    // The start point of the path: the first move's radius on the start axis.
    polar_point start(const tooth_path& first_tooth) const;
    // The last point of tooth t, by the very expressions of its last move.
    polar_point tooth_end(std::int32_t t) const;

    // The way round the path goes: -1 clockwise, +1 counter-clockwise.
    double way_round() const { return dirsign_; }

private:
    class builder;

    const gear_record& gear_;
    std::shared_ptr<const flank_points> flank_;
    const flank_fit* fit_;
    bool arcmode_;      // lands as one move each
    double dirsign_;    // -1 CW, +1 CCW
    double increment_;  // the gear's generation increment
    double startangle_;
    path_plot plottype_;
};

template <class Each>
void for_each_land_step(const land_steps& land, Each&& each) {
    std::int64_t points = 0;
    const bool rising = land.step > 0;
    const std::int64_t first =
        land.counted
            ? land.first + checked::to_int32(checked::div(land.radius * std::sin(land.count_angle),
                                                          land.increment))
            : land.first;
    for (std::int64_t k = first; rising ? k <= land.last : k >= land.last; k += land.step) {
        const double s = checked::div(static_cast<double>(k) * land.increment, land.radius);
        const double f = std::atan(checked::div(s, checked::sqrt(1 - s * s)));
        if (rising ? !(f <= land.bound) : !(f >= land.bound)) break;
        if (++points > land_point_limit) throw run_time_error(error::overflow);
        each(land.base + land.side * f);
    }
}

}  // namespace pinaxel

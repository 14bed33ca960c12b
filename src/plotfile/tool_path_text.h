#pragma once
// The text of a tool path: its moves (tool_path_walk.h) rounded to the output grid and
// written one per line, each line ended by CR LF. No header, no program number, no end
// code, no feed or spindle words: only the moves.
//
// Formats: "X,Y" pairs; "G01X..Y.." on every straight move; or the modal form in which
// only the first straight move after a circular one (or after start-up) carries "G01".
// A land is one "G02" (CW) / "G03" (CCW) move about the gear centre with I and J the
// centre relative to the move's start; a fitted arc the same about its own centre.
//
// Coordinates are rounded to the output resolution: V = round(v * S) / S with S =
// 10^decexp, decexp = log10(1 / resolution) (the extended-precision exponent, so
// ".00005" scales by exactly 20000), halves to even, and written with the general
// number text (2 -> "2", 0.49995 -> ".49995", -0.00005 -> "-.00005"), but never with its D
// exponent, which a controller reads as a word.
//
// A controller runs a circular move from the written start to the written end, so the
// rounded ends decide what it cuts. A move whose ends round to one point is left out (a
// controller would cut a full circle); a land whose rounded ends do not lie on one circle
// about the centre to the controllers' tolerance (arc_radii_agree), or whose end rounds
// onto or behind its start's ray (the move would go all the way round), is written as the
// straight moves through its rounded steps instead.
//
// A fitted arc is fitted for the grid: its centre lies on the perpendicular bisector of
// its rounded ends, with the bulge of the arc it stands for, and is written on a grid
// 10^4 times finer than the coordinates, so both ends lie on one circle about it. With the
// same bulge the written arc is the exact one moved by the rounding of its ends: a point
// of it lies at most max(end roundings) * sqrt(1 + bulge^2) from its exact point (the sum
// of the distances to the ends of an arc is largest at its middle). An arc whose fit
// deviation plus that bound passes the allowance (tolerance + 0.71 resolution) is split
// at its middle, each half fitted again.
//
//   plot_text text(out);
//   tool_path_text gcode(plot_format::g01, .0001, length_unit::inch, prevmove, text);
//   gcode.start_line({2, 0});   // "G01X2Y0"
//   gcode.moves(tooth);

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/grid_number.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/flank_fit.h"
#include "geometry/length_unit.h"
#include "plotfile/plot_text.h"
#include "plotfile/tool_path_walk.h"

namespace pinaxel {

// How far the radii of a circular move's written start and end may differ: at most .0005
// in (an inch program's arc tolerance), and at most the larger of .005 mm and 0.1 % of the
// radius (the rule of controllers that keep a circle's radius from its start).
inline constexpr double arc_radius_tolerance = .0005;  // inches
inline constexpr double arc_radius_floor = .005;       // millimetres
inline constexpr double arc_radius_ratio = .001;

// Whether a circular move whose written start and end lie `start` and `end` from its
// centre, in `unit`, passes both rules.
bool arc_radii_agree(double start, double end, length_unit unit);

// How much finer than the coordinates' grid a fitted arc's centre is written.
inline constexpr std::int64_t centre_grid_factor = 10'000;

// Splits of one fitted piece at most: each halves its sweep.
inline constexpr int most_arc_splits = 8;

// The kind of the last move before a tooth formatted on its own, until the tooth's own
// moves tell it (see continue_from).
inline constexpr move_kind unknown_move = static_cast<move_kind>(-1);

class tool_path_text {
public:
    // `resolution` in `unit`; `prevmove` is the kind of the last move written in the run.
    tool_path_text(plot_format format, double resolution, length_unit unit, move_kind& prevmove,
                   plot_text& text);

    // The first line of a file: a straight move onto `p` ("X,Y" or "G01X..Y..").
    void start_line(polar_point p);
    // A rapid move onto `p` ("G00X..Y..") from wherever the machine is, as the first move
    // of a program; the next straight move names G01 in every format.
    void rapid_line(polar_point p);
    // Starts a tooth whose path goes on from the grid point of `p`, with the kind of the
    // last move not known yet: the first straight move of the modal format then names
    // G01, and its place in `collected` (the text this writer's plot_text has handed on)
    // is noted, so the G01 can be left out when the move before was straight.
    void continue_from(polar_point p, const std::string& collected);
    static constexpr std::size_t no_mark = std::numeric_limits<std::size_t>::max();
    std::size_t g01_mark() const { return g01_mark_; }

    // The moves of one tooth.
    void moves(const tooth_path& path);

    // The coordinates `p` is written at, in the file's unit: its grid point.
    std::pair<double, double> written_at(polar_point p) const {
        const auto [x, y] = grid_point(p.radius, p.angle);
        return {x / scale_, y / scale_};
    }

    // Fitted pieces are written within `tolerance` plus 0.71 resolution (both in the
    // file's unit), split where rounding would take them further.
    void measure_within(double tolerance);
    // The largest distance, in the file's unit, between the rows and the fitted pieces as
    // written (an upper bound), and how many fitted pieces were written.
    double max_deviation() const { return max_deviation_; }
    std::size_t pieces() const { return pieces_; }

private:
    // The point on the output grid as whole grid steps, round(trig * S * radius) with
    // halves to even; the coordinate is that over S.
    std::int32_t on_grid(double trig, double radius) const;
    using grid_steps = std::pair<std::int32_t, std::int32_t>;
    grid_steps grid_point(double radius, double angle) const;
    // At most one straight move to (x, y), in grid steps: none onto the last point written.
    void straight(std::int32_t x, std::int32_t y);
    // A land half as one circular move about the centre, or its steps and end as
    // straight moves.
    void land(const path_move& m, const land_steps& steps);
    // Whether the circular move from the last point written to (x, y), in grid steps,
    // about the centre runs along the land: both ends on one circle, the end ahead of the
    // start the way round `turn` goes.
    bool land_runs_to(std::int32_t x, std::int32_t y, double turn) const;
    // A point of the outline, not rounded, in file units.
    struct exact {
        double x, y;
    };
    exact cartesian(const path_move& m) const;
    // A fitted piece of `bulge` between exact points (b on the grid at `end`), whose rows
    // lie `deviation` from it, from the last point written.
    void fitted(exact a, exact b, grid_steps end, double bulge, double deviation, int splits);
    // The distance from an exact point to the grid point (x, y), in file units.
    double off_grid(exact p, std::int32_t x, std::int32_t y) const;
    void note_deviation(double d);
    void circular(double turn, std::int32_t x, std::int32_t y, std::int64_t i, std::int64_t j,
                  const grid_number& centre_grid);
    // Coordinates given as grid steps.
    void put_number(std::int64_t steps);
    void put_pair(std::int32_t x, std::int32_t y);                         // "X,Y"
    void put_move(std::string_view word, std::int32_t x, std::int32_t y);  // word X "Y" Y

    plot_text& text_;
    move_kind& prevmove_;
    plot_format format_;
    double per_inch_;   // file units per inch
    double scale_;      // S
    grid_number grid_;  // the coordinates' text
    double centre_scale_;
    grid_number centre_grid_;  // a fitted arc's I and J
    length_unit unit_;
    double resolution_;
    double allowance_ = 0;  // file units; 0: not measured
    double max_deviation_ = 0;
    std::size_t pieces_ = 0;
    const std::string* collected_ = nullptr;  // see continue_from
    std::size_t g01_mark_ = no_mark;
    // The last point written, in steps of the resolution: lastx = last_x_steps_ / S.
    std::int32_t last_x_steps_ = 0;
    std::int32_t last_y_steps_ = 0;
    path_move last_move_;  // the last move, exact, written or not
};

}  // namespace pinaxel

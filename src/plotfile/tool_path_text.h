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
// about the centre to the controller's tolerance, or whose end rounds onto or behind its
// start's ray (the move would go all the way round), is written as the straight moves
// through its rounded steps instead; a fitted arc that fails so is a straight move.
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

// How far, in inches, the radii of a circular move's written start and end may differ:
// the tolerance at which an inch program's arc is accepted by a controller.
inline constexpr double arc_radius_tolerance = .0005;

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
    // Starts a tooth whose path goes on from the grid point of `p`, with the kind of the
    // last move not known yet: the first straight move of the modal format then names
    // G01, and its place in `collected` (the text this writer's plot_text has handed on)
    // is noted, so the G01 can be left out when the move before was straight.
    void continue_from(polar_point p, const std::string& collected);
    static constexpr std::size_t no_mark = std::numeric_limits<std::size_t>::max();
    std::size_t g01_mark() const { return g01_mark_; }

    // The moves of one tooth.
    void moves(const tooth_path& path);

private:
    // The point on the output grid as whole grid steps, round(trig * S * radius) with
    // halves to even; the coordinate is that over S.
    std::int32_t on_grid(double trig, double radius) const;
    std::pair<std::int32_t, std::int32_t> grid_point(double radius, double angle) const;
    // At most one straight move to (x, y), in grid steps: none onto the last point written.
    void straight(std::int32_t x, std::int32_t y);
    // A land half as one circular move about the centre, or its steps and end as
    // straight moves.
    void land(const path_move& m, const land_steps& steps);
    // Whether the circular move from the last point written to (x, y), in grid steps,
    // about the centre runs along the land: both ends on one circle, the end ahead of the
    // start the way round `turn` goes.
    bool land_runs_to(std::int32_t x, std::int32_t y, double turn) const;
    // A fitted arc from the exact point `from`, as one move about the arc's own centre,
    // or a straight move where the rounded ends and centre make no move a controller runs
    // along the arc.
    void fitted_arc(const path_move& from, const path_move& m);
    void circular(double turn, std::int32_t x, std::int32_t y, std::int64_t i, std::int64_t j);
    // Coordinates given as grid steps.
    void put_number(std::int64_t steps);
    void put_pair(std::int32_t x, std::int32_t y);                         // "X,Y"
    void put_move(std::string_view word, std::int32_t x, std::int32_t y);  // word X "Y" Y

    plot_text& text_;
    move_kind& prevmove_;
    plot_format format_;
    double per_inch_;                         // file units per inch
    double scale_;                            // S
    grid_number grid_;                        // the coordinates' text
    const std::string* collected_ = nullptr;  // see continue_from
    std::size_t g01_mark_ = no_mark;
    // The last point written, in steps of the resolution: lastx = last_x_steps_ / S.
    std::int32_t last_x_steps_ = 0;
    std::int32_t last_y_steps_ = 0;
    path_move last_move_;  // the last move, exact, written or not
};

}  // namespace pinaxel

#pragma once
// The tool path of a gear outline: one point per line, followed without lifting the tool
// (tip land, flank, root land, next flank, next tip land ...) for one space, one tooth or
// the whole gear, clockwise or counter-clockwise from a start axis. No header, no program
// number, no end code, no feed or spindle words: only the moves, each line ended by CR LF.
//
// Formats: "X,Y" pairs; "G01X..Y.." on every straight move; or the modal form in which
// only the first straight move after a circular one (or after start-up) carries "G01".
// Lands are one "G02" (CW) / "G03" (CCW) move about the gear centre with I and J the
// centre relative to the move's start, or, in "Linear Incr." mode, points one generation
// increment apart measured across the reference line.
//
// Coordinates are rounded to the output resolution: V = round(v * S) / S with S =
// 10^decexp, decexp = log10(1 / resolution) (the extended-precision exponent, so
// ".00005" scales by exactly 20000), halves to even, and written with the general
// number text (2 -> "2", 0.49995 -> ".49995", -0.00005 -> "-.00005").
//
//   move_kind prevmove = move_kind::none;   // kept by the caller for the whole run
//   textplot(choices, gear, form, prevmove, [&](std::string_view piece) { file += piece; });
//   // OD 4, "1 Space" on X+: the first line is "2,0"

#include <cstdint>
#include <optional>
#include <string_view>

#include "geometry/gear_record.h"
#include "platform/grid_number.h"
#include "platform/text_file.h"
#include "plotfile/cam_choices.h"
#include "plotfile/flank_fit.h"
#include "plotfile/flank_points.h"
#include "plotfile/plot_choices.h"
#include "plotfile/plot_text.h"

namespace pinaxel {

inline constexpr const char* bad_resolution_message =
    "Output resolution must be a positive number";

// The resolution typed in the dialog as a number; nullopt when the text does not read as
// a positive number (".00005" -> .00005; "", "0", "-1", "abc" -> nullopt). Raises 6 for a
// number beyond the double range.
std::optional<double> read_resolution(std::string_view text);

// Land points one piece of the path may write in "Linear Incr." mode before it gives up
// with error 6 (Overflow): a land a hundred inches long at the finest increment (.0001),
// where the largest gears have lands of a few inches; reached only when a degenerate
// increment (one from a data file, say) would step almost for ever.
inline constexpr std::int64_t land_point_limit = 1'000'000;

// One text plot. The working state of the writer is that of the path: the reference
// line, the point to write next, the last point written.
class tool_path_writer {
public:
    // With `fit`, the flanks go through its knots instead of every row (straight moves,
    // or G02/G03 about each arc's own centre where a piece is an arc); `fit` outlives the
    // writer.
    tool_path_writer(const path_choices& choices, double resolution, const gear_record& gear,
                     const tooth_form& form, move_kind& prevmove, plot_text& text,
                     const flank_fit* fit = nullptr);

    // The whole path.
    void textplot();

    // Converts (ptradius, ptangle) to X and Y and writes at most one line (two for the
    // first point of the file: the start line on the reference line, then the point).
    void emitpoint();
    // The path pieces; hA and hB are angle offsets from refangle.
    void flankdown(double ha);
    void flankup(double hb);
    void tipout();
    void tipin(double hb);
    void rootout(double ha);
    void rootin(double ha, double hb, bool first);

private:
    // The point on the output grid as whole grid steps, round(trig * S * radius) with
    // halves to even; the coordinate is that over S.
    std::int32_t on_grid(double trig, double radius) const;
    // The angle at the gear centre of the point k increments from the reference line on
    // the circle of radius r.
    double phi(std::int64_t k, double r) const;
    // The start of a land piece: its moves are circular, on the circle of `diameter`;
    // returns that circle's radius.
    double start_land(double diameter);
    void count_land_point(std::int64_t& points) const;
    // Coordinates given as grid steps.
    void put_number(std::int64_t steps);
    void put_pair(std::int32_t x, std::int32_t y);                       // "X,Y"
    void put_move(std::string_view word, std::int32_t x, std::int32_t y);  // word X "Y" Y
    // The flank through the fit's knots; `down` from the tip corner to the root corner.
    void flank_through_knots(double offset, double side, bool down);
    // A fitted arc to the point (x, y) in grid steps, from the exact last point along
    // piece_bulge_; written as a straight move where the written ends are not on one
    // circle about the written centre, left out where it ends where it starts.
    void fitted_arc(double start_x, double start_y, std::int32_t x_steps, std::int32_t y_steps);
    // A straight move to (x, y) in grid steps; none to the point last written.
    void straight_move(std::int32_t x_steps, std::int32_t y_steps);

    const flank_fit* fit_;
    double piece_bulge_ = 0;            // of the fitted piece that reaches the next point
    double exact_x_ = 0, exact_y_ = 0;  // the last point emitted, before rounding

    const gear_record& gear_;
    const flank_points flank_;
    plot_text& text_;
    move_kind& prevmove_;
    plot_format textformat_;
    bool arcmode_;           // true: lands are G02/G03 moves
    double dirsign_;         // -1 CW, +1 CCW
    double scale_;           // S
    grid_number grid_;       // the coordinates' text
    double increment_;       // the gear's generation increment
    double startangle_;
    path_plot plottype_;

    double refangle_ = 0;
    double ptradius_ = 0;
    double ptangle_ = 0;
    // The last point written, in steps of the resolution: lastx = last_x_steps_ / S.
    std::int32_t last_x_steps_ = 0;
    std::int32_t last_y_steps_ = 0;
    move_kind movetype_ = move_kind::straight;
};

// The whole path at a resolution read by read_resolution (a zero or negative one raises
// 11 or 5).
void textplot(const path_choices& choices, double resolution, const gear_record& gear,
              const tooth_form& form, move_kind& prevmove, const text_piece_writer& out);

// The same path with its flanks fitted within a tolerance; what the fit reached. The
// knots are those of fitted_flank (cam_outline.h).
outline_report textplot_fitted(const path_choices& choices, double resolution,
                               const outline_fit& fit, const gear_record& gear,
                               const tooth_form& form, move_kind& prevmove,
                               const text_piece_writer& out);

}  // namespace pinaxel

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
// A controller runs a circular move from the written start to the written end, so the
// rounded ends decide what it cuts. A land whose ends round to one point has no move (a
// controller would cut a full circle through every tooth); a land whose rounded ends do
// not lie on one circle about the centre to the controller's tolerance, or whose end
// rounds onto or behind its start's ray (the move would go all the way round), is written
// as the straight moves of "Linear Incr." mode through its rounded points instead.
//
// Coordinates are rounded to the output resolution: V = round(v * S) / S with S =
// 10^decexp, decexp = log10(1 / resolution) (the extended-precision exponent, so
// ".00005" scales by exactly 20000), halves to even, and written with the general
// number text (2 -> "2", 0.49995 -> ".49995", -0.00005 -> "-.00005"), but never with its D
// exponent, which a controller reads as a word: a resolution such as .00358594 puts
// coordinates of 15 significant digits after a zero, and they are written plain.
//
//   move_kind prevmove = move_kind::none;   // kept by the caller for the whole run
//   textplot(choices, gear, form, prevmove, [&](std::string_view piece) { file += piece; });
//   // OD 4, "1 Space" on X+: the first line is "2,0"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "geometry/gear_record.h"
#include "platform/grid_number.h"
#include "platform/text_file.h"
#include "plotfile/cam_choices.h"
#include "plotfile/flank_fit.h"
#include "plotfile/flank_points.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/plot_text.h"

namespace pinaxel {

inline constexpr const char* bad_resolution_message = "Output resolution must be a positive number";
inline constexpr const char* coarse_resolution_message =
    "Output resolution must not be coarser than the whole depth of the teeth";

// The resolution typed in the dialog as a number; nullopt when the text does not read as
// a positive number (".00005" -> .00005; "", "0", "-1", "abc" -> nullopt). Raises 6 for a
// number beyond the double range.
std::optional<double> read_resolution(std::string_view text);

// Whether a tool path at `resolution` can follow the teeth of `gear`: a grid coarser than
// the whole depth (outside minus root radius) rounds a tooth away, and the outline
// collapses onto a few points or to the centre (P 10: .225 is the coarsest).
bool resolution_follows_teeth(double resolution, const gear_record& gear);

// How far, in inches, the radii of a circular move's written start and end may differ:
// the tolerance at which an inch program's arc is accepted by a controller.
inline constexpr double arc_radius_tolerance = .0005;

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
    // The same with the flank's points worked out already, shared by the writers of
    // the teeth of one path.
    tool_path_writer(const path_choices& choices, double resolution, const gear_record& gear,
                     std::shared_ptr<const flank_points> flank, move_kind& prevmove,
                     plot_text& text, const flank_fit* fit = nullptr);

    // The whole path.
    void textplot();

    // The path tooth by tooth (whole-gear paths repeat one per tooth, the others have
    // one): the teeth, the pieces of tooth t (1 = the first), and the grid point the last
    // point of tooth t leaves as the last point written, whether or not it gave a line.
    std::int32_t repeats() const;
    void tooth(std::int32_t t);
    std::pair<std::int32_t, std::int32_t> tooth_end(std::int32_t t) const;
    // Starts a tooth whose path goes on from the point (x, y), in grid steps, with the
    // kind of the last move not known yet: the first straight move of the modal format
    // then names G01, and its place in `collected` (the text this writer's plot_text has
    // handed on) is noted, so the G01 can be left out when the move before was straight.
    void continue_from(std::int32_t x_steps, std::int32_t y_steps, const std::string& collected);
    static constexpr std::size_t no_mark = std::numeric_limits<std::size_t>::max();
    std::size_t g01_mark() const { return g01_mark_; }

    // Converts (ptradius, ptangle) to X and Y and writes at most one straight move (and
    // before it, at the first point of the file, the start line on the reference line).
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
    // The start of a land piece: its points lie on the circle of `diameter`; returns
    // that circle's radius.
    double start_land(double diameter);
    // In G02(G03) mode, the land as one circular move from the last point written to the
    // point at `end_angle` on the land's circle, or nothing when both round to one point.
    // False when the rounded ends make no move a controller runs along the land: the
    // piece then writes its stepped points and `end_angle` as straight moves.
    bool land_arc(double end_angle);
    // Whether the circular move from the last point written to (x, y), in grid steps,
    // runs along the land: both ends on one circle about the centre, and the end ahead of
    // the start the way round the path goes.
    bool arc_runs_to(std::int32_t x, std::int32_t y) const;
    // The start line, once: the first point of the file.
    void start_line_once();
    void count_land_point(std::int64_t& points) const;
    // Coordinates given as grid steps.
    void put_number(std::int64_t steps);
    void put_pair(std::int32_t x, std::int32_t y);                         // "X,Y"
    void put_move(std::string_view word, std::int32_t x, std::int32_t y);  // word X "Y" Y
    // The flank through the fit's knots at offset + side * angle; `down` from the tip
    // corner to the root corner.
    void flank_through_knots(double offset, double side, bool down);
    // A fitted arc of `bulge` (the path's way round) from the exact point (sx, sy) to the
    // point at (ptradius, ptangle), as one G02/G03 move about the arc's own centre, or
    // nothing when both ends round to one point. False when the rounded ends and centre
    // make no move a controller runs along the arc: the flank then moves straight there.
    bool fitted_arc(double sx, double sy, double bulge);

    const flank_fit* fit_;
    const std::string* collected_ = nullptr;  // see continue_from
    std::size_t g01_mark_ = no_mark;
    const gear_record& gear_;
    std::shared_ptr<const flank_points> flank_;
    plot_text& text_;
    move_kind& prevmove_;
    plot_format textformat_;
    bool arcmode_;      // true: lands are G02/G03 moves
    double dirsign_;    // -1 CW, +1 CCW
    double scale_;      // S
    grid_number grid_;  // the coordinates' text
    double increment_;  // the gear's generation increment
    double startangle_;
    path_plot plottype_;

    double refangle_ = 0;
    double ptradius_ = 0;
    double ptangle_ = 0;
    // The last point written, in steps of the resolution: lastx = last_x_steps_ / S.
    std::int32_t last_x_steps_ = 0;
    std::int32_t last_y_steps_ = 0;
};

// The kind of the last move before a tooth formatted on its own, until the tooth's own
// moves tell it (see continue_from).
inline constexpr move_kind unknown_move = static_cast<move_kind>(-1);

// The whole path at a resolution read by read_resolution and checked by
// resolution_follows_teeth (a zero or negative one raises 11 or 5).
void textplot(const path_choices& choices, double resolution, const gear_record& gear,
              const tooth_form& form, move_kind& prevmove, const text_piece_writer& out);

// The same path with its flanks fitted within a tolerance; what the fit reached. The
// knots are those of fitted_flank (cam_outline.h).
outline_report textplot_fitted(const path_choices& choices, double resolution,
                               const outline_fit& fit, const gear_record& gear,
                               const tooth_form& form, move_kind& prevmove,
                               const text_piece_writer& out);

}  // namespace pinaxel

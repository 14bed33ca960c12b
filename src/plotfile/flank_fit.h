#pragma once
// A flank written with fewer pieces than it has rows, within a tolerance, for CAM: the
// row polyline replaced by straight segments between some of its rows, or by circular
// arcs that meet tangentially where the flank is smooth.
//
// Terms:
//   row polyline  the flank as the plot files draw it: the root corner, every row that a
//                 step reached, the tip corner, joined by straight segments.
//   piece         one straight segment or circular arc of the written outline.
//   knot          where one piece ends and the next begins; the first and last knots are
//                 the polyline's ends, and every corner is a knot.
//   corner        a row where the polyline turns abruptly (the undercut meeting the
//                 involute, the truncated tip): it turns by more than corner_turn and by
//                 more than corner_ratio times the turn of either neighbouring row.
//   bulge         tan(sweep / 4) of an arc piece, positive counter-clockwise (as DXF
//                 defines it); 0 is a straight piece.
//   biarc         two arcs meeting tangentially that join two rows with given tangents;
//                 the arc fit is a chain of biarcs, the tangent at each row it joins
//                 taken from the rows about it. Where both tangents fit one circle (or
//                 line) it is that one piece.
//   deviation     the largest distance from a row (or the middle of a row segment) to the
//                 written pieces. With knots on the rows and every segment of the
//                 polyline within T of its piece, each point of a piece is also within T
//                 of the polyline (the polyline crosses every normal of the piece).
//
// Points are polar about the gear centre in the frame of the tooth form: `radius`, and
// `angle` from the tooth centre line, atan(x / y). Knots on rows are the very polar points
// given, so they are written as the rows would be.
//
//   const flank_fit fit = fit_flank(points, .0001, fit_kind::arcs);
//   // fit.knots.size() == fit.pieces.size() + 1; fit.max_deviation <= .0001

#include <span>
#include <vector>

namespace pinaxel {

enum class fit_kind { lines, arcs };

struct polar_point {
    double radius = 0;
    double angle = 0;  // radians from the tooth centre line, towards +x
};

// Turning, in radians, from which a row counts as a corner, and how much more than its
// neighbours it must turn.
inline constexpr double corner_turn = 0.035;  // 2 degrees
inline constexpr double corner_ratio = 4;

struct flank_fit {
    std::vector<polar_point> knots;
    std::vector<double> bulges;  // one per piece: from knots[k] to knots[k + 1]
    // One per piece: the deviation of the rows it (with the other arc of its biarc) stands for.
    std::vector<double> deviations;
    double max_deviation = 0;
    std::size_t pieces() const { return bulges.size(); }
};

// The fewest pieces the greedy reach finds (from each knot, the farthest row the next
// piece can reach within the tolerance). An empty or one-point polyline gives no pieces.
// `tolerance` > 0, in the polyline's unit.
flank_fit fit_flank(std::span<const polar_point> polyline, double tolerance, fit_kind kind);

}  // namespace pinaxel

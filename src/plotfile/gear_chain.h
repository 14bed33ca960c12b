#pragma once
// The outline of a gear as a chain of lines and arcs in the plane, for the offset of a
// program: counter-clockwise round the gear centre, over a few pitches, from the middle of
// a tip land or a root land. Each land middle is a mirror line of the gear, so the offset
// path crosses it square, and one pitch of the path turned round the centre N times is the
// whole path.
//
// One pitch from the tip-land middle of the tooth centred at c: the half tip land to the
// tip corner, the tooth's counter-clockwise flank down to its root corner, the root land
// (its middle a vertex of its own), the next tooth's clockwise flank up to its tip corner
// and the half tip land to that tooth's centre line c + 2 pi / N. Without a land the
// corners on either side are one vertex.
//
//   const std::vector<piece> window = gear_chain(gear, flank, pi / 2, true, 3);
//   // three pitches from the tip of the tooth on Y+

#include <vector>

#include "contour/bulge_polyline.h"
#include "geometry/gear_record.h"
#include "plotfile/flank_fit.h"

namespace pinaxel {

// `pitches` pitches from the land middle at `start` (radians): the tip land's with
// `from_tip`, else the root land's. `flank` is fitted_flank's (cam_outline.h).
std::vector<piece> gear_chain(const gear_record& gear, const flank_fit& flank, double start,
                              bool from_tip, int pitches);

}  // namespace pinaxel

#pragma once
// The offset of a whole gear's outline, one pitch worked out and turned round the centre:
// the outline is the same in every pitch, and so is its offset, as long as the offset is
// small beside a pitch (a wire of a few thousandths on a gear of any pitch a shop cuts).
// The pitch is offset inside a window of three, so that what reaches across a land middle
// (the trim of a sharp tip for an opening, a roll round it for a gear) is whole.
//
// Terms (see contour/offset_chain.h for the offset itself):
//   place left   a stretch of the outline the tool does not touch: a fillet or undercut
//                tighter than the offset, a gap narrower than twice it. Told by where it
//                is, the outline's smallest radius of curvature in it, and the material:
//                the largest distance from the outline there to what the tool reaches.
//   corner       a sharp corner concave seen from the tool (the tip corners of an
//                opening, where an undercut meets the involute): the path is trimmed
//                across it and no offset reaches into it, which keeps a radius of the
//                offset. A place of its own, of curvature radius 0, its material from the
//                corner point; the stretch beside it that the trim passes over is part of
//                it, unless it is itself tighter than the offset.
//
//   const pitch_offset o = offset_pitch(gear, flank, pi / 2, true, -.0065);
//   // o.path: from beside the tip of the tooth on Y+ a pitch round, outside the gear

#include <vector>

#include "contour/bulge_polyline.h"
#include "geometry/gear_record.h"
#include "plotfile/flank_fit.h"

namespace pinaxel {

struct left_place {
    double angle = 0;   // radians about the gear centre, of the point with the most material
    double radius = 0;  // its distance from the centre
    double curvature_radius = 0;
    double material = 0;
    bool corner = false;
};

struct pitch_offset {
    // Counter-clockwise from the land middle at `start` to the one a pitch on.
    std::vector<piece> path;
    std::vector<left_place> places;  // in that pitch
};

// What counts as a place left. Material not above `negligible` is none: the unevenly
// spaced rows of a flank leave specks of a millionth of an inch between them, which
// neither the written grid nor the cut can show. A corner is one where the fillet of
// radius D it keeps leaves more than `corner_negligible` in it (the turn from one row to
// the next leaves less than a grid step). With `corner_shadows`, a stretch the trim across
// a corner passes over is the corner's; without (the controller's compensation, which
// moves only the end of the move before a corner back to where the offsets cross, and
// refuses a corner whose trim passes over a whole move), it is a place of its own.
struct place_rules {
    double negligible = 0;
    double corner_negligible = 0;
    bool corner_shadows = true;
};

// `distance` > 0 inside the outline (an opening), < 0 outside (a gear). Empty when nothing
// of the offset stays.
// With `any_place`, only whether a place other than a corner is left is worked out:
// `places` holds the first one found, without its material, and no corner.
pitch_offset offset_pitch(const gear_record& gear, const flank_fit& flank, double start,
                          bool from_tip, double distance, const place_rules& rules,
                          bool any_place = false);

// The largest offset on that side, a whole number of millionths of an inch, at which no
// place but a corner is left (a bisection); `clear` is an offset known to leave none (or
// 0), `leaving` one known to leave one (or 0 when none is known).
double largest_clear_offset(const gear_record& gear, const flank_fit& flank, double start,
                            bool from_tip, double side, double clear, double leaving,
                            const place_rules& rules);

// The same piece turned by `angle` about the centre.
piece turned_by(const piece& p, double angle);

}  // namespace pinaxel

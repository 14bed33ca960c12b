#pragma once
// The gear outline for CAM: the flanks within a tolerance (fewer pieces than rows, see
// flank_fit.h) and, on request, the whole outline as one contour that a CAM system can
// offset, with the lands as arcs on its vertices (bulges).
//
// The flank is fitted once, in the frame of the tooth form, from the root corner through
// the rows to the tip corner; every tooth takes the same knots turned to its place, a
// mirror image on the counter-clockwise side of a tooth.
//
// Closed outlines run counter-clockwise round the gear: up the clockwise flank of a tooth,
// across its tip land, down its other flank, across the root land to the next tooth. One
// tooth or one space is the same walk from a land's middle to the next land's middle, an
// open contour; a whole gear closes on its first vertex, each vertex written once, so every
// piece ends on the very numbers the next one starts from.
//
//   const cam_outline outline = make_cam_outline(choices, cam, gear, form);
//   // outline.contours: one closed contour for a whole gear with cam.closed

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geometry/gear_record.h"
#include "plotfile/cam_choices.h"
#include "plotfile/flank_fit.h"
#include "plotfile/file_plot_choices.h"

namespace pinaxel {

// A point of a contour, polar about the gear centre (radians), and the bulge of the piece
// from it to the next point.
struct contour_vertex {
    double radius = 0;
    double angle = 0;
    double bulge = 0;
};

struct contour {
    std::vector<contour_vertex> vertices;
    bool closed = false;
};

struct cam_outline {
    // Without `closed`, the lands stay the arc entities of the drawing (drawn by outline_arcs)
    // and these are the flanks, two per tooth or space in the drawing's order.
    std::vector<contour> contours;
    outline_report report;
};

// The flank of the tooth form fitted (or, without a fit, every row) as knots and bulges.
flank_fit fitted_flank(const gear_record& gear, const tooth_form& form,
                       const std::optional<outline_fit>& fit);

cam_outline make_cam_outline(const dxf_choices& choices, const std::optional<outline_fit>& fit,
                             bool closed, const gear_record& gear, const tooth_form& form);

}  // namespace pinaxel

#pragma once
// The gear outline of the DXF drawing as an SVG file, for laser cutters and the web: the
// same arcs and flank polylines (same plot types and axis), one path per entity, arcs as
// SVG arc commands. Sizes are in inches: width and height in "in" and a viewBox of the
// same numbers, so one user unit is one inch; the drawing is flipped so that y grows
// upward as in the DXF. No fill, and a hairline stroke of a thousandth of an inch. A
// design handed over in millimetres (design_in_unit.h) is written in "mm" the same way.
//
//   svgplot({.plottype = dxf_plot::whole_tooth}, gear, form,
//           [&](std::string_view piece) { text += piece; });

#include "geometry/gear_record.h"
#include "platform/text_file.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/cam_choices.h"

namespace pinaxel {

void svgplot(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
             const text_piece_writer& out, length_unit unit = length_unit::inch);

// The outline for CAM (cam_outline.h): the flanks fitted within a tolerance, straight
// ("L") or arcs ("A"), and with `closed` one path ending "Z". The same file as svgplot's
// when neither is asked for; in the unit cam.units names.
outline_report svgplot_cam(const dxf_choices& choices, const cam_outline_request& cam,
                           const gear_record& gear, const tooth_form& form,
                           const text_piece_writer& out);

}  // namespace pinaxel

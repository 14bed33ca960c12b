#pragma once
// The DXF drawing of a gear outline as an AutoCAD 2000 file ($ACADVER AC1015), for the
// readers that refuse an R12 POLYLINE (OpenSCAD, laser and web CAM) or that check a file
// strictly: every section that version has (HEADER, CLASSES, TABLES, BLOCKS, ENTITIES,
// OBJECTS), the tables a drawing needs (the viewport, the line types ByBlock, ByLayer and
// Continuous, the layers "0" and the gear's, the text and dimension styles Standard, the
// application ACAD, the model and paper space blocks) and the dictionaries of its layouts,
// each object with its handle (group 5, hexadecimal) and its owner's (group 330), and
// $HANDSEED above them all.
//
// The outline is the R12 drawing's: land arcs as ARC entities, each flank (or, for CAM,
// each contour) one LWPOLYLINE whose vertices carry the bulge (group 42) of the piece that
// leaves them, flag 70 = 1 when closed. Everything lies on one layer named for the gear,
// in the model space, in the unit $INSUNITS names (1 inches, 4 millimetres).
//
//   std::string text;
//   dxfplot_r2000({.plottype = dxf_plot::whole_tooth}, {.version = dxf_version::r2000,
//                 .layer = "GEAR1-20T-P10"}, gear, form, [&](std::string_view p) { text += p; });
//   // "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1015\r\n..."

#include <string>

#include "geometry/gear_record.h"
#include "geometry/length_unit.h"
#include "platform/text_file.h"
#include "plotfile/cam_choices.h"
#include "plotfile/file_plot_choices.h"

namespace pinaxel {

// The layer of a gear (`gear` in inches, `gear_index` 0..2) drawn in `unit`: the gear of
// the set, its teeth and its diametral pitch, or its module in millimetres, such as
// "GEAR1-20T-P10" and "GEAR1-20T-M2.54".
std::string gear_layer_name(const gear_record& gear, int gear_index, length_unit unit);

outline_report dxfplot_r2000(const dxf_choices& choices, const cam_outline_request& cam,
                             const gear_record& gear, const tooth_form& form,
                             const text_piece_writer& out);

}  // namespace pinaxel

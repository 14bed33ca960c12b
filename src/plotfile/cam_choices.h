#pragma once
// The choices for CAM beside those of the file plot dialog's table: a tolerance the flanks
// are written within (as straight pieces or arcs), a closed contour, a DXF that names its
// unit, the DXF version, the unit of every length written, and a tool path that is a
// whole program with a feed. Each is off (R12, inches) by default, and a file written with
// none of them is the file the dialog always wrote.

#include <optional>
#include <string>

#include "geometry/length_unit.h"
#include "plotfile/flank_fit.h"

namespace pinaxel {

// R12: the ENTITIES section alone, the outline as POLYLINE entities (what the dialog always
// wrote). R2000 (AC1015): the whole file that version asks for (header, tables, blocks,
// objects, handles and owners), the outline as LWPOLYLINE entities, which readers that
// refuse R12 polylines take.
enum class dxf_version { r12, r2000 };

// As typed in the dialog or given to the batch tool; read when a file is written.
struct cam_choices {
    std::string tolerance;  // in `units`; empty: every row
    fit_kind fit = fit_kind::lines;
    bool closed = false;
    bool dxf_units = false;
    bool program = false;
    std::string feed = "10";  // `units` per minute
    dxf_version version = dxf_version::r12;
    // The unit of every length written and of the tolerance, resolution and feed typed.
    length_unit units = length_unit::inch;
};

inline constexpr const char* bad_tolerance_message = "Tolerance must be a positive number";
inline constexpr const char* bad_feed_message = "Feed must be a positive number";
inline constexpr const char* program_format_message = "A complete program needs a G-code format";
inline constexpr const char* arcs_format_message = "Fitted arcs need a G-code format";

struct outline_fit {
    double tolerance = 0;  // in the file's unit, > 0
    fit_kind kind = fit_kind::lines;
};

// What a file written within a tolerance reached: the flank pieces it holds and the
// largest distance between a row and the written outline.
struct outline_report {
    std::size_t pieces = 0;
    double max_deviation = 0;  // in the file's unit
};

// The outline choices as numbers.
struct cam_outline_request {
    std::optional<outline_fit> fit;  // unset: every row
    bool closed = false;
    bool dxf_units = false;  // R12: the HEADER naming the unit (always there in millimetres)
    dxf_version version = dxf_version::r12;
    length_unit units = length_unit::inch;  // the unit the design handed over is in
    std::string layer = "PINAXEL";          // the layer of an R2000 drawing's entities
};

}  // namespace pinaxel

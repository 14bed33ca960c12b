#pragma once
// The choices for CAM beside those of the file plot dialog's table: a tolerance the flanks
// are written within (as straight pieces or arcs), a closed contour, a DXF that names its
// unit, and a tool path that is a whole program with a feed. Each is off by default, and
// a file written with none of them is the file the dialog always wrote. An offset in
// `wire` makes the tool path the program that cuts the real part (wire_program.h).

#include <optional>
#include <string>

#include "plotfile/flank_fit.h"
#include "plotfile/wire_choices.h"

namespace pinaxel {

// As typed in the dialog or given to the batch tool; read when a file is written.
struct cam_choices {
    std::string tolerance;  // inches; empty: every row
    fit_kind fit = fit_kind::lines;
    bool closed = false;
    bool dxf_units = false;
    bool program = false;
    std::string feed = "10";  // inches per minute
    wire_choices wire{};      // an offset program in place of the path on the outline
};

inline constexpr const char* bad_tolerance_message = "Tolerance must be a positive number";
inline constexpr const char* bad_feed_message = "Feed must be a positive number";
inline constexpr const char* program_format_message = "A complete program needs a G-code format";
inline constexpr const char* arcs_format_message = "Fitted arcs need a G-code format";

struct outline_fit {
    double tolerance = 0;  // inches, > 0
    fit_kind kind = fit_kind::lines;
};

// What a file written within a tolerance reached: the flank pieces it holds and the
// largest distance between a row and the written outline.
struct outline_report {
    std::size_t pieces = 0;
    double max_deviation = 0;
};

// The outline choices as numbers.
struct cam_outline_request {
    std::optional<outline_fit> fit;  // unset: every row
    bool closed = false;
    bool dxf_units = false;
};

}  // namespace pinaxel

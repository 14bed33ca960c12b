#pragma once
// The tool path of a gear outline as a file's text: the moves of tool_path_walk.h written
// by tool_path_text.h, tooth after tooth, from the start line on the reference line.
//
//   move_kind prevmove = move_kind::none;   // kept by the caller for the whole run
//   format_tool_path(choices, .0001, gear, form, prevmove, [&](std::string_view piece) { file += piece; });
//   // OD 4, "1 Space" on X+: the first line is "2,0"

#include <optional>
#include <string_view>

#include "geometry/gear_record.h"
#include "platform/text_file.h"
#include "plotfile/cam_choices.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/tool_path_text.h"

namespace pinaxel {

inline constexpr const char* bad_resolution_message = "Output resolution must be a positive number";
inline constexpr const char* coarse_resolution_message =
    "Output resolution must not be coarser than the whole depth of the teeth";

// A setting of the file plot dialog typed as a number (the output resolution, the
// tolerance, the feed); nullopt when the text does not read as a positive number
// (".00005" -> .00005; "", "0", "-1", "abc" -> nullopt). Raises 6 for a number beyond the
// double range.
std::optional<double> read_positive_setting(std::string_view text);

// Whether a tool path at `resolution` can follow the teeth of `gear`: a grid coarser than
// the whole depth (outside minus root radius) rounds a tooth away, and the outline
// collapses onto a few points or to the centre (P 10: .225 is the coarsest).
bool resolution_follows_teeth(double resolution, const gear_record& gear);

// The whole path at a resolution read by read_positive_setting and checked by
// resolution_follows_teeth (a zero or negative one raises 11 or 5). `gear` and `form` are
// in inches; the file, and the resolution, are in `unit`.
void format_tool_path(const path_choices& choices, double resolution, const gear_record& gear,
                      const tooth_form& form, move_kind& prevmove, const text_piece_writer& out,
                      length_unit unit = length_unit::inch);

// The same path with its flanks fitted within a tolerance (in `unit`), each piece fitted
// for the grid (tool_path_text.h); the flank pieces written and their largest distance
// from the rows as written, in `unit`, at most the tolerance plus 0.71 resolution. The
// knots are those of fitted_flank (cam_outline.h).
outline_report textplot_fitted(const path_choices& choices, double resolution,
                               const outline_fit& fit, const gear_record& gear,
                               const tooth_form& form, move_kind& prevmove,
                               const text_piece_writer& out, length_unit unit = length_unit::inch);

}  // namespace pinaxel

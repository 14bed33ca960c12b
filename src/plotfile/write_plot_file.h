#pragma once
// Writing a plot file as the Plot button of the file plot dialog does it: the DXF drawing
// (or, for a name ending in ".svg" in any case, the SVG outline) or the tool path of one
// generated gear, through a temporary file that replaces the target only when all of it
// was written. Every failure is shown through the interaction and nothing is replaced:
//   - a name that is empty or holds '*' or '?' (the dialog starts with "*.txt"):
//     " 64 Bad file name";
//   - a tool-path resolution that does not read as a positive number:
//     "Output resolution must be a positive number";
//   - one coarser than the whole depth of the teeth (outside minus root radius):
//     "Output resolution must not be coarser than the whole depth of the teeth";
//   - a tolerance, or the feed of a complete program, that does not read as a positive
//     number: "Tolerance must be a positive number", "Feed must be a positive number";
//   - a feed a machine cannot use (usable_feeds, cnc_program.h): "Feed must be from .001
//     to 10000 inches per minute";
//   - a complete program or fitted arcs asked of the "X,Y" pair format: "A complete
//     program needs a G-code format", "Fitted arcs need a G-code format";
//   - a whole-gear file that would pass 2 GiB (one repeat's text times the repeats, known
//     before anything is written): "The file would be 2684 MB, more than 2 GiB: a
//     tolerance writes fewer pieces";
//   - a closed SVG contour whose path data would pass 8 MB, which XML readers refuse as
//     one attribute: svg_path_message;
//   - a run-time error while computing or writing: its number and description, such as
//     " 76 Path not found" or " 61 Disk full".
//
//   move_kind prevmove = move_kind::none;
//   write_tool_path(local_files(), "gear.nc", choices, set.records[0], set.forms[0],
//                   prevmove, io);

#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/gear_record.h"
#include "platform/interaction.h"
#include "platform/text_file.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/cam_choices.h"

namespace pinaxel {

inline constexpr std::uint64_t largest_plot_file = std::uint64_t{2} << 30;  // 2 GiB
inline constexpr std::uint64_t largest_svg_path = 8'000'000;
inline constexpr const char* svg_path_message =
    "The closed SVG path would pass 8 MB, more than XML readers take: a tolerance writes "
    "fewer pieces";

// The message of a file refused for its size, `bytes` as it would be.
std::string file_size_message(double bytes);

// Whether a DXF-format name asks for the SVG outline: it ends in ".svg", in any case.
bool names_svg_file(std::string_view name);

// Each returns whether the file was written. With a tolerance in `cam`, `report` (when
// given) receives what the fit reached. `gear` and `form` are in inches; `cam.units` is
// the unit of the file and of the resolution, tolerance and feed typed (design_in_unit.h).
// `gear_index` (0..2) is the gear an R2000 drawing's layer and a program's comment name.
bool write_dxf_file(file_system& files, std::string_view name, const dxf_choices& choices,
                    const gear_record& gear, const tooth_form& form, interaction& io,
                    const cam_choices& cam = {}, int gear_index = 0,
                    outline_report* report = nullptr);
bool write_svg_file(file_system& files, std::string_view name, const dxf_choices& choices,
                    const gear_record& gear, const tooth_form& form, interaction& io,
                    const cam_choices& cam = {}, outline_report* report = nullptr);
// `prevmove` goes on from the last tool path of the run (move_kind::none after start-up);
// a complete program starts its moves as after start-up, so its first cut names G01.
bool write_tool_path(file_system& files, std::string_view name, const path_choices& choices,
                     const gear_record& gear, const tooth_form& form, move_kind& prevmove,
                     interaction& io, const cam_choices& cam = {}, int gear_index = 0,
                     outline_report* report = nullptr);

}  // namespace pinaxel

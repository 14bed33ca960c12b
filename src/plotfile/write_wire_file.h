#pragma once
// Writing the program of an offset path (wire_program.h) as the Plot button writes a tool
// path, through a temporary file, every failure a message and no file replaced:
//   - an offset (of --offset or --passes) that is not a positive number: "Each offset must
//     be a positive number"; a lead-in or tab that is not one, an overlap below 0;
//   - a lead-in not beyond three times the largest offset (its arc about a third of it
//     must stay wider than the tool): "Lead-in must be more than three times the largest
//     offset";
//   - a tab not shorter than a contour: "Tab must be shorter than the contour";
//   - the "X,Y" pair format, or a plot of one tooth or space: "An offset program needs a
//     G-code format", "An offset program cuts the whole gear";
//   - an offset at which nothing of the path stays: "Nothing of the path stays at offset D".
// With a place left, one more message names the largest offset that reaches everything;
// the file is written all the same. Lengths are typed and reported in the file's unit.
//
// write_tool_path (write_plot_file.h) reads the file name, the resolution, the tolerance
// and the feed and hands on here when the CAM choices hold an offset.

#include <optional>
#include <string_view>

#include "geometry/gear_record.h"
#include "platform/interaction.h"
#include "platform/text_file.h"
#include "plotfile/cam_choices.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/wire_program.h"

namespace pinaxel {

// The typed choices, in `unit`, as numbers in inches; nullopt after the message when one
// does not read.
std::optional<wire_request> read_wire_request(const wire_choices& wire, length_unit unit,
                                              interaction& io);

// What write_tool_path has read already: the resolution, the fit, the feed, all in `unit`.
struct read_path_values {
    double resolution = 0;
    std::optional<outline_fit> fit;
    double feed = 10;
    length_unit unit = length_unit::inch;
};

bool write_wire_file(file_system& files, std::string_view name, const path_choices& choices,
                     const read_path_values& values, const gear_record& gear,
                     const tooth_form& form, interaction& io, const wire_choices& wire,
                     int gear_index, wire_report* report);

}  // namespace pinaxel

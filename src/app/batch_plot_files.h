#pragma once
// The plot files of the batch tool: for the gear it generates, a DXF drawing, an SVG
// outline and a tool path, each when its file name is given, written in that order with
// the writers of the file plot dialog. There is one tool path per run, so its modal G01
// state starts as after start-up.
//
//   pinaxel-batch -n 20 -p 10 -c --dxf gear.dxf --dxf-plot whole-tooth --axis Y+
//                 --tool-path gear.nc --path-plot whole-od --format g01-model

#include <optional>
#include <string>

#include "geometry/gear_record.h"
#include "platform/interaction.h"
#include "platform/text_file.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/cam_choices.h"

namespace CLI {
class App;
}

namespace pinaxel {

struct plot_file_request {
    std::optional<std::string> dxf;
    std::optional<std::string> svg;
    std::optional<std::string> tool_path;
    dxf_plot dxf_type = dxf_plot::tooth;
    path_plot path_type = path_plot::space;
    start_axis axis = start_axis::x_plus;
    path_direction direction = path_direction::cw;
    plot_format format = plot_format::xy;
    // Unset: what the dialog's format switch selects (stepped lands for "X,Y" pairs,
    // G02/G03 for the G01 formats).
    std::optional<arc_option> arcs;
    std::string resolution = ".00005";
    // --tolerance, --fit, --closed, --dxf-units, --program, --feed, --units, --dxf-version.
    cam_choices cam;
    int gear_index = 0;  // the gear of the set a program's comment names (--gear - 1)
};

// What the fit reached in each file written with --tolerance.
struct plot_file_reports {
    std::optional<outline_report> dxf, svg, tool_path;
};

// --dxf, --svg, --tool-path and the options of their plots.
void add_plot_file_options(CLI::App& app, plot_file_request& request);

// Writes the files asked for; false when one of them failed (its message went to `io`).
bool write_plot_files(const plot_file_request& request, const gear_record& gear,
                      const tooth_form& form, interaction& io, file_system& files = local_files(),
                      plot_file_reports* reports = nullptr);

}  // namespace pinaxel

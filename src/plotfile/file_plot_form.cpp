#include "plotfile/file_plot_form.h"

#include <algorithm>
#include <array>

#include "toolkit/hourglass.h"
#include "plotfile/write_plot_file.h"

namespace pinaxel {

namespace {

// The index of the first selected button, 0 when none is.
int first_selected(const file_plot_form::option_array& group) {
    // The lowest index wins if several are selected.
    for (int k = 0; k < group.size(); ++k)
        if (group(k).value()) return k;
    return 0;
}

constexpr const char* no_gear_message = "Choose a gear to plot";
// The file name each format offers, in the order of its buttons: X,Y pairs, the two G01
// formats, DXF.
constexpr std::array<const char*, 4> name_patterns{"*.txt", "*.nc", "*.nc", "*.dxf"};

}  // namespace

file_plot_form::file_plot_form(toolkit::application& app, const gear_set& gears, interaction& io,
                               file_system& files)
    : form(app, {.name = "Frmfilep", .caption = "File Plot", .at = {0, 0, 24, 80}}),
      gears_(gears),
      io_(io),
      files_(files) {
    on(format_buttons, &toolkit::option_button::click, &file_plot_form::format_click);
    on(plot_button.click, &file_plot_form::plot_click);
    on(done_button.click, &file_plot_form::done_click);
}

dxf_choices file_plot_form::dxf_options() const {
    return {.plottype = static_cast<dxf_plot>(first_selected(dxf_plot_type)),
            .axis = static_cast<start_axis>(first_selected(start_buttons))};
}

path_choices file_plot_form::path_options() const {
    const int format = first_selected(format_buttons);
    return {.plottype = static_cast<path_plot>(first_selected(path_plot_buttons)),
            .axis = static_cast<start_axis>(first_selected(start_buttons)),
            .direction = direction_buttons(0).value() ? path_direction::cw : path_direction::ccw,
            .arcs = arc_buttons(0).value() ? arc_option::g02 : arc_option::linear,
            .textformat = format < 3 ? static_cast<plot_format>(format) : plot_format::xy,
            .resolution = resolution_text.text()};
}

// Only the choices the format shows apply (see format_click).
cam_choices file_plot_form::cam_options() const {
    const int format = first_selected(format_buttons);
    const bool dxf = format == 3;
    const bool gcode = format == 1 || format == 2;
    return {
        .tolerance = tolerance_text.text(),
        .fit = (dxf || gcode) && arcs_box.value() ? fit_kind::arcs : fit_kind::lines,
        .closed = dxf && closed_box.value(),
        .dxf_units = dxf && units_header_box.value(),
        .program = gcode && program_box.value(),
        .feed = cam_choices{}.feed,
        .version = dxf && dxf_version_buttons(1).value() ? dxf_version::r2000 : dxf_version::r12,
        .units = millimetres_box.value() ? length_unit::millimetre : length_unit::inch};
}

int file_plot_form::chosen_gear() const {
    int g = 0;
    for (int b = 0; b < gear_count; ++b) {
        if (!gear_buttons(b).visible()) {
            g = gear_count;
            continue;
        }
        if (gear_buttons(b).value()) return b;
    }
    return g;
}

void file_plot_form::gear_generated(int k) {
    gear_buttons(k).set_visible(true);
    gear_buttons(k).set_enabled(true);
    gear_buttons(k).set_value(true);
}

void file_plot_form::gear_voided(int k) {
    gear_buttons(k).set_value(false);
    gear_buttons(k).set_enabled(false);
    gear_buttons(k).set_visible(false);
}

// The format switch: the pair format and DXF step along the lands, the G01 formats move
// round them in one G02/G03; DXF has no resolution, path plot type or direction. Fitted
// arcs need a DXF or a G-code format, a complete program a G-code format; a closed contour,
// the DXF version and the units header are a DXF's.
void file_plot_form::format_click(int k) {
    const bool dxf = k == 3;
    const bool gcode = k == 1 || k == 2;
    arc_frame.set_visible(gcode);
    arc_buttons(gcode ? 0 : 1).set_value(true);
    arcs_box.set_visible(dxf || gcode);
    program_box.set_visible(gcode);
    closed_box.set_visible(dxf);
    units_header_box.set_visible(dxf);
    dxf_version_frame.set_visible(dxf);
    dxf_frame.set_visible(dxf);
    resolution_frame.set_visible(!dxf);
    path_plot_frame.set_visible(!dxf);
    direction_frame.set_visible(!dxf);
    start_frame.set_caption(dxf ? "Choose Axis" : "Start Point");
    const std::string& name = file_name_text.text();
    if (std::find(name_patterns.begin(), name_patterns.end(), name) != name_patterns.end())
        file_name_text.set_text(name_patterns.at(std::size_t(k)));
}

void file_plot_form::plot_click() {
    bool written = false;
    const int g = chosen_gear();
    if (g == gear_count) {
        // No gear is generated, or none of the generated ones is chosen.
        io_.message(no_gear_message);
        return;
    }
    if (may_plot && !may_plot(g)) return;
    {
        const toolkit::hourglass busy(app());
        const gear_record& gear = gears_.records[static_cast<std::size_t>(g)];
        const tooth_form& tooth = gears_.forms[static_cast<std::size_t>(g)];
        const std::string& name = file_name_text.text();
        const cam_choices cam = cam_options();
        if (format_buttons(3).value()) {
            written = names_svg_file(name)
                          ? write_svg_file(files_, name, dxf_options(), gear, tooth, io_, cam)
                          : write_dxf_file(files_, name, dxf_options(), gear, tooth, io_, cam);
        } else {
            written =
                write_tool_path(files_, name, path_options(), gear, tooth, prevmove_, io_, cam, g);
        }
    }
    if (written) {
        status.show("Wrote " + file_name_text.text() + " (" + size_text(files_.last_written()) +
                    ")");
        done_button.set_focus();
    }
}

void file_plot_form::done_click() {
    file_name_text.set_focus();
    hide();
}

}  // namespace pinaxel

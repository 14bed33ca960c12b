#pragma once
// What the file plot dialog lets the person choose, as typed values: each option group's
// enumerators come in the order of its buttons (button 0 first), so a button index and
// its choice convert one to the other.

#include <string>

#include "geometry/gear_record.h"

namespace pinaxel {

// The four outlines of a DXF drawing (or an SVG outline). Tooth types put a tooth centre
// line on the chosen axis, space types a space centre line.
enum class dxf_plot { tooth, space, whole_tooth, whole_space };

// The four tool paths: one space from tip-land centre to tip-land centre, one tooth from
// root-land centre to root-land centre, and the whole gear starting on the outside (OD)
// or the root (RD) diameter.
enum class path_plot { space, tooth, whole_od, whole_rd };

// The axis the plot is centred on (DXF) or starts on (tool path), at k * pi / 2.
enum class start_axis { x_plus, y_plus, x_minus, y_minus };

// The angle of the axis in radians: y_plus -> pi / 2.
inline double startangle_of(start_axis axis) { return static_cast<int>(axis) * pi / 2; }

// The way round the tool path advances.
enum class path_direction { cw, ccw };

// How a tool path crosses a land: one G02/G03 move, or points one increment apart.
enum class arc_option { g02, linear };

// The file's format: bare "X,Y" pairs, G01 moves on every line, G01 only after a
// circular move (the model's modal form), or a DXF drawing.
enum class plot_format { xy, g01, g01_model, dxf };

struct dxf_choices {
    dxf_plot plottype = dxf_plot::tooth;
    start_axis axis = start_axis::x_plus;
};

struct path_choices {
    path_plot plottype = path_plot::space;
    start_axis axis = start_axis::x_plus;
    path_direction direction = path_direction::cw;
    arc_option arcs = arc_option::g02;
    plot_format textformat = plot_format::xy;  // xy, g01 or g01_model
    std::string resolution = ".00005";         // as typed; read when the path is written
};

// The kind of the last move written in the model's format, kept from one tool path to the
// next while the program runs (`prevmove`): none after start-up, then straight ("L") or
// circular ("C").
enum class move_kind { none, straight, circular };

}  // namespace pinaxel

/*
 * Turns a gear outline into R12-style DXF text, mostly by pasting fixed blocks of lines with
 * computed numbers between them. dxfplot and dxfplot_cam wrap the ENTITIES section round a
 * dxf_writer, which draw_outline drives as a sink, one arc, polyline head, vertex or seqend at a
 * time. For a fitted or closed CAM outline the contours are built first and passed to contour()
 * directly. Writer and caller share one plot_text, so the order of calls is the order of lines in
 * the file.
 */
#include "plotfile/dxf_drawing.h"

#include <cmath>
#include <string_view>

#include "platform/number_text.h"
#include "plotfile/dxf_r2000.h"

namespace pinaxel {

namespace {

// The fixed lines of the entities, a group code and its value on each line of source.
constexpr std::string_view arc_head =
    "  0\r\n"
    "ARC\r\n"
    "  8\r\n"
    "PINAXEL\r\n"
    " 10\r\n"
    "0.0\r\n"
    " 20\r\n"
    "0.0\r\n"
    " 30\r\n"
    "0.0\r\n"
    " 40\r\n";
// Group 66 with "     1": vertices follow, up to the SEQEND.
constexpr std::string_view polyline_lines =
    "  0\r\n"
    "POLYLINE\r\n"
    "  8\r\n"
    "PINAXEL\r\n"
    " 66\r\n"
    "     1\r\n"
    " 10\r\n"
    "0.0\r\n"
    " 20\r\n"
    "0.0\r\n"
    " 30\r\n"
    "0.0\r\n";
// Ends on the group code for X, so the next line written must be the X value; dxfvertex then adds
// code 20, Y and the tail.
constexpr std::string_view vertex_head =
    "  0\r\n"
    "VERTEX\r\n"
    "  8\r\n"
    "PINAXEL\r\n"
    " 10\r\n";
constexpr std::string_view vertex_tail =
    " 30\r\n"
    "0.0\r\n";
// Flag 70 = 1: the last vertex joins the first.
constexpr std::string_view closed_flag_lines =
    " 70\r\n"
    "     1\r\n";
// The drawing's unit, for programs that do not assume it: inches ($INSUNITS 1, imperial
// $MEASUREMENT 0) or millimetres (4, metric 1).
constexpr std::string_view units_header_head =
    "  0\r\n"
    "SECTION\r\n"
    "  2\r\n"
    "HEADER\r\n"
    "  9\r\n"
    "$INSUNITS\r\n"
    " 70\r\n";
// Starts with a value, not a group code: it completes the group 70 that units_header_head leaves
// open, and millimetre_units does the same.
constexpr std::string_view inch_units =
    "     1\r\n"
    "  9\r\n"
    "$MEASUREMENT\r\n"
    " 70\r\n"
    "     0\r\n";
constexpr std::string_view millimetre_units =
    "     4\r\n"
    "  9\r\n"
    "$MEASUREMENT\r\n"
    " 70\r\n"
    "     1\r\n";
constexpr std::string_view units_header_end =
    "  0\r\n"
    "ENDSEC\r\n";
constexpr std::string_view seqend_lines =
    "  0\r\n"
    "SEQEND\r\n"
    "  8\r\n"
    "PINAXEL\r\n";

}  // namespace

void dxf_writer::number_line(double v) {
    text_.put_written(number_text_capacity, [v](char* at) { return write_dxf(at, v); });
    text_.end_line();
}

void dxf_writer::dxfarc(double radius, double start, double end) {
    text_.put(arc_head);
    number_line(radius);
    text_.line(" 50");
    number_line(start);
    text_.line(" 51");
    number_line(end);
}

void dxf_writer::polyline_head() { text_.put(polyline_lines); }

// The angle here is in radians, while dxfarc takes degrees: radius 2 at pi / 2 gives X about 0 and
// Y 2.
void dxf_writer::dxfvertex(double ptradius, double ptangle) {
    text_.put(vertex_head);
    number_line(ptradius * std::cos(ptangle));
    text_.line(" 20");
    number_line(ptradius * std::sin(ptangle));
    text_.put(vertex_tail);
}

void dxf_writer::seqend() { text_.put(seqend_lines); }

void dxf_writer::contour(const pinaxel::contour& c) {
    text_.put(polyline_lines);
    if (c.closed) text_.put(closed_flag_lines);
    for (const contour_vertex& v : c.vertices) {
        dxfvertex(v.radius, v.angle);
        // A bulge is the tangent of a quarter of the arc's included angle, so a half circle has 1
        // and a straight piece 0, which DXF readers assume when group 42 is absent.
        if (v.bulge != 0) {
            text_.line(" 42");
            number_line(v.bulge);
        }
    }
    seqend();
}

void dxfplot(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
             const text_piece_writer& out) {
    plot_text text(out);
    for (std::string_view v : {"  0", "SECTION", "  2", "ENTITIES"}) text.line(v);
    dxf_writer writer(text);
    draw_outline(choices, gear, form, writer);
    for (std::string_view v : {"  0", "ENDSEC", "  0", "EOF"}) text.line(v);
    text.finish();
}

outline_report dxfplot_cam(const dxf_choices& choices, const cam_outline_request& cam,
                           const gear_record& gear, const tooth_form& form,
                           const text_piece_writer& out) {
    // Handed over before anything is written to `out`, because the R2000 drawing writes its own
    // sections from the first line.
    if (cam.version == dxf_version::r2000) return dxfplot_r2000(choices, cam, gear, form, out);
    plot_text text(out);
    if (cam.dxf_units || cam.units == length_unit::millimetre) {
        text.put(units_header_head);
        text.put(cam.units == length_unit::millimetre ? millimetre_units : inch_units);
        text.put(units_header_end);
    }
    for (std::string_view v : {"  0", "SECTION", "  2", "ENTITIES"}) text.line(v);
    dxf_writer writer(text);
    outline_report report;
    if (!cam.fit && !cam.closed) {
        draw_outline(choices, gear, form, writer);  // every row, as the plain drawing
    } else {
        const cam_outline outline = make_cam_outline(choices, cam.fit, cam.closed, gear, form);
        // A closed contour already runs along the lands, so separate arcs would draw them twice.
        if (!cam.closed) outline_arcs(choices, gear, writer);
        for (const contour& c : outline.contours) writer.contour(c);
        report = outline.report;
    }
    for (std::string_view v : {"  0", "ENDSEC", "  0", "EOF"}) text.line(v);
    text.finish();
    return report;
}

}  // namespace pinaxel

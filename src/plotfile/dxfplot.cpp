/*
 * Writes the gear outline as DXF text one line at a time: dxfplot frames the ENTITIES section and
 * draw_outline drives the writer's entity methods in between. Group codes and values alternate
 * strictly, so each method must leave a complete pair behind it.
 */
#include "plotfile/dxfplot.h"

#include <cmath>

#include "platform/number_text.h"

namespace pinaxel {

void dxf_writer::lines(std::initializer_list<std::string_view> values) {
    for (std::string_view v : values) text_.line(v);
}

void dxf_writer::dxfarc(double radius, double start, double end) {
    // The list ends on group 40, whose value is the radius written next; 50 and 51 then take the
    // start and end angles.
    lines({"  0", "ARC", "  8", "PINAXEL", " 10", "0.0", " 20", "0.0", " 30", "0.0", " 40"});
    text_.line(format_dxf(radius));
    text_.line(" 50");
    text_.line(format_dxf(start));
    text_.line(" 51");
    text_.line(format_dxf(end));
}

// Group 66 with "     1": vertices follow, up to the SEQEND.
void dxf_writer::polyline_head() {
    lines({"  0", "POLYLINE", "  8", "PINAXEL", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30",
           "0.0"});
}

void dxf_writer::dxfvertex(double ptradius, double ptangle) {
    // Group 10 is left open for X; the z pair at the end completes the point.
    lines({"  0", "VERTEX", "  8", "PINAXEL", " 10"});
    text_.line(format_dxf(ptradius * std::cos(ptangle)));
    text_.line(" 20");
    text_.line(format_dxf(ptradius * std::sin(ptangle)));
    lines({" 30", "0.0"});
}

void dxf_writer::seqend() { lines({"  0", "SEQEND", "  8", "PINAXEL"}); }

void dxfplot(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
             const text_piece_writer& out) {
    plot_text text(out);
    for (std::string_view v : {"  0", "SECTION", "  2", "ENTITIES"}) text.line(v);
    dxf_writer writer(text);
    draw_outline(choices, gear, form, writer);
    for (std::string_view v : {"  0", "ENDSEC", "  0", "EOF"}) text.line(v);
    text.finish();
}

}  // namespace pinaxel

#pragma once
// The DXF drawing of a gear outline: only an ENTITIES section, with ARC entities for the
// lands and one POLYLINE of VERTEX entities (ended by SEQEND) per flank, all on layer
// "PINAXEL" in the plane z = 0, centred on the gear centre, in the unit of the design
// handed over (inches, or millimetres: design_in_unit.h). One value per line,
// each line ended by CR LF; group codes right-aligned in three columns; numbers in the
// pattern "0.###############" (2 -> "2.", -9 -> "-9."), centres and z the literal "0.0".
//
//   std::string text;
//   dxfplot({.plottype = dxf_plot::tooth, .axis = start_axis::y_plus}, gear, form,
//           [&](std::string_view piece) { text += piece; });
//   // "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nARC\r\n..." ... "  0\r\nEOF\r\n"

#include "geometry/gear_record.h"
#include "platform/text_file.h"
#include "plotfile/cam_choices.h"
#include "plotfile/cam_outline.h"
#include "plotfile/gear_outline.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/plot_text.h"

namespace pinaxel {

// Writes each entity of the outline as the lines of its DXF entity.
class dxf_writer final : public outline_sink {
public:
    explicit dxf_writer(plot_text& text) : text_(text) {}

    // One ARC entity; angles in degrees.
    void dxfarc(double radius, double start, double end);
    // One VERTEX entity at X = ptradius cos(ptangle), Y = ptradius sin(ptangle).
    void dxfvertex(double ptradius, double ptangle);

    void arc(double radius, double start, double end) override { dxfarc(radius, start, end); }
    void polyline_head() override;
    void vertex(double ptradius, double ptangle) override { dxfvertex(ptradius, ptangle); }
    void seqend() override;
    std::unique_ptr<outline_sink> teeth_sink(std::int64_t, std::string& text) override {
        return std::make_unique<teeth_text<dxf_writer>>(text);
    }
    void take_teeth(outline_sink& teeth) override {
        text_.put(static_cast<teeth_text<dxf_writer>&>(teeth).text());
    }

    // A contour of the CAM outline: a POLYLINE (flag 70 = 1 when closed) whose vertices
    // carry the bulge (group 42) of the piece that leaves them, where it is not 0.
    void contour(const pinaxel::contour& c);

private:
    // A group value line in the pattern "0.###############".
    void number_line(double v);
    plot_text& text_;
};

// The whole file: header, the arcs, the polylines, trailer.
void dxfplot(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
             const text_piece_writer& out);

// The drawing for CAM: with `dxf_units`, or always in millimetres, a HEADER section naming
// the unit ($INSUNITS 1 and $MEASUREMENT 0 for inches, 4 and 1 for millimetres) first; then
// the land arcs and the fitted flanks, or one contour. The same file as dxfplot's when
// nothing is asked for. An R2000 drawing is dxfplot_r2000's (dxf_r2000.h).
outline_report dxfplot_cam(const dxf_choices& choices, const cam_outline_request& cam,
                           const gear_record& gear, const tooth_form& form,
                           const text_piece_writer& out);

}  // namespace pinaxel

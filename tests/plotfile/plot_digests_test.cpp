// The bytes of the plot files, frozen: each file of the standard gear (20 teeth, P 10, at
// .001) as its length and a 64-bit FNV-1a digest. The files were read back by the DXF
// library, the G-code interpreter and the SVG renderer of the other tests (the R2000
// drawings also by LibreCAD and OpenSCAD); a faster writer
// or a refactor must not change a single byte of them unnoticed.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "plotfile/design_in_unit.h"
#include "plotfile/dxf_drawing.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/svg_outline.h"
#include "plotfile/tool_path.h"

namespace pinaxel {
namespace {

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037u;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211u;
    }
    return h;
}

struct frozen_file {
    const char* name;
    std::function<void(const testing::generated_gear&, const text_piece_writer&)> write;
    std::size_t bytes;
    std::uint64_t digest;
};

auto dxf(dxf_choices c) {
    return [c](const testing::generated_gear& g, const text_piece_writer& out) {
        dxfplot(c, g.record, g.form, out);
    };
}
// A drawing for CAM of the gear in `unit`, as write_dxf_file hands it over.
auto cam_dxf(dxf_choices c, cam_outline_request cam) {
    return [c, cam](const testing::generated_gear& g, const text_piece_writer& out) {
        const design_in_unit design(g.record, g.form, cam.units);
        dxfplot_cam(c, cam, design.gear(), design.form(), out);
    };
}
auto svg(dxf_choices c) {
    return [c](const testing::generated_gear& g, const text_piece_writer& out) {
        svgplot(c, g.record, g.form, out);
    };
}
auto path(path_choices c) {
    return [c](const testing::generated_gear& g, const text_piece_writer& out) {
        move_kind prevmove = move_kind::none;
        format_tool_path(c, *read_positive_setting(c.resolution), g.record, g.form, prevmove, out);
    };
}

TEST(PlotDigests, FilesKeepEveryByte) {
    const testing::generated_gear g = testing::generate_standard_gear();
    const frozen_file files[] = {
        {"DXF tooth on Y+", dxf({dxf_plot::tooth, start_axis::y_plus}), 40917,
         6277962405207278468u},
        {"DXF whole gear, space on X-", dxf({dxf_plot::whole_space, start_axis::x_minus}), 821966,
         7628954931262482690u},
        {"R2000 DXF whole gear, tooth on Y+",
         cam_dxf({dxf_plot::whole_tooth, start_axis::y_plus},
                 {.fit = {}, .version = dxf_version::r2000, .layer = "GEAR1-20T-P10"}),
         484290, 11239709867506230467u},
        {"R2000 DXF closed arcs within .0254 mm, in millimetres",
         cam_dxf({dxf_plot::whole_space, start_axis::x_plus},
                 {.fit = outline_fit{.tolerance = .0254, .kind = fit_kind::arcs},
                  .closed = true,
                  .version = dxf_version::r2000,
                  .units = length_unit::millimetre,
                  .layer = "GEAR1-20T-M2.54"}),
         26012, 17022411851771014494u},
        {"R12 DXF tooth in millimetres",
         cam_dxf({dxf_plot::tooth, start_axis::x_plus},
                 {.fit = {}, .units = length_unit::millimetre}),
         41544, 14356974229173284606u},
        {"SVG whole gear, tooth on X+", svg({dxf_plot::whole_tooth, start_axis::x_plus}), 365667,
         4273445991392297179u},
        {"X,Y space, stepped lands",
         path({.plottype = path_plot::space, .arcs = arc_option::linear}), 8556,
         8281916088266923386u},
        {"X,Y tooth with G02 lands", path({.plottype = path_plot::tooth}), 7347,
         2349615008787969539u},
        {"G01 whole gear from OD, CCW on Y-",
         path({.plottype = path_plot::whole_od,
               .axis = start_axis::y_minus,
               .direction = path_direction::ccw,
               .textformat = plot_format::g01}),
         182252, 12791359718569598860u},
        {"modal G01 whole gear from RD, stepped, .0001",
         path({.plottype = path_plot::whole_rd,
               .arcs = arc_option::linear,
               .textformat = plot_format::g01_model,
               .resolution = ".0001"}),
         167121, 1077749586260566737u},
    };
    for (const frozen_file& f : files) {
        std::string text;
        f.write(g, [&](std::string_view piece) { text += piece; });
        EXPECT_EQ(text.size(), f.bytes) << f.name;
        EXPECT_EQ(fnv1a(text), f.digest) << f.name;
    }
}

}  // namespace
}  // namespace pinaxel

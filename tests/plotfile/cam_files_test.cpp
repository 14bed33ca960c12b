// The CAM choices of the plot files: what is refused, the closed contour, the program
// round a tool path. The geometry within the tolerance is measured by ezdxf in
// cam_outputs_test.py.

#include <gtest/gtest.h>

#include "plotfile/cam_outline.h"
#include "plotfile/cnc_program.h"
#include "plotfile/dxf_drawing.h"
#include "plotfile/outline_pieces.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/tool_path.h"
#include "plotfile/write_plot_file.h"

namespace pinaxel {
namespace {

using testing::generated_gear;

class CamFiles : public testing::scratch_directory {
protected:
    testing::scripted_interaction io;
    move_kind prevmove = move_kind::none;
};

TEST_F(CamFiles, RefusedTolerancesFeedsAndFormatsWriteNothing) {
    const generated_gear g = testing::small_gear();
    struct refusal {
        cam_choices cam;
        plot_format format;
        std::string message;
    };
    wire_choices one_pass;
    one_pass.passes = ".0065";
    const refusal cases[] = {
        {{.tolerance = "0"}, plot_format::g01, bad_tolerance_message},
        {{.tolerance = "abc"}, plot_format::g01, bad_tolerance_message},
        {{.tolerance = ".001", .fit = fit_kind::arcs}, plot_format::xy, arcs_format_message},
        {{.tolerance = {}, .program = true}, plot_format::xy, program_format_message},
        {{.tolerance = {}, .program = true, .feed = "-1"}, plot_format::g01, bad_feed_message},
        // Feeds no machine uses, which the number text would also give a D exponent.
        {{.tolerance = {}, .program = true, .feed = "1e15"}, plot_format::g01, feed_range_message},
        {{.tolerance = {}, .program = true, .feed = "1e300"}, plot_format::g01, feed_range_message},
        {{.tolerance = {}, .program = true, .feed = "10000.001"},
         plot_format::g01,
         feed_range_message},
        {{.tolerance = {}, .program = true, .feed = ".00099"},
         plot_format::g01,
         feed_range_message},
        {{.tolerance = {}, .program = true, .feed = "1e-20"}, plot_format::g01, feed_range_message},
        {{.tolerance = {}, .program = true, .feed = "5e-324"},
         plot_format::g01,
         feed_range_message},
        // An offset program is a complete program: the same feeds are refused.
        {{.tolerance = {}, .feed = "1e15", .wire = one_pass}, plot_format::g01, feed_range_message},
        {{.tolerance = {}, .feed = ".00099", .wire = one_pass},
         plot_format::g01,
         feed_range_message},
    };
    for (const refusal& c : cases) {
        io.messages.clear();
        EXPECT_FALSE(write_tool_path(local_files(), at("gear.nc"), {.textformat = c.format},
                                     g.record, g.form, prevmove, io, c.cam));
        EXPECT_EQ(io.messages, std::vector<std::string>{c.message});
    }
    io.messages.clear();
    EXPECT_FALSE(write_dxf_file(local_files(), at("gear.dxf"), {}, g.record, g.form, io,
                                {.tolerance = "-.1"}));
    EXPECT_FALSE(write_svg_file(local_files(), at("gear.svg"), {}, g.record, g.form, io,
                                {.tolerance = "-.1"}));
    EXPECT_EQ(io.messages,
              (std::vector<std::string>{bad_tolerance_message, bad_tolerance_message}));
    EXPECT_EQ(testing::entries(dir), 0u);
    // The ends of the range are feeds, written plain.
    for (const char* feed : {"10000", ".001"}) {
        ASSERT_TRUE(write_tool_path(local_files(), at("gear.nc"), {.textformat = plot_format::g01},
                                    g.record, g.form, prevmove, io,
                                    {.tolerance = {}, .program = true, .feed = feed}));
        EXPECT_NE(testing::content_of(dir / "gear.nc").find(std::string("F") + feed + "\r\n"),
                  std::string::npos)
            << feed;
    }
}

// A whole gear closed is one contour in which every vertex stands once: with both lands,
// each flank's knots on either side of every tooth; without a tip land the two tip corners
// are one vertex, without a root land the two root corners.
TEST(CamOutline, ClosedWholeGearWritesEveryVertexOnce) {
    struct lands {
        double tip, root;
        std::size_t per_tooth;  // the small gear's flank: 3 rows and 2 corners
    };
    for (const lands& c :
         {lands{.02, .03, 10}, lands{0, .03, 9}, lands{.02, 0, 9}, lands{0, 0, 8}}) {
        generated_gear g = testing::small_gear();
        g.record.tip_half_angle = c.tip;
        g.record.start_roll_angle = c.root;
        const cam_outline outline = make_cam_outline({.plottype = dxf_plot::whole_tooth},
                                                     std::nullopt, true, g.record, g.form);
        ASSERT_EQ(outline.contours.size(), 1u);
        const contour& closed = outline.contours[0];
        EXPECT_TRUE(closed.closed);
        ASSERT_EQ(closed.vertices.size(), 20 * c.per_tooth) << c.tip << " " << c.root;
        // The tip land of the first tooth leaves its clockwise tip corner.
        if (c.tip != 0) {
            EXPECT_DOUBLE_EQ(closed.vertices[4].bulge, std::tan(c.tip / 2));
        }
        for (std::size_t k = 0; k < closed.vertices.size(); ++k) {
            const contour_vertex& v = closed.vertices[k];
            const contour_vertex& w = closed.vertices[(k + 1) % closed.vertices.size()];
            EXPECT_GT(std::hypot(v.radius * std::cos(v.angle) - w.radius * std::cos(w.angle),
                                 v.radius * std::sin(v.angle) - w.radius * std::sin(w.angle)),
                      1e-6)
                << "vertex " << k << " repeats the next";
        }
    }
}

// Every closed outline, one tooth, one space or the whole gear, with a form whose last row
// is the tip corner itself or not: no vertex stands twice in a row, and each piece along a
// land (both ends on its circle) is an arc about the gear centre, the half lands at the
// open ends included.
TEST(CamOutline, ClosedLandsAreArcsAboutTheCentre) {
    generated_gear tip_row = testing::small_gear();
    tip_row.form.rows.push_back({2 * std::sin(.02), 2 * std::cos(.02)});  // OD 4, tip half .02
    for (const generated_gear& g : {testing::small_gear(), tip_row}) {
        for (dxf_plot plot :
             {dxf_plot::tooth, dxf_plot::space, dxf_plot::whole_tooth, dxf_plot::whole_space}) {
            const cam_outline outline =
                make_cam_outline({.plottype = plot}, std::nullopt, true, g.record, g.form);
            ASSERT_EQ(outline.contours.size(), 1u);
            const contour& c = outline.contours[0];
            const std::size_t n = c.vertices.size();
            const auto at = [&](std::size_t k) {
                const contour_vertex& v = c.vertices[k % n];
                return testing::point{v.radius * std::cos(v.angle), v.radius * std::sin(v.angle)};
            };
            const std::string what =
                std::to_string(g.form.rows.size()) + " rows, plot " + std::to_string(int(plot));
            for (std::size_t k = 0; k + (c.closed ? 0 : 1) < n; ++k) {
                EXPECT_GT(testing::distance(at(k), at(k + 1)), 1e-9) << what << " vertex " << k;
                const double r = c.vertices[k].radius, s = c.vertices[(k + 1) % n].radius;
                if (std::abs(r - s) > 1e-12 || (r != 1.75 && r != 2)) continue;
                const testing::outline_piece land =
                    testing::bulge_piece(at(k), at(k + 1), c.vertices[k].bulge);
                EXPECT_TRUE(land.on_land()) << what << " vertex " << k;
            }
        }
    }
}

TEST(CamOutline, ClosedDxfIsOneClosedPolylineAfterItsUnits) {
    const generated_gear g = testing::small_gear();
    std::string text;
    dxfplot_cam({.plottype = dxf_plot::whole_space},
                {.fit = std::nullopt, .closed = true, .dxf_units = true}, g.record, g.form,
                [&](std::string_view piece) { text += piece; });
    const std::vector<std::string> lines = testing::lines_of(text);
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 14),
              (std::vector<std::string>{"  0", "SECTION", "  2", "HEADER", "  9", "$INSUNITS",
                                        " 70", "     1", "  9", "$MEASUREMENT", " 70", "     0",
                                        "  0", "ENDSEC"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "POLYLINE"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ARC"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " 70"), 3);   // two in the header
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " 42"), 40);  // the lands' bulges
}

// The program's first line is the rapid to the start, the feed rides on the first cut,
// wherever the path's pieces happen to end.
TEST(CncProgram, RewritesTheFirstTwoLinesOfThePath) {
    gear_record gear = testing::small_gear().record;
    gear.diametral_pitch = 5;
    gear.pressure_angle = 20;
    for (std::size_t split : {1u, 3u, 5u, 9u, 10u, 14u}) {
        std::string out;
        cnc_program program(gear, 1, 12.5, length_unit::inch,
                            [&](std::string_view piece) { out += piece; });
        const std::string path = "G01X2Y0\r\nG03X1Y1I-2J0\r\nG01X0Y1\r\n";
        program.path(std::string_view(path).substr(0, split));
        program.path(std::string_view(path).substr(split));
        program.finish();
        EXPECT_EQ(out,
                  "(PINAXEL GEAR 2: 20 TEETH, P 5, PA 20, OD 4, RD 3.5)\r\n"
                  "G20 G90 G17 G40 G49 G94\r\n"
                  "G00X2Y0\r\nG03X1Y1I-2J0F12.5\r\nG01X0Y1\r\nM2\r\n")
            << split;
    }
    // Numbers the general text would write with a D exponent stay plain in the comment.
    gear_record huge = gear;
    huge.outside_diameter = 1e16;
    EXPECT_EQ(program_comment(huge, 0).find("D+"), std::string::npos) << program_comment(huge, 0);
    // A path of one line, every point on its start: the rapid move there and the end.
    std::string out;
    cnc_program program(gear, 0, 10, length_unit::inch,
                        [&](std::string_view piece) { out += piece; });
    program.path("G01X2Y0\r\n");
    program.finish();
    EXPECT_EQ(out.substr(out.find("G94\r\n") + 5), "G00X2Y0\r\nM2\r\n");
}

// Fitted or not, a whole-gear path starts and ends on its start point, and a fit of a
// flank that is one straight line writes one move per flank.
TEST(CamToolPath, FittedWholeGearPathCloses) {
    generated_gear g = testing::small_gear();
    g.form.rows = {{.1, 1.76}, {.09, 1.85}, {.08, 1.94}};
    const path_choices choices{.plottype = path_plot::whole_od, .textformat = plot_format::g01};
    for (fit_kind kind : {fit_kind::lines, fit_kind::arcs}) {
        std::string text;
        move_kind moves = move_kind::none;
        const outline_report r =
            textplot_fitted(choices, .00005, {.tolerance = .001, .kind = kind}, g.record, g.form,
                            moves, [&](std::string_view piece) { text += piece; });
        const std::vector<std::string> lines = testing::lines_of(text);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "G01X2Y0");
        EXPECT_EQ(lines.back().substr(0, 8), "G02X2Y0I");
        // Rows on one line: what is left is the rounding of the written ends.
        EXPECT_LE(r.max_deviation, .71 * .00005);
        // Root corner to rows to tip corner: not one line (the root corner is off it), but
        // far fewer pieces than the five points make.
        EXPECT_LE(r.pieces, 40u * 3);
    }
}

}  // namespace
}  // namespace pinaxel

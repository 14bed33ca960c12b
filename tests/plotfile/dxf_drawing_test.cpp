#include "plotfile/dxf_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/number_text.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/real_readers.h"
#include "plotfile/write_plot_file.h"

namespace pinaxel {
namespace {

using testing::generated_gear;
using testing::lines_of;

std::string dxf_text(const dxf_choices& choices, const generated_gear& g) {
    std::string text;
    dxfplot(choices, g.record, g.form, [&](std::string_view piece) { text += piece; });
    return text;
}

// The entities of a file: the value after each group 0, in order.
std::vector<std::string> entities_of(const std::vector<std::string>& lines) {
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == "  0") kinds.push_back(lines[i + 1]);
    return kinds;
}

// Radius, start and end of every ARC.
std::vector<std::array<std::string, 3>> arcs_of(const std::vector<std::string>& lines) {
    std::vector<std::array<std::string, 3>> arcs;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == "  0" && lines[i + 1] == "ARC")
            arcs.push_back({lines[i + 11], lines[i + 13], lines[i + 15]});
    return arcs;
}

long count(const std::vector<std::string>& v, const std::string& s) {
    return std::count(v.begin(), v.end(), s);
}

class DxfPlot : public testing::scratch_directory {};

// The 20-tooth tooth on Y+: root half-arcs from 81 and to 99 degrees, tip half-arcs meeting
// at 90, then the two flanks; every line is one value, codes in three right-aligned columns.
TEST_F(DxfPlot, OneToothOnYPlusIsFourArcsAndTwoFlanks) {
    const generated_gear g = testing::generate_standard_gear();
    const std::string text = dxf_text({.plottype = dxf_plot::tooth, .axis = start_axis::y_plus}, g);
    const auto lines = lines_of(text);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"  0", "SECTION", "  2", "ENTITIES"}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"  0", "ENDSEC", "  0", "EOF"}));
    const auto kinds = entities_of(lines);
    EXPECT_EQ(std::vector<std::string>(kinds.begin() + 1, kinds.begin() + 7),
              (std::vector<std::string>{"ARC", "ARC", "ARC", "ARC", "POLYLINE", "VERTEX"}));
    EXPECT_EQ(count(kinds, "ARC"), 4);
    EXPECT_EQ(count(kinds, "POLYLINE"), 2);
    EXPECT_EQ(count(kinds, "SEQEND"), 2);

    const auto arcs = arcs_of(lines);
    const double rl = g.record.start_roll_angle / pi * 180;
    const double tl = g.record.tip_half_angle / pi * 180;
    EXPECT_EQ(arcs[0], (std::array<std::string, 3>{"0.875", "81.", format_dxf(81 + rl)}));
    EXPECT_EQ(arcs[1], (std::array<std::string, 3>{"0.875", format_dxf(99 - rl), "99."}));
    EXPECT_EQ(arcs[2], (std::array<std::string, 3>{"1.1", format_dxf(90 - tl), "90."}));
    EXPECT_EQ(arcs[3], (std::array<std::string, 3>{"1.1", "90.", format_dxf(90 + tl)}));
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        ASSERT_EQ(lines[i].size(), 3u) << "group code line " << i;
        ASSERT_NE(lines[i][2], ' ') << "group code line " << i;
    }

    write_text_file(local_files(), at("tooth.dxf"), text);
    const auto read = testing::read_dxf(dir / "tooth.dxf", 4, 2, g.form);
    EXPECT_EQ(read.exit_code, 0) << read.output;
}

// Whole gears repeat every tooth: 80 arcs before 40 polylines for N = 20; on X+ a space
// type starts half a pitch below the axis, and the angles are written as computed.
TEST_F(DxfPlot, WholeGearsWriteEveryRepeatArcsFirst) {
    const generated_gear g = testing::generate_standard_gear();
    for (const dxf_plot type : {dxf_plot::whole_tooth, dxf_plot::whole_space}) {
        const std::string text = dxf_text({.plottype = type, .axis = start_axis::x_plus}, g);
        const auto kinds = entities_of(lines_of(text));
        EXPECT_EQ(count(kinds, "ARC"), 80);
        EXPECT_EQ(count(kinds, "POLYLINE"), 40);
        const auto last_arc = std::find(kinds.rbegin(), kinds.rend(), "ARC");
        const auto first_polyline = std::find(kinds.begin(), kinds.end(), "POLYLINE");
        EXPECT_LT(kinds.rend() - last_arc, first_polyline - kinds.begin() + 1);
        const auto arcs = arcs_of(lines_of(text));
        if (type == dxf_plot::whole_space) {
            EXPECT_EQ(arcs.front()[1], "-9.");  // the first tip half-arc of the space on X+
            EXPECT_EQ(arcs[arcs.size() - 3][2], "351.");  // the last tip half-arc
        }
        const std::string name =
            type == dxf_plot::whole_tooth ? "whole-tooth.dxf" : "whole-space.dxf";
        write_text_file(local_files(), at(name), text);
        const auto read = testing::read_dxf(dir / name, 80, 40, g.form);
        EXPECT_EQ(read.exit_code, 0) << name << ": " << read.output;
    }
}

// Missing lands write no arcs; the flanks still run from the root corner to the tip corner
// (for a pointed tooth, on the tooth centre line at OD / 2); a form with no point of
// positive x leaves polylines of those two corners. A radius of 2 is "2.".
TEST_F(DxfPlot, LandsAndFlankPointsThatAreNotThere) {
    struct edge_case {
        const char* name;
        double tip_half_angle, start_roll_angle;
        bool empty_form;
        int arcs, vertices;
    };
    const edge_case cases[] = {
        {"both lands", .02, .03, false, 4, 2 * 5},
        {"pointed tooth", 0, .03, false, 2, 2 * 5},
        {"no root land", .02, 0, false, 2, 2 * 5},
        {"no form point", .02, .03, true, 4, 2 * 2},
    };
    for (const edge_case& c : cases) {
        generated_gear g = testing::small_gear();
        g.record.tip_half_angle = c.tip_half_angle;
        g.record.start_roll_angle = c.start_roll_angle;
        if (c.empty_form) g.form.rows = {{0, 0}, {-.01, 1.8}};
        const std::string text =
            dxf_text({.plottype = dxf_plot::tooth, .axis = start_axis::x_plus}, g);
        const auto lines = lines_of(text);
        const auto kinds = entities_of(lines);
        EXPECT_EQ(count(kinds, "ARC"), c.arcs) << c.name;
        EXPECT_EQ(count(kinds, "VERTEX"), c.vertices) << c.name;
        for (const auto& arc : arcs_of(lines))
            EXPECT_TRUE(arc[0] == "2." || arc[0] == "1.75") << c.name << " radius " << arc[0];
        if (c.tip_half_angle == 0) {
            // The last vertex of the first flank: X = 2, Y = 0 on the +X tooth centre line.
            const auto seqend = std::find(lines.begin(), lines.end(), "SEQEND");
            EXPECT_EQ(*(seqend - 6), "2.") << c.name;
            EXPECT_EQ(*(seqend - 4), "0.") << c.name;
        }
        const std::string name = std::string(c.name) + ".dxf";
        write_text_file(local_files(), at(name), text);
        const auto read = testing::read_dxf(dir / name, c.arcs, 2, g.form);
        EXPECT_EQ(read.exit_code, 0) << c.name << ": " << read.output;
    }
}

}  // namespace
}  // namespace pinaxel

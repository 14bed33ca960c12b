#include "plotfile/tool_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plotfile/plot_fixture.h"
#include "plotfile/real_readers.h"
#include "plotfile/tool_path_lines.h"

namespace pinaxel {
namespace {

using testing::generated_gear;
using testing::lines_of;
using testing::move_line;
using testing::moves_of;

std::string path_text(const path_choices& c, const generated_gear& g, move_kind& prevmove) {
    std::string text;
    format_tool_path(c, *read_positive_setting(c.resolution), g.record, g.form, prevmove,
                     [&](std::string_view piece) { text += piece; });
    return text;
}

std::string path_text(const path_choices& c, const generated_gear& g) {
    move_kind prevmove = move_kind::none;
    return path_text(c, g, prevmove);
}

class ToolPath : public testing::scratch_directory {};

// "1 Space" on +X of a gear with OD 4: the start line is the tip-land centre, written as
// whole numbers; coordinates below 1 have no 0 before the point.
TEST_F(ToolPath, FirstLineAndNumberTexts) {
    generated_gear g = testing::small_gear();
    // X = y and Y = -x on the flank going down clockwise from the +X tooth centre line.
    g.form.rows = {{.3, .49995}, {.00005, 1.9}};
    const std::string text = path_text(
        {.plottype = path_plot::space, .arcs = arc_option::linear, .textformat = plot_format::xy},
        g);
    const auto lines = lines_of(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "2,0");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1.9,-.00005"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), ".49995,-.3"), lines.end());
    for (const std::string& line : lines) EXPECT_EQ(testing::parse_move(line).word, "") << line;
}

// With G02(G03) selected each land half is one circular move about the gear centre: I and
// J lead back from its start to the origin, and its end lies on the circle of its start
// to the output resolution. The pair format writes them too, between the pairs.
TEST_F(ToolPath, LandsAreSingleCircularMovesAboutTheCentre) {
    const generated_gear g = testing::generate_standard_gear();
    struct arc_case {
        plot_format format;
        path_direction direction;
        const char* straight_word;
        const char* arc_word;
    };
    for (const arc_case& c : {arc_case{plot_format::g01, path_direction::cw, "G01", "G02"},
                              arc_case{plot_format::g01, path_direction::ccw, "G01", "G03"},
                              arc_case{plot_format::xy, path_direction::cw, "", "G02"}}) {
        const std::string text = path_text({.plottype = path_plot::space,
                                            .direction = c.direction,
                                            .arcs = arc_option::g02,
                                            .textformat = c.format},
                                           g);
        const auto moves = moves_of(text);
        int arcs = 0;
        for (std::size_t k = 1; k < moves.size(); ++k) {
            const move_line& m = moves[k];
            if (!m.circular()) {
                EXPECT_EQ(m.word, c.straight_word) << k;
                continue;
            }
            ++arcs;
            EXPECT_EQ(m.word, c.arc_word) << k;
            EXPECT_EQ(m.i, -moves[k - 1].x) << k;
            EXPECT_EQ(m.j, -moves[k - 1].y) << k;
            // Each coordinate is within half the resolution of the exact point.
            EXPECT_NEAR(std::hypot(m.x, m.y), std::hypot(moves[k - 1].x, moves[k - 1].y),
                        .00005 * 1.5)
                << k;
        }
        EXPECT_EQ(arcs, 4);  // tip out, root out, root in, tip in
    }
}

// Rounded ends a controller would run as a whole turn round the gear: a land shorter
// than the resolution has no move at all, and the modal G01 stays in force after it; a
// land whose ends round onto one ray (start 2.0001, end 2: the same angle) goes as a
// straight move.
TEST_F(ToolPath, LandsThatWouldTurnAllTheWayRound) {
    struct turn_case {
        const char* name;
        double outside_diameter;
        const char* second_line;
    };
    const turn_case cases[] = {
        {"land rounds to its start", 4, "X1.99Y-.05"},
        {"ends on one ray", 4.0001 + 2e-11, "X2Y0"},
    };
    for (const turn_case& c : cases) {
        generated_gear g = testing::small_gear();
        g.record.outside_diameter = c.outside_diameter;
        g.record.tip_half_angle = 1e-5;  // .00002 in at OD 4
        move_kind prevmove = move_kind::straight;
        const std::string text = path_text({.plottype = path_plot::space,
                                            .arcs = arc_option::g02,
                                            .textformat = plot_format::g01_model,
                                            .resolution = ".0001"},
                                           g, prevmove);
        const auto lines = lines_of(text);
        ASSERT_GT(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[1], c.second_line) << c.name;
        EXPECT_EQ(testing::arc_fault(moves_of(text), .0001), "") << c.name;
    }
}

// The model's format names G01 on the first straight move after a circular one, and on
// the first straight move of the run, since no move came before it; `prevmove` carries
// over from one path to the next.
TEST_F(ToolPath, ModalFormatNamesG01AfterCircularMovesAndAtStartUp) {
    const generated_gear g = testing::generate_standard_gear();
    struct modal_case {
        arc_option arcs;
        move_kind before;
        const char* second_line_word;
        move_kind after;
    };
    const modal_case cases[] = {
        {arc_option::linear, move_kind::none, "G01", move_kind::straight},
        {arc_option::linear, move_kind::straight, "X", move_kind::straight},
        {arc_option::linear, move_kind::circular, "G01", move_kind::straight},
        // tip out is the first move; tip in the last
        {arc_option::g02, move_kind::straight, "G02", move_kind::circular},
    };
    for (const modal_case& c : cases) {
        move_kind prevmove = c.before;
        const std::string text = path_text(
            {.plottype = path_plot::space, .arcs = c.arcs, .textformat = plot_format::g01_model}, g,
            prevmove);
        const auto moves = moves_of(text);
        ASSERT_GT(moves.size(), 3u);
        EXPECT_EQ(moves[0].word, "G01");
        EXPECT_EQ(moves[1].word, c.second_line_word);
        EXPECT_EQ(prevmove, c.after);
        for (std::size_t k = 2; k < moves.size(); ++k) {
            if (moves[k].circular()) continue;
            EXPECT_EQ(moves[k].word, moves[k - 1].circular() ? "G01" : "X") << k;
        }
    }
}

// Points that round to the grid position just written give no line; coarser resolutions
// merge more of them.
TEST_F(ToolPath, PointsOnTheSameGridPositionGiveOneLine) {
    const generated_gear g = testing::generate_standard_gear(".0001");
    std::size_t previous_count = 0;
    for (const char* resolution : {".01", ".001", ".00005"}) {
        const auto lines = lines_of(path_text({.plottype = path_plot::whole_od,
                                               .arcs = arc_option::linear,
                                               .textformat = plot_format::xy,
                                               .resolution = resolution},
                                              g));
        for (std::size_t k = 1; k < lines.size(); ++k)
            ASSERT_NE(lines[k], lines[k - 1]) << resolution << " " << k;
        EXPECT_GT(lines.size(), previous_count) << resolution;
        previous_count = lines.size();
    }
}

// A whole gear goes round once and ends on its start point, from either diameter and in
// either direction; the line after the start leaves it the chosen way round.
TEST_F(ToolPath, WholeGearReturnsToItsStartPoint) {
    const generated_gear g = testing::generate_standard_gear();
    for (const path_plot type : {path_plot::whole_od, path_plot::whole_rd})
        for (const path_direction d : {path_direction::cw, path_direction::ccw})
            for (const arc_option arcs : {arc_option::g02, arc_option::linear}) {
                const auto moves = moves_of(path_text({.plottype = type,
                                                       .axis = start_axis::y_plus,
                                                       .direction = d,
                                                       .arcs = arcs,
                                                       .textformat = plot_format::g01},
                                                      g));
                const std::string what = std::to_string(int(type)) + "/" + std::to_string(int(d)) +
                                         "/" + std::to_string(int(arcs));
                ASSERT_GT(moves.size(), 20u * 4) << what;
                EXPECT_EQ(moves.back().x, moves.front().x) << what;
                EXPECT_EQ(moves.back().y, moves.front().y) << what;
                EXPECT_EQ(moves.front().x, 0) << what;  // on +Y
                EXPECT_EQ(moves[1].x < 0, d == path_direction::ccw) << what;
                int circular = 0;
                for (const move_line& m : moves) circular += m.circular();
                EXPECT_EQ(circular, arcs == arc_option::g02 ? 20 * 4 : 0) << what;
            }
}

// Without a root land the path goes from the last flank point straight to the next flank;
// without a tip land it turns at the tooth tip; a tip land narrower than an increment
// writes only its closing point on the tooth centre line.
TEST_F(ToolPath, MissingAndNarrowLands) {
    struct land_case {
        const char* name;
        double tip_half_angle, start_roll_angle;
        arc_option arcs;
        int circular_moves;
        int points_on_outside;  // lines at OD / 2
    };
    const land_case cases[] = {
        {"both lands", .02, .03, arc_option::g02, 4, 4},
        {"no root land", .02, 0, arc_option::g02, 2, 4},
        // The path starts on the first flank point's radius and turns at the next tip.
        {"pointed tooth", 0, .03, arc_option::g02, 2, 1},
        // m = round(2 sin(.0005) / .001) = 1: neither tip piece steps, so the path starts
        // on the flank too and the next tip land is its corner and closing point.
        {"narrow tip land", .0005, .03, arc_option::linear, 0, 2},
    };
    for (const land_case& c : cases) {
        generated_gear g = testing::small_gear();
        g.record.tip_half_angle = c.tip_half_angle;
        g.record.start_roll_angle = c.start_roll_angle;
        const auto moves = moves_of(path_text(
            {.plottype = path_plot::space, .arcs = c.arcs, .textformat = plot_format::g01}, g));
        int circular = 0, outside = 0;
        for (const move_line& m : moves) {
            circular += m.circular();
            outside += std::abs(std::hypot(m.x, m.y) - 2) < .0001;
        }
        EXPECT_EQ(circular, c.circular_moves) << c.name;
        EXPECT_EQ(outside, c.points_on_outside) << c.name;
    }
}

// LinuxCNC's interpreter runs every G-code path; no coordinate carries a D exponent,
// which it would read as a tool-radius word.
TEST_F(ToolPath, GCodeRunsInARealInterpreter) {
    const generated_gear g = testing::generate_standard_gear();
    int file = 0;
    for (const plot_format format : {plot_format::g01, plot_format::g01_model})
        for (const path_plot type :
             {path_plot::space, path_plot::tooth, path_plot::whole_od, path_plot::whole_rd})
            for (const path_direction d : {path_direction::cw, path_direction::ccw})
                for (const arc_option arcs : {arc_option::g02, arc_option::linear}) {
                    const char* resolution = (file % 3 == 0)   ? ".0001"
                                             : (file % 3 == 1) ? ".00005"
                                                               : ".001";
                    const std::string text = path_text({.plottype = type,
                                                        .axis = start_axis(file % 4),
                                                        .direction = d,
                                                        .arcs = arcs,
                                                        .textformat = format,
                                                        .resolution = resolution},
                                                       g);
                    EXPECT_EQ(text.find('D'), std::string::npos) << file;
                    const std::string name = at("path" + std::to_string(file++) + ".txt");
                    write_text_file(local_files(), name, text);
                    const auto run = testing::run_gcode(name, *read_positive_setting(resolution));
                    EXPECT_EQ(run.exit_code, 0) << name << ": " << run.output;
                }
}

}  // namespace
}  // namespace pinaxel

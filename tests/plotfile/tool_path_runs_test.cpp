// Tool paths a controller runs at every resolution the writer accepts, on the gears and
// resolutions where rounding breaks the lands' circular moves: a 20-tooth P 10 gear at
// .02 and .05 (rounded ends off the circle, lands that round to a point), a 20-tooth P 120
// gear at .001 (lands shorter than the resolution), each down to the coarsest resolution
// accepted, and a grid that is no power of ten. Every plot type, direction, arc mode and
// format; the G-code goes through the interpreter.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "generation/gear_fixture.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/real_readers.h"
#include "plotfile/tool_path.h"
#include "plotfile/tool_path_lines.h"

namespace pinaxel {
namespace {

using testing::move_line;

struct resolution_case {
    const char* name;
    double pitch;  // 20 teeth, "20" preset, generated at .0001 as the batch tool does
    const char* resolution;
};

const resolution_case cases[] = {
    {"P10_at_005", 10, ".005"},
    {"P10_at_02", 10, ".02"},
    {"P10_at_05", 10, ".05"},
    {"P10_at_whole_depth", 10, ".225"},  // outside radius 1.1 minus root radius .875
    // A grid that is no power of ten: coordinates of 15 significant digits after a zero,
    // which the general number text would give a D exponent.
    {"P10_at_odd_grid", 10, ".00358594"},
    {"P120_at_001", 120, ".001"},
    {"P120_near_whole_depth", 120, ".018"},  // the whole depth is .01875
};

// A case prints as its name.
void PrintTo(const resolution_case& c, std::ostream* out) { *out << c.name; }

testing::generated_gear generated_at_finest(double pitch) {
    testing::generated_gear g{testing::preset_gear(20, pitch, "20"), {}};
    generation_context ctx;
    testing::scripted_interaction io;
    EXPECT_TRUE(generate_gear(g.record, g.form, ".0001", ctx, io).completed);
    return g;
}

class ToolPathRuns : public testing::scratch_directory,
                     public ::testing::WithParamInterface<resolution_case> {};

TEST_P(ToolPathRuns, OnAController) {
    const resolution_case& c = GetParam();
    const testing::generated_gear g = generated_at_finest(c.pitch);
    const double resolution = *read_positive_setting(c.resolution);
    ASSERT_TRUE(resolution_follows_teeth(resolution, g.record));
    // Every written point is a rounded point of the outline: at most half a diagonal of the
    // grid, less than the resolution, outside the outside circle or inside the root circle.
    const double inner = g.record.root_diameter / 2 - resolution;
    const double outer = g.record.outside_diameter / 2 + resolution;
    int file = 0;
    for (const path_plot type :
         {path_plot::space, path_plot::tooth, path_plot::whole_od, path_plot::whole_rd})
        for (const path_direction d : {path_direction::cw, path_direction::ccw})
            for (const arc_option arcs : {arc_option::g02, arc_option::linear})
                for (const plot_format format :
                     {plot_format::xy, plot_format::g01, plot_format::g01_model}) {
                    const std::string name = at("path" + std::to_string(file++) + ".nc");
                    const std::string what =
                        name + " " + std::to_string(int(type)) + "/" + std::to_string(int(d)) +
                        "/" + std::to_string(int(arcs)) + "/" + std::to_string(int(format));
                    std::string text;
                    move_kind prevmove = move_kind::none;
                    format_tool_path({.plottype = type,
                                      .axis = start_axis(file % 4),
                                      .direction = d,
                                      .arcs = arcs,
                                      .textformat = format,
                                      .resolution = c.resolution},
                                     resolution, g.record, g.form, prevmove,
                                     [&](std::string_view piece) { text += piece; });
                    const std::vector<move_line> moves = testing::moves_of(text);
                    ASSERT_GT(moves.size(), 2u) << what;
                    EXPECT_EQ(testing::arc_fault(moves, resolution), "") << what;
                    for (const move_line& m : moves) {
                        const double r = std::hypot(m.x, m.y);
                        EXPECT_TRUE(r >= inner && r <= outer) << what << ": " << m.x << "," << m.y;
                    }
                    if (type == path_plot::whole_od || type == path_plot::whole_rd) {
                        EXPECT_EQ(moves.back().x, moves.front().x) << what;
                        EXPECT_EQ(moves.back().y, moves.front().y) << what;
                    }
                    if (format == plot_format::xy) continue;
                    // The modal G01 follows what was written: named on the first straight
                    // move and on each one after a circular move, and the remembered move
                    // is the last one written.
                    if (format == plot_format::g01_model) {
                        for (std::size_t k = 1; k < moves.size(); ++k) {
                            if (moves[k].circular()) continue;
                            const bool after_arc = k == 1 || moves[k - 1].circular();
                            EXPECT_EQ(moves[k].word, after_arc ? "G01" : "X")
                                << what << " line " << k + 1;
                        }
                        EXPECT_EQ(prevmove, moves.back().circular() ? move_kind::circular
                                                                    : move_kind::straight)
                            << what;
                    }
                    write_text_file(local_files(), name, text);
                    const testing::command_result run = testing::run_gcode(name, resolution);
                    EXPECT_EQ(run.exit_code, 0) << what << ": " << run.output;
                }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ToolPathRuns, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<resolution_case>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace pinaxel

// Fitted tool paths as a controller runs them, over gears, resolutions and tolerances:
// each complete program read back move by move (G02/G03 rebuilt from I and J) lies within
// the tolerance plus the rounding of its resolution (0.71 of a grid step) of the rows, and
// the rows within that of it; every arc passes both controllers' radius rules; the
// deviation the writer reports is at least the one measured here; rs274 runs the program.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "geometry/mold.h"
#include "plotfile/outline_pieces.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/real_readers.h"
#include "plotfile/tool_path.h"
#include "plotfile/write_plot_file.h"

namespace pinaxel {
namespace {

using testing::generated_gear;

struct path_gear {
    const char* name;
    generated_gear (*make)();
};

generated_gear generated(gear_record r, const char* increment) {
    generated_gear g{r, {}};
    generation_context ctx;
    testing::scripted_interaction io;
    EXPECT_TRUE(generate_gear(g.record, g.form, increment, ctx, io).completed);
    return g;
}

// Gear 2 (the cavity, k = 1) or Gear 3 (its electrode, k = 2) of the standard gear, with an
// expansion of 1.02 and an overburn of .01.
generated_gear moulded(int k) {
    gear_set set;
    set.records[0] = testing::standard_gear();
    set.cavity_expansion = 1.02;
    set.electrode_overburn = .01;
    testing::scripted_interaction io;
    apply_as_displayed(set, derive_mold(set, io));
    return generated(set.records[std::size_t(k)], ".0001");
}

const path_gear gears[] = {
    {"standard", [] { return generated(testing::standard_gear(), ".0001"); }},
    {"undercut_12_teeth", [] { return generated(testing::preset_gear(12, 8, "14.5"), ".0001"); }},
    {"P1_100_teeth", [] { return generated(testing::preset_gear(100, 1, "20"), ".001"); }},
    {"cavity", [] { return moulded(1); }},
    {"electrode", [] { return moulded(2); }},
};

void PrintTo(const path_gear& g, std::ostream* out) { *out << g.name; }

class CamPaths : public testing::scratch_directory,
                 public ::testing::WithParamInterface<path_gear> {};

TEST_P(CamPaths, WithinToleranceAndRoundingOnAController) {
    const generated_gear g = GetParam().make();
    int file = 0;
    for (const path_plot plot : {path_plot::tooth, path_plot::whole_od})
        for (const fit_kind fit : {fit_kind::lines, fit_kind::arcs})
            for (const char* resolution :
                 {".00005", ".0001", ".0002", ".0005", ".001", ".005", ".02"})
                for (const char* tolerance : {".001", ".0001", ".00001"}) {
                    const double r = *read_positive_setting(resolution),
                                 t = *read_positive_setting(tolerance);
                    if (!resolution_follows_teeth(r, g.record)) continue;
                    std::string name = at("p");
                    name += std::to_string(file++);
                    name += ".ngc";
                    const std::string what = name + " plot " + std::to_string(int(plot)) +
                                             (fit == fit_kind::arcs ? " arcs" : " lines") + " at " +
                                             resolution + " within " + tolerance;
                    // "1 Tooth" starts on the space centre line on the axis and goes round
                    // the tooth a half pitch on; the whole gear starts from a tooth's
                    // tip-land centre there.
                    const path_choices choices{
                        .plottype = plot,
                        .axis = start_axis::y_plus,
                        .direction = file % 2 ? path_direction::ccw : path_direction::cw,
                        .textformat = plot_format::g01_model,
                        .resolution = resolution};
                    const cam_choices cam{.tolerance = tolerance, .fit = fit, .program = true};
                    move_kind prevmove = move_kind::none;
                    testing::scripted_interaction io;
                    outline_report report;
                    ASSERT_TRUE(write_tool_path(local_files(), name, choices, g.record, g.form,
                                                prevmove, io, cam, 0, &report))
                        << what;
                    std::ostringstream text;
                    text << std::ifstream(name, std::ios::binary).rdbuf();
                    const std::vector<testing::outline_piece> pieces =
                        testing::gcode_pieces(text.str());
                    EXPECT_EQ(testing::piece_arc_fault(pieces, r), "") << what;
                    const double allowed = t + .71 * r;
                    const double way = choices.direction == path_direction::ccw ? 1 : -1;
                    const double centre =
                        startangle_of(choices.axis) +
                        (plot == path_plot::tooth ? way * pi / g.record.tooth_count : 0);
                    const testing::outline_deviation d =
                        testing::measure_outline(pieces, g.record, g.form, centre, allowed,
                                                 .71 * r);
                    const double slack = 1e-12;
                    EXPECT_LE(d.worst(), allowed + slack) << what;
                    EXPECT_GE(report.max_deviation + slack, d.worst())
                        << what << ": rows to path " << d.rows_to_outline << ", path to rows "
                        << d.outline_to_rows;
                    EXPECT_LE(report.max_deviation, allowed + slack) << what;
                    const testing::command_result run =
                        testing::run_command("HOME=" + testing::shell_quoted(dir) + " rs274 -g " +
                                             testing::shell_quoted(name) + " " +
                                             testing::shell_quoted(name + ".canon"));
                    EXPECT_EQ(run.exit_code, 0) << what << ": " << run.output;
                }
}

INSTANTIATE_TEST_SUITE_P(Gears, CamPaths, ::testing::ValuesIn(gears),
                         [](const ::testing::TestParamInfo<path_gear>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace pinaxel

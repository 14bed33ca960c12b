#include "app/batch_plot_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include <CLI/CLI.hpp>

#include "app/batch_run.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/real_readers.h"

namespace pinaxel {
namespace {

plot_file_request parsed(std::vector<std::string> args) {
    plot_file_request q;
    CLI::App app;
    add_plot_file_options(app, q);
    std::reverse(args.begin(), args.end());
    app.parse(args);
    return q;
}

TEST(BatchPlotOptions, WordsChooseThePlots) {
    const plot_file_request defaults = parsed({});
    EXPECT_FALSE(defaults.dxf || defaults.svg || defaults.tool_path);
    EXPECT_EQ(defaults.resolution, ".00005");
    EXPECT_FALSE(defaults.arcs);

    const plot_file_request q =
        parsed({"--dxf",     "a.dxf",      "--svg",       "a.svg",        "--tool-path",
                "a.nc",      "--dxf-plot", "whole-space", "--path-plot",  "whole-rd",
                "--axis",    "y-",         "--direction", "ccw",          "--format",
                "g01-model", "--arcs",     "linear",      "--resolution", ".001"});
    EXPECT_EQ(*q.dxf, "a.dxf");
    EXPECT_EQ(*q.svg, "a.svg");
    EXPECT_EQ(*q.tool_path, "a.nc");
    EXPECT_EQ(q.dxf_type, dxf_plot::whole_space);
    EXPECT_EQ(q.path_type, path_plot::whole_rd);
    EXPECT_EQ(q.axis, start_axis::y_minus);
    EXPECT_EQ(q.direction, path_direction::ccw);
    EXPECT_EQ(q.format, plot_format::g01_model);
    EXPECT_EQ(q.arcs, arc_option::linear);
    EXPECT_EQ(q.resolution, ".001");
    EXPECT_THROW(parsed({"--dxf-plot", "gear"}), CLI::ValidationError);
}

class BatchPlotFiles : public testing::scratch_directory {};

// The files of the generated gear, in the order DXF, SVG, tool path; the lands of the
// tool path follow the format unless --arcs says otherwise.
TEST_F(BatchPlotFiles, WritesEveryFileAskedFor) {
    batch_request q;
    q.tooth_count = "20";
    q.diametral_pitch = "10";
    q.calculate_values = true;
    q.increment = ".001";
    q.plot_files.dxf = at("gear.dxf");
    q.plot_files.svg = at("gear.svg");
    q.plot_files.tool_path = at("gear.nc");
    q.plot_files.format = plot_format::g01;
    std::ostringstream messages;
    const batch_outcome made = run_batch(q, messages);
    EXPECT_TRUE(made.completed) << messages.str();
    // Read back by the real readers: the default drawing is one tooth, four arcs and two
    // flanks of the generated form.
    tooth_form form;
    for (const auto& row : made.document["tooth_form"]) form.rows.push_back({row[0], row[1]});
    const testing::command_result dxf_read = testing::read_dxf(dir / "gear.dxf", 4, 2, form);
    EXPECT_EQ(dxf_read.exit_code, 0) << dxf_read.output;
    EXPECT_EQ(testing::render_svg(dir / "gear.svg", 200).failure, "");
    const testing::command_result gcode = testing::run_gcode(dir / "gear.nc", .00005);
    EXPECT_EQ(gcode.exit_code, 0) << gcode.output;
    const std::string path = testing::content_of(dir / "gear.nc");
    EXPECT_EQ(path.substr(0, path.find("\r\n")), "G01X1.1Y0");
    EXPECT_NE(path.find("G02X"), std::string::npos);

    // The same gear typed as Gear 3 gives the same files.
    const std::string dxf = testing::content_of(dir / "gear.dxf");
    q.gear = 3;
    EXPECT_TRUE(run_batch(q, messages).completed);
    EXPECT_EQ(testing::content_of(dir / "gear.dxf"), dxf);
    EXPECT_EQ(testing::content_of(dir / "gear.nc"), path);

    q.plot_files.format = plot_format::xy;
    EXPECT_TRUE(run_batch(q, messages).completed);
    EXPECT_EQ(testing::content_of(dir / "gear.nc").find("G02X"), std::string::npos);
    q.plot_files.arcs = arc_option::g02;
    EXPECT_TRUE(run_batch(q, messages).completed);
    EXPECT_NE(testing::content_of(dir / "gear.nc").find("G02X"), std::string::npos);

    // A file that cannot be written stops the run's success, not the other files.
    std::filesystem::remove(dir / "gear.svg");
    q.plot_files.dxf = "*.dxf";
    std::ostringstream refused;
    EXPECT_FALSE(run_batch(q, refused).completed);
    EXPECT_EQ(refused.str(), " 64 Bad file name\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "gear.svg"));
}

}  // namespace
}  // namespace pinaxel

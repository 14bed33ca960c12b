#include "plotfile/write_plot_file.h"

#include <gtest/gtest.h>

#include "platform/run_time_error.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/real_readers.h"
#include "plotfile/tool_path.h"

namespace pinaxel {
namespace {

namespace fs = std::filesystem;
using testing::entries;
using testing::generated_gear;

// The real files, except that the disk fills up after `pieces_allowed` pieces.
class filling_disk final : public testing::real_files {
public:
    explicit filling_disk(int pieces_allowed) : pieces_left_(pieces_allowed) {}
    std::unique_ptr<output_file> create_new(const std::string& path) override {
        return std::make_unique<file>(local_files().create_new(path), pieces_left_);
    }

private:
    struct file final : output_file {
        file(std::unique_ptr<output_file> inner, int& pieces)
            : real(std::move(inner)), pieces_left(pieces) {}
        void write(std::string_view bytes) override {
            if (pieces_left-- <= 0) throw run_time_error(error::disk_full);
            real->write(bytes);
        }
        void commit() override { real->commit(); }
        std::unique_ptr<output_file> real;
        int& pieces_left;
    };
    int pieces_left_;
};

class WritePlotFile : public testing::scratch_directory {
protected:
    testing::scripted_interaction io;
    move_kind prevmove = move_kind::none;
};

// Wildcard and empty names, resolutions that are not positive numbers or coarser than the
// teeth are deep, and missing folders are reported and create nothing.
TEST_F(WritePlotFile, RefusedNamesAndResolutionsWriteNothing) {
    const generated_gear g = testing::small_gear();
    struct refusal {
        std::string name;
        const char* resolution;
        std::string message;
    };
    const refusal cases[] = {
        {"", ".00005", " 64 Bad file name"},
        {"*.txt", ".00005", " 64 Bad file name"},
        {at("gear?.nc"), ".00005", " 64 Bad file name"},
        {at("no-dir/gear.nc"), ".00005", " 76 Path not found"},
        {at("gear.nc"), "", bad_resolution_message},
        {at("gear.nc"), "0", bad_resolution_message},
        {at("gear.nc"), "-.0001", bad_resolution_message},
        {at("gear.nc"), "abc", bad_resolution_message},
        {at("gear.nc"), "1e999", " 6 Overflow"},
        // A grid so fine that the coordinates overflow 32 bits.
        {at("gear.nc"), "1e-12", " 6 Overflow"},
        // Grids coarser than the whole depth (2 - 1.75 = .25) would round the teeth away.
        {at("gear.nc"), ".2500001", coarse_resolution_message},
        {at("gear.nc"), "1", coarse_resolution_message},
        {at("gear.nc"), "1e308", coarse_resolution_message},
    };
    for (const refusal& c : cases) {
        io.messages.clear();
        path_choices choices;
        choices.resolution = c.resolution;
        EXPECT_FALSE(write_tool_path(local_files(), c.name, choices, g.record, g.form, prevmove,
                                     io))
            << c.name << " " << c.resolution;
        EXPECT_EQ(io.messages, std::vector<std::string>{c.message})
            << c.name << " " << c.resolution;
        EXPECT_EQ(prevmove, move_kind::none);
    }
    // An increment of a billionth of an inch would step the tip land in 40 million points.
    generated_gear fine = g;
    fine.record.increment_exponent = 9;
    io.messages.clear();
    EXPECT_FALSE(write_tool_path(local_files(), at("gear.nc"), {.arcs = arc_option::linear},
                                 fine.record, fine.form, prevmove, io));
    EXPECT_EQ(io.messages, std::vector<std::string>{" 6 Overflow"});
    for (const char* name : {"", "*.dxf"}) {
        io.messages.clear();
        EXPECT_FALSE(write_dxf_file(local_files(), name, {}, g.record, g.form, io));
        EXPECT_FALSE(write_svg_file(local_files(), name, {}, g.record, g.form, io));
        EXPECT_EQ(io.messages,
                  (std::vector<std::string>{" 64 Bad file name", " 64 Bad file name"}));
    }
    EXPECT_EQ(entries(dir), 0u);
    // The whole depth itself is the coarsest grid that follows the teeth.
    io.messages.clear();
    EXPECT_TRUE(write_tool_path(local_files(), at("gear.nc"), {.resolution = ".25"}, g.record,
                                g.form, prevmove, io));
    EXPECT_EQ(io.messages, std::vector<std::string>{});
}

// Whole-gear files are sized from one repeat before anything is written: beyond 2 GiB (a
// design of ten million teeth, a few rows each), or a closed SVG path beyond what XML
// readers take as one attribute, they are refused at once and leave no file.
TEST_F(WritePlotFile, FilesTooLargeAreRefusedBeforeWriting) {
    generated_gear g = testing::small_gear();
    g.record.tooth_count = 1e7;
    const std::string size = "The file would be ";
    EXPECT_FALSE(write_dxf_file(local_files(), at("gear.dxf"), {.plottype = dxf_plot::whole_tooth},
                                g.record, g.form, io));
    EXPECT_FALSE(write_svg_file(local_files(), at("gear.svg"), {.plottype = dxf_plot::whole_space},
                                g.record, g.form, io));
    EXPECT_FALSE(write_tool_path(local_files(), at("gear.nc"),
                                 {.plottype = path_plot::whole_rd, .textformat = plot_format::g01},
                                 g.record, g.form, prevmove, io));
    ASSERT_EQ(io.messages.size(), 3u);
    for (const std::string& m : io.messages) EXPECT_EQ(m.substr(0, size.size()), size) << m;
    // Thirty thousand teeth: a DXF of some megabytes, but one path of more than 8 MB.
    g.record.tooth_count = 30000;
    io.messages.clear();
    EXPECT_FALSE(write_svg_file(local_files(), at("gear.svg"), {.plottype = dxf_plot::whole_tooth},
                                g.record, g.form, io, {.tolerance = {}, .closed = true}));
    EXPECT_EQ(io.messages, std::vector<std::string>{svg_path_message});
    EXPECT_EQ(entries(dir), 0u);
    // Open, each flank is a path of its own.
    EXPECT_TRUE(write_svg_file(local_files(), at("gear.svg"), {.plottype = dxf_plot::whole_tooth},
                               g.record, g.form, io));
}

// A disk that fills up in the middle of a whole-gear file leaves the old file byte for
// byte, and no temporary file beside it.
TEST_F(WritePlotFile, FailedWriteLeavesTheOldFile) {
    const generated_gear g = testing::generate_standard_gear(".0001");
    const std::string old = "old content\r\n";
    write_text_file(local_files(), at("gear.dxf"), old);
    write_text_file(local_files(), at("gear.nc"), old);
    filling_disk disk(2);
    EXPECT_FALSE(write_dxf_file(disk, at("gear.dxf"), {.plottype = dxf_plot::whole_tooth}, g.record,
                                g.form, io));
    filling_disk disk2(2);
    EXPECT_FALSE(write_tool_path(disk2, at("gear.nc"),
                                 {.plottype = path_plot::whole_od,
                                  .arcs = arc_option::linear,
                                  .textformat = plot_format::g01_model},
                                 g.record, g.form, prevmove, io));
    EXPECT_EQ(io.messages, (std::vector<std::string>{" 61 Disk full", " 61 Disk full"}));
    EXPECT_EQ(testing::content_of(dir / "gear.dxf"), old);
    EXPECT_EQ(testing::content_of(dir / "gear.nc"), old);
    EXPECT_EQ(prevmove, move_kind::none);  // as the file: the failed path never happened
    EXPECT_EQ(entries(dir), 2u);

    // With room enough the same calls replace both files.
    EXPECT_TRUE(write_dxf_file(local_files(), at("gear.dxf"), {}, g.record, g.form, io));
    EXPECT_TRUE(write_tool_path(local_files(), at("gear.nc"),
                                {.textformat = plot_format::g01_model}, g.record, g.form, prevmove,
                                io));
    EXPECT_EQ(testing::content_of(dir / "gear.nc").substr(0, 6), "G01X1.");
    EXPECT_EQ(prevmove, move_kind::circular);
    EXPECT_EQ(entries(dir), 2u);
    // Both read back by the real readers (which leave their own files beside them).
    const testing::command_result dxf_read = testing::read_dxf(dir / "gear.dxf", 4, 2, g.form);
    EXPECT_EQ(dxf_read.exit_code, 0) << dxf_read.output;
    const testing::command_result gcode = testing::run_gcode(dir / "gear.nc", .00005);
    EXPECT_EQ(gcode.exit_code, 0) << gcode.output;
}

TEST(NamesSvgFile, EndsInSvgInAnyCase) {
    for (const char* name : {"gear.svg", "GEAR.SVG", "a/b.Svg", ".svg"})
        EXPECT_TRUE(names_svg_file(name)) << name;
    for (const char* name : {"gear.dxf", "svg", "gear.svg.dxf", "gear.svgz", ""})
        EXPECT_FALSE(names_svg_file(name)) << name;
}

}  // namespace
}  // namespace pinaxel

#include "app/batch_run.h"

#include <png.h>

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "app/batch_design_file.h"
#include "platform/text_file.h"
#include "plotfile/plot_fixture.h"

namespace pinaxel {
namespace {

using graphics::screen_mode;
batch_request standard_request(const std::string& file) {
    batch_request q;
    q.tooth_count = "20";
    q.diametral_pitch = "10";
    q.calculate_values = true;
    q.increment = ".001";
    q.png.file = file;
    return q;
}

// Width and height of a PNG file, the number of pixels in the gear's colour 12
// (0xFF5555) or, in a two-colour mode, white, and the box around them.
struct picture {
    png_uint_32 width = 0, height = 0;
    int gear_pixels = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

picture read_png(const std::string& name) {
    const std::string bytes = read_text_file(local_files(), name);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    picture p;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return p;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return p;
    p.width = image.width;
    p.height = image.height;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        if (rgb[i] != 0xFF || (rgb[i + 1] != 0x55 && rgb[i + 1] != 0xFF)) continue;
        ++p.gear_pixels;
        const int x = int(i / 3 % image.width), y = int(i / 3 / image.width);
        p.left = std::min(p.left, x);
        p.right = std::max(p.right, x);
        p.top = std::min(p.top, y);
        p.bottom = std::max(p.bottom, y);
    }
    return p;
}

// Each test writes its pictures in a fresh directory, so a file left by an earlier run
// cannot stand in for one this run should not have written.
class BatchPng : public testing::scratch_directory {};

TEST_F(BatchPng, WritesTheScreenPlotInTheChosenMode) {
    struct row {
        plot_type type;
        screen_mode mode;
        bool native;
        png_uint_32 height;
    };
    const row table[] = {{plot_type::tooth, screen_mode::vga, false, 480},
                         {plot_type::whole_space, screen_mode::ega, true, 350},
                         {plot_type::whole_tooth, screen_mode::cga, true, 200},
                         {plot_type::space, screen_mode::vga_bw, false, 480},
                         {plot_type::whole_space, screen_mode::ega, false, 480},
                         {plot_type::tooth, screen_mode::cga, false, 480},
                         {plot_type::tooth, screen_mode::vga, true, 480}};
    for (const row& r : table) {
        batch_request q = standard_request(at("batch-plot.png"));
        q.png.type = r.type;
        q.png.video_mode = r.mode;
        q.png.native_pixels = r.native;
        std::ostringstream messages;
        ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
        const picture p = read_png(at("batch-plot.png"));
        EXPECT_EQ(p.width, 640u);
        EXPECT_EQ(p.height, r.height);
        EXPECT_GT(p.gear_pixels, 100) << screen_mode_number(r.mode);
    }
}

// Every mode fills a 4:3 screen: a whole gear written 640 x 480 is round in each, its box
// as wide as high within 5 % (the outline's pixels, a few of 400 across, make up the rest).
TEST_F(BatchPng, AWholeGearIsRoundInEveryMode) {
    for (screen_mode mode : {screen_mode::vga, screen_mode::ega, screen_mode::cga}) {
        batch_request q = standard_request(at("batch-round.png"));
        q.png.type = plot_type::whole_tooth;
        q.png.video_mode = mode;
        std::ostringstream messages;
        ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
        const picture p = read_png(at("batch-round.png"));
        ASSERT_EQ(p.height, 480u) << screen_mode_number(mode);
        const double width = p.right - p.left + 1, height = p.bottom - p.top + 1;
        EXPECT_GT(height, 400) << screen_mode_number(
            mode);  // the gear fills 40/42 of the window's height
        EXPECT_NEAR(width / height, 1.0, 0.05)
            << screen_mode_number(mode) << ": " << width << " x " << height;
    }
}

// The reference lines and circles of the line options are drawn when asked; each adds
// pixels of the gear's colour, all of them together the most.
TEST_F(BatchPng, DrawsTheReferenceLinesAskedFor) {
    const auto pixels_with = [&](const std::vector<std::string>& names) {
        batch_request q = standard_request(at("batch-lines.png"));
        q.png.type = plot_type::tooth;
        choose_reference_lines(names, q.png);
        std::ostringstream messages;
        EXPECT_TRUE(run_batch(q, messages).completed) << messages.str();
        return read_png(at("batch-lines.png")).gear_pixels;
    };
    const int plain = pixels_with({});
    int each = 0;
    for (const char* name : {"tooth-center", "space-center", "pitch", "base", "outside", "root"}) {
        const int with = pixels_with({name});
        EXPECT_GT(with, plain + 50) << name;
        each += with - plain;
    }
    const int all = pixels_with({"all"});
    EXPECT_EQ(pixels_with({"tooth-center", "space-center", "pitch", "base", "outside", "root"}),
              all);
    // Where two lines cross they share pixels, so all of them add a little less than each alone.
    EXPECT_GT(all - plain, each * 9 / 10);
    EXPECT_LE(all - plain, each);
}

TEST_F(BatchPng, TheSpacePlotShowsTheChosenWire) {
    batch_request q = standard_request(at("batch-wire.png"));
    q.png.type = plot_type::space;
    q.wire_list = true;
    std::ostringstream messages;
    ASSERT_TRUE(run_batch(q, messages).completed);
    const int without = read_png(at("batch-wire.png")).gear_pixels;
    q.png.wire_line = 1;
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
    EXPECT_GT(read_png(at("batch-wire.png")).gear_pixels, without + 100);
    // A line the list does not have writes nothing and fails.
    q.png.wire_line = 100000;
    q.png.file = at("batch-missing.png");
    const batch_outcome out = run_batch(q, messages);
    EXPECT_FALSE(out.completed);
    EXPECT_NE(messages.str().find("wire line 100000 is not in the wire list"), std::string::npos);
    EXPECT_FALSE(local_files().exists(at("batch-missing.png")));
}

// The cut plot: the rack's cuts through the space, in white; a gear it cannot trace (no
// fillet radius) gives no picture, and a line says why.
TEST_F(BatchPng, TheCutPlotTracesTheRackOrSaysWhyNot) {
    batch_request q = standard_request(at("batch-cut.png"));
    q.png.cut = true;
    std::ostringstream messages;
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
    EXPECT_GT(read_png(at("batch-cut.png")).gear_pixels, 100);

    q.fillet_radius = std::string("0");
    q.png.file = at("batch-no-cut.png");
    EXPECT_FALSE(run_batch(q, messages).completed);
    EXPECT_NE(messages.str().find("Cut plot not drawn"), std::string::npos);
    EXPECT_FALSE(local_files().exists(at("batch-no-cut.png")));
}

// A saved design draws from its stored tooth form and wire lines: the picture of the run
// that made it, pixel for pixel (the 15-digit rows move no pixel).
TEST_F(BatchPng, ALoadedDesignDrawsThePictureItWasMadeWith) {
    batch_request q = standard_request(at("batch-made.png"));
    q.png.type = plot_type::space;
    q.png.wire_line = 40;
    q.wire_list = true;
    q.save_file = at("batch-png-design.dat");
    std::ostringstream messages;
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();

    batch_request l;
    l.load_file = q.save_file;
    l.png = q.png;
    l.png.file = at("batch-loaded.png");
    ASSERT_TRUE(run_loaded_design(l, messages).completed) << messages.str();
    EXPECT_EQ(read_text_file(local_files(), at("batch-loaded.png")),
              read_text_file(local_files(), at("batch-made.png")));

    l.gear = 2;  // not generated in the file
    l.png.file = at("batch-gear2.png");
    EXPECT_FALSE(run_loaded_design(l, messages).completed);
    EXPECT_NE(messages.str().find("Gear 2 is not generated in "), std::string::npos);
    EXPECT_FALSE(local_files().exists(at("batch-gear2.png")));
}

}  // namespace
}  // namespace pinaxel

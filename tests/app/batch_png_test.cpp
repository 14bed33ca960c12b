#include "app/batch_run.h"

#include <png.h>

#include <sstream>

#include <gtest/gtest.h>

#include "app/batch_design_file.h"
#include "platform/text_file.h"
#include "plotfile/plot_fixture.h"

namespace pinaxel {
namespace {

batch_request standard_request(const std::string& file) {
    batch_request q;
    q.tooth_count = "20";
    q.diametral_pitch = "10";
    q.calculate_values = true;
    q.increment = ".001";
    q.png.file = file;
    return q;
}

// Width and height of a PNG file, and the number of pixels in the gear's colour 12
// (0xFF5555) or, in a two-colour mode, white.
struct picture { png_uint_32 width = 0, height = 0; int gear_pixels = 0; };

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
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        p.gear_pixels += rgb[i] == 0xFF && (rgb[i + 1] == 0x55 || rgb[i + 1] == 0xFF);
    return p;
}

// Each test writes its pictures in a fresh directory, so a file left by an earlier run
// cannot stand in for one this run should not have written.
class BatchPng : public testing::scratch_directory {};

TEST_F(BatchPng, WritesTheScreenPlotInTheChosenMode) {
    struct row { plot_type type; std::int16_t mode; png_uint_32 height; };
    const row table[] = {{plot_type::tooth, 12, 480}, {plot_type::whole_space, 9, 350},
                         {plot_type::whole_tooth, 2, 200}, {plot_type::space, 11, 480}};
    for (const row& r : table) {
        batch_request q = standard_request(at("batch-plot.png"));
        q.png.type = r.type;
        q.png.video_mode = r.mode;
        std::ostringstream messages;
        ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
        const picture p = read_png(at("batch-plot.png"));
        EXPECT_EQ(p.width, 640u);
        EXPECT_EQ(p.height, r.height);
        EXPECT_GT(p.gear_pixels, 100) << r.mode;
    }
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

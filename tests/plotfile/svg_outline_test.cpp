/*
 * Draws the standard gear twice, as SVG text and into a sink that samples the same outline as
 * points, then renders the SVG and compares the two. The size and viewBox in the SVG head give the
 * scale and origin that turn a sampled point into a pixel. A first pass looks for ink beside each
 * point and marks the pixels around it; a second requires dark pixels to lie on those marks, so
 * the marks must be complete before it starts.
 */
#include "plotfile/svg_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "plotfile/gear_outline.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/real_readers.h"

namespace pinaxel {
namespace {

// Points along every entity of the outline, in drawing inches: each polyline segment and
// each arc in steps of at most a ten-thousandth of an inch.
class outline_points final : public outline_sink {
public:
    std::vector<std::array<double, 2>> points;
    int arcs = 0, polylines = 0;
    // Angles are in degrees, and an end below start adds no point. At radius 1 a step is about
    // .0057 degrees; the end itself can be missed by less than one step.
    void arc(double radius, double start, double end) override {
        ++arcs;
        for (double a = start; a <= end; a += .0001 / radius / pi * 180)
            points.push_back({radius * std::cos(a / 180 * pi), radius * std::sin(a / 180 * pi)});
    }
    // All entities share points, so first_ keeps a polyline's first vertex from being joined to
    // the last point of the entity before it.
    void polyline_head() override {
        ++polylines;
        first_ = true;
    }
    // The angle is in radians here, unlike in arc. A segment is cut into equal parts shorter than
    // .0001 in: a length of .00025 gives 1 + int(2.5) = 3 parts, so two points between and then p.
    // The copy in from is needed because push_back may move the storage.
    void vertex(double r, double angle) override {
        const std::array<double, 2> p{r * std::cos(angle), r * std::sin(angle)};
        if (!first_) {
            const std::array<double, 2> from = points.back();
            const int steps = 1 + int(std::hypot(p[0] - from[0], p[1] - from[1]) / .0001);
            for (int k = 1; k < steps; ++k)
                points.push_back({from[0] + (p[0] - from[0]) * k / steps,
                                  from[1] + (p[1] - from[1]) * k / steps});
        }
        points.push_back(p);
        first_ = false;
    }
    void seqend() override {}

private:
    bool first_ = true;
};

class SvgOutline : public testing::scratch_directory {};

// librsvg renders the outline: dark pixels along every entity, none far from one. The
// size is in inches with a viewBox of the same numbers, and y grows upward.
TEST_F(SvgOutline, RendersTheDxfOutlineInInches) {
    const testing::generated_gear g = testing::generate_standard_gear();
    struct render_case {
        dxf_choices choices;
        int pixels_wide;
    };
    for (const render_case& c : {render_case{{dxf_plot::tooth, start_axis::y_plus}, 600},
                                 render_case{{dxf_plot::whole_space, start_axis::x_plus}, 3200}}) {
        std::string text;
        svgplot(c.choices, g.record, g.form, [&](std::string_view piece) { text += piece; });
        outline_points outline;
        draw_outline(c.choices, g.record, g.form, outline);

        std::smatch m;
        const std::regex head(
            "width=\"([0-9.]+)in\" height=\"([0-9.]+)in\" viewBox=\"([-0-9.]+) ([-0-9.]+) "
            "([0-9.]+) ([0-9.]+)\"");
        ASSERT_TRUE(std::regex_search(text, m, head)) << text.substr(0, 400);
        const double width = std::stod(m[1]), height = std::stod(m[2]);
        const double left = std::stod(m[3]), top = std::stod(m[4]);
        EXPECT_EQ(m[1], m[5]);
        EXPECT_EQ(m[2], m[6]);
        EXPECT_NE(text.find("fill=\"none\""), std::string::npos);
        std::ptrdiff_t paths = 0;
        for (std::size_t at = 0; (at = text.find("<path ", at)) != std::string::npos; ++at) ++paths;
        EXPECT_EQ(paths, outline.arcs + outline.polylines);

        const std::string name = at("outline.svg");
        write_text_file(local_files(), name, text);
        const testing::rendered_image image = testing::render_svg(name, c.pixels_wide);
        ASSERT_EQ(image.failure, "");
        const double per_inch = image.width / width;
        EXPECT_NEAR(image.height, height * per_inch, 1.5);
        // Pixel of a drawing point: y flipped, as the screen shows the drawing.
        auto pixel_of = [&](const std::array<double, 2>& p) {
            // The viewBox counts y downward from top: with top at -1.2, a point at y = 1.1 falls
            // .1 in below the upper edge.
            return std::array<int, 2>{int((p[0] - left) * per_inch), int((-p[1] - top) * per_inch)};
        };
        std::vector<unsigned char> near_outline(image.grey.size(), 0);
        for (const auto& p : outline.points) {
            const auto [px, py] = pixel_of(p);
            bool dark = false;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const int x = px + dx, y = py + dy;
                    if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                    near_outline[std::size_t(y * image.width + x)] = 1;
                    // Ink must show within 2 pixels of the point, but pixels up to 3 away count as
                    // near, which leaves room for the stroke's width and for pixel_of cutting off
                    // fractions.
                    if (std::abs(dx) <= 2 && std::abs(dy) <= 2) dark = dark || image.at(x, y) < 128;
                }
            ASSERT_TRUE(dark) << "no stroke at " << p[0] << ", " << p[1];
        }
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y) >= 128) continue;
                ASSERT_TRUE(near_outline[std::size_t(y * image.width + x)])
                    << "stray ink at " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace pinaxel

// The flanks of a whole gear drawn side by side, tooth by tooth, make the bytes of one
// writer going round: the R12 drawing, the R2000 drawing (whose handles run on over the
// teeth) and the SVG outline (whose viewBox bounds every tooth, taken side by side too).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "plotfile/dxf_drawing.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/svg_outline.h"
#include "plotfile/tooth_batches.h"

namespace pinaxel {
namespace {

using testing::generated_gear;

using outline_file =
    std::function<void(const dxf_choices&, const generated_gear&, const text_piece_writer&)>;

std::string text_of(const outline_file& write, const dxf_choices& choices,
                    const generated_gear& g) {
    std::string text;
    write(choices, g, [&](std::string_view piece) { text += piece; });
    return text;
}

// Where `text` first leaves `expected`, with a little of each from there; "" where they
// are equal (a whole-gear file is too long for a diff of its own).
std::string first_difference(const std::string& text, const std::string& expected) {
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(text.begin(), text.end(), expected.begin(), expected.end()).first -
        text.begin());
    if (at == text.size() && at == expected.size()) return "";
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) + ": \"" + text.substr(from, 80) + "\" against \"" +
           expected.substr(from, 80) + "\"";
}

TEST(OutlineTeeth, SideBySideTeethWriteTheBytesOfOneWriter) {
    // Whole gears of some 90 000 vertices, drawn in runs of a few teeth.
    const generated_gear standard = testing::generate_standard_gear(".0001");
    // No lands: the tip and root corners are flank vertices, and they bound the SVG.
    generated_gear pointed = standard;
    pointed.record.tip_half_angle = 0;
    pointed.record.start_roll_angle = 0;
    // 20 whole teeth of a 20.5-tooth pitch: the outline is not symmetric about either axis,
    // so each side of the box is a different tooth's.
    generated_gear uneven = pointed;
    uneven.record.tooth_count = 20.5;
    struct gear_case {
        const char* name;
        const generated_gear* gear;
    };
    const gear_case gears[] = {{"standard", &standard}, {"pointed", &pointed}, {"uneven", &uneven}};
    struct writer_case {
        const char* name;
        outline_file write;
    };
    const writer_case writers[] = {
        {"R12", [](const dxf_choices& c, const generated_gear& g,
                   const text_piece_writer& out) { dxfplot(c, g.record, g.form, out); }},
        {"R2000",
         [](const dxf_choices& c, const generated_gear& g, const text_piece_writer& out) {
             dxfplot_cam(c, {.fit = {}, .version = dxf_version::r2000}, g.record, g.form, out);
         }},
        {"SVG", [](const dxf_choices& c, const generated_gear& g,
                   const text_piece_writer& out) { svgplot(c, g.record, g.form, out); }},
    };
    for (const gear_case& g : gears)
        for (const writer_case& w : writers)
            for (dxf_plot plot : {dxf_plot::whole_tooth, dxf_plot::whole_space})
                for (start_axis axis : {start_axis::x_plus, start_axis::y_plus, start_axis::x_minus,
                                        start_axis::y_minus}) {
                    const dxf_choices choices{.plottype = plot, .axis = axis};
                    const std::string side_by_side = text_of(w.write, choices, *g.gear);
                    std::string one_writer;
                    {
                        const teeth_one_by_one sequential;
                        one_writer = text_of(w.write, choices, *g.gear);
                    }
                    ASSERT_EQ(first_difference(side_by_side, one_writer), "")
                        << g.name << " " << w.name << " plot " << int(plot) << " axis "
                        << int(axis);
                }
}

}  // namespace
}  // namespace pinaxel

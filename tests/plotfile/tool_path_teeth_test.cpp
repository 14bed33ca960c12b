// A whole-gear tool path formatted tooth by tooth in parallel is, byte for byte, the path
// of one writer going round, and leaves the same modal state; every circular move of it,
// fitted or a land, passes the controllers' rules.

#include <gtest/gtest.h>

#include "plotfile/cam_outline.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/tool_path.h"
#include "plotfile/tool_path_lines.h"
#include "plotfile/tool_path_walk.h"

namespace pinaxel {
namespace {

using testing::generated_gear;

// Checks the parallel formatters against a plain serial reference. The reference walks the teeth
// in order through a single text writer, so the last position and the modal state pass from each
// tooth to the next. The test then runs the same choices through the production calls, giving both
// sides the same gear, fit and starting move. It compares the text first, then the move kind each
// side leaves behind, and last the geometry of the arcs.
std::string one_writer(const path_choices& choices, double resolution, const generated_gear& g,
                       move_kind& prevmove, const flank_fit* fit, std::optional<double> tolerance) {
    std::string text;
    plot_text out([&](std::string_view piece) { text += piece; });
    const tool_path_walk walk(choices, g.record, std::make_shared<const flank_points>(g.form), fit);
    tool_path_text gcode(choices.textformat, resolution, length_unit::inch, prevmove, out);
    // Set before the first move is written, and only for fitted paths; a plain path has no
    // tolerance to pass on.
    if (tolerance) gcode.measure_within(*tolerance);
    tooth_path tooth;
    for (std::int32_t t = 1; t <= walk.repeats(); ++t) {
        // The same tooth object is refilled on each turn, so its moves have to be written before
        // the next call.
        walk.tooth(t, tooth);
        // The start point is taken from the first tooth's moves, so that tooth must be filled in
        // first; later teeth carry on from where the one before ended.
        if (t == 1) gcode.start_line(walk.start(tooth));
        gcode.moves(tooth);
    }
    // The text arrives through the callback in pieces, so the writer is finished before the string
    // is returned.
    out.finish();
    return text;
}

TEST(ToolPathTeeth, ParallelTeethWriteTheBytesOfOneWriter) {
    const generated_gear standard = testing::generate_standard_gear(".001");
    generated_gear pointed = testing::small_gear();  // no lands: teeth meet at tip and root
    pointed.record.tip_half_angle = 0;
    pointed.record.start_roll_angle = 0;
    struct gear_case {
        const char* name;
        const generated_gear* gear;
        double resolution;
    };
    // The coarse case has a whole depth of (2.2 - 1.75) / 2 = .225, only 4.5 grid steps of .05, so
    // many neighbouring points round to one position and give no line of their own. That also
    // tests merging where one tooth's text meets the next.
    const gear_case gears[] = {{"standard", &standard, .00005},
                               {"standard, coarse", &standard, .05},
                               {"no lands", &pointed, .0001}};
    const std::optional<outline_fit> fits[] = {
        std::nullopt, outline_fit{.tolerance = .0001, .kind = fit_kind::arcs}};
    for (const gear_case& g : gears) {
        for (const std::optional<outline_fit>& fit : fits) {
            // Worked out once for each gear and fit, and kept here because the reference takes it
            // by pointer.
            const flank_fit knots = fitted_flank(g.gear->record, g.gear->form, fit);
            // Two plots, three formats, two arc options, two directions and three starting moves
            // make 72 paths for each gear and fit, 432 in all.
            for (path_plot plot : {path_plot::whole_od, path_plot::whole_rd})
                for (plot_format format :
                     {plot_format::xy, plot_format::g01, plot_format::g01_model})
                    for (arc_option arcs : {arc_option::g02, arc_option::linear})
                        for (path_direction direction : {path_direction::cw, path_direction::ccw})
                            for (move_kind before :
                                 {move_kind::none, move_kind::straight, move_kind::circular}) {
                                const path_choices choices{.plottype = plot,
                                                           .axis = start_axis::y_plus,
                                                           .direction = direction,
                                                           .arcs = arcs,
                                                           .textformat = format,
                                                           .resolution = ""};
                                // Each side gets its own copy of the starting move, so the state
                                // one run leaves cannot leak into the other.
                                move_kind expected_after = before;
                                const std::string expected =
                                    one_writer(choices, g.resolution, *g.gear, expected_after,
                                               fit ? &knots : nullptr,
                                               fit ? std::optional(fit->tolerance) : std::nullopt);
                                move_kind after = before;
                                std::string text;
                                const auto put = [&](std::string_view piece) { text += piece; };
                                if (fit) {
                                    // This call receives the fit settings, not the knots above, so
                                    // its own fitting has to agree with them too.
                                    textplot_fitted(choices, g.resolution, *fit, g.gear->record,
                                                    g.gear->form, after, put);
                                } else {
                                    format_tool_path(choices, g.resolution, g.gear->record,
                                                     g.gear->form, after, put);
                                }
                                // A mismatch ends the whole test here, so the checks below see
                                // only text equal to the reference.
                                ASSERT_EQ(text, expected)
                                    << g.name << (fit ? " fitted" : "") << " plot " << int(plot)
                                    << " format " << int(format) << " arcs " << int(arcs) << " dir "
                                    << int(direction) << " before " << int(before);
                                EXPECT_EQ(after, expected_after);
                                // And a controller runs every arc of it along its piece.
                                if (before == move_kind::none) {
                                    // An empty string means no fault was found.
                                    EXPECT_EQ(testing::arc_fault(testing::moves_of(text),
                                                                 g.resolution),
                                              "")
                                        << g.name << (fit ? " fitted" : "") << " plot " << int(plot)
                                        << " format " << int(format);
                                }
                            }
        }
    }
}

}  // namespace
}  // namespace pinaxel

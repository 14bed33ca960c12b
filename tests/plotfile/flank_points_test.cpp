// A flank row whose angle cannot be had stops the plot with the error of its division,
// in the DXF drawing and in the tool path alike.

#include "plotfile/flank_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plotfile/dxf_drawing.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/tool_path.h"
#include "platform/run_time_error.h"

namespace pinaxel {
namespace {

template <typename Plot>
int error_of(Plot plot) {
    try {
        plot();
    } catch (const run_time_error& e) {
        return e.number();
    }
    ADD_FAILURE() << "the plot was written";
    return 0;
}

TEST(FlankPoints, ARowWithoutAnAngleRaisesItsDivisionError) {
    const struct {
        const char* name;
        form_point row;
        int raised;
    } cases[] = {
        {"on the gear centre's level", {.05, 0}, error::division_by_zero},
        {"x / y beyond the double range", {1, 1e-310}, error::overflow},
    };
    for (const auto& c : cases) {
        testing::generated_gear g = testing::small_gear();
        g.form.rows.push_back(c.row);
        const auto ignore = [](std::string_view) {};
        EXPECT_EQ(error_of([&] {
                      dxfplot({.plottype = dxf_plot::whole_tooth}, g.record, g.form, ignore);
                  }),
                  c.raised)
            << c.name;
        EXPECT_EQ(error_of([&] {
                      move_kind prevmove = move_kind::none;
                      format_tool_path({.plottype = path_plot::whole_od}, .0001, g.record, g.form,
                                       prevmove, ignore);
                  }),
                  c.raised)
            << c.name;
        // The rows before it keep their angles.
        const flank_points flank(g.form);
        EXPECT_EQ(flank.points().front().angle(), std::atan(.1 / 1.76)) << c.name;
    }
}

}  // namespace
}  // namespace pinaxel

// The layout of offset programs: what each choice puts where in the file. Their geometry is
// read back independently by wire_programs_test.py.

#include "plotfile/wire_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plotfile/plot_fixture.h"

namespace pinaxel {
namespace {

struct layout_case {
    const char* name;
    wire_request request;
    std::vector<std::string> marks;  // the program's comment, M and G4x lines in order
};

wire_request request_of(std::vector<double> offsets, compensation c, bool alternate, double tab) {
    wire_request q;
    q.offsets = offsets;
    q.typed_offsets = offsets;
    q.compensate = c;
    q.alternate = alternate;
    q.tab = tab;
    q.lead_in = .1;
    q.overlap = .01;
    return q;
}

class WireProgramLayout : public ::testing::TestWithParam<layout_case> {};

TEST_P(WireProgramLayout, PassesLeadsAndTabInOrder) {
    static const testing::generated_gear g = testing::generate_standard_gear(".001");
    const layout_case& c = GetParam();
    const path_choices choices{.plottype = path_plot::whole_od, .textformat = plot_format::g01};
    const planned plan =
        plan_wire_program(c.request, choices, .0001, std::nullopt, g.record, g.form);
    ASSERT_TRUE(plan.plan) << plan.message;
    std::string text;
    const program_head head{.gear = &g.record, .resolution = .0001};
    const wire_report report =
        write_wire_program(*plan.plan, head, g.form, [&](std::string_view p) { text += p; });
    const std::vector<std::string> lines = testing::lines_of(text);
    std::vector<std::string> marks;
    for (const std::string& l : lines)
        if (l[0] == '(' || l[0] == 'M' || l.starts_with("G4")) marks.push_back(l);
    EXPECT_EQ(marks, c.marks);
    // The start point L outside the tip land on the X+ axis, each contour round the gear.
    EXPECT_EQ(lines[4], "G00X1.2Y0");
    ASSERT_EQ(report.passes.size(), c.request.offsets.size());
    for (const pass_report& p : report.passes) EXPECT_GT(p.length, 2 * pi * 1.1 * .9);
}

const char* const head = "(PINAXEL GEAR 1: 20 TEETH, P 10, PA 20, OD 2.2, RD 1.75)";

INSTANTIATE_TEST_SUITE_P(
    Choices, WireProgramLayout,
    ::testing::Values(
        layout_case{
            "one_pass",
            request_of({.0065}, compensation::computed, false, 0),
            {head, "(KEEP GEAR, COMPUTED OFFSET, 1 PASS: .0065)", "(PASS 1 OFFSET .0065)", "M2"}},
        // The tool on the left of a clockwise path round a gear: G41; the other way G42.
        layout_case{"controller_alternating",
                    request_of({.0085, .0065}, compensation::controller, true, 0),
                    {head, "(KEEP GEAR, CONTROLLER COMPENSATION, 2 PASSES: .0085 .0065)",
                     "(PASS 1 OFFSET .0085)", "G41D1", "G40", "(PASS 2 OFFSET .0065)", "G42D2",
                     "G40", "M2"}},
        layout_case{
            "tab",
            request_of({.0085, .0065}, compensation::computed, false, .05),
            {head, "(KEEP GEAR, COMPUTED OFFSET, 2 PASSES: .0085 .0065)", "(PASS 1 OFFSET .0085)",
             "(PASS 2 OFFSET .0065)", "(CUT THROUGH THE TAB)", "M00", "(TAB OFFSET .0085)", "M2"}}),
    [](const ::testing::TestParamInfo<layout_case>& i) { return std::string(i.param.name); });

TEST(WireProgram, ALeadInTooShortForItsArcIsRefused) {
    const testing::generated_gear g = testing::generate_standard_gear(".001");
    wire_request q = request_of({.0065}, compensation::computed, false, 0);
    q.lead_in = 3 * .0065;
    const path_choices choices{.plottype = path_plot::whole_od, .textformat = plot_format::g01};
    EXPECT_EQ(plan_wire_program(q, choices, .0001, std::nullopt, g.record, g.form).message,
              short_lead_in_message);
}

}  // namespace
}  // namespace pinaxel

// The gear data form's fields where something lies over them: the allowance boxes under
// the wire lists of Gears 2 and 3, and the gear fields behind the About form. A field that
// cannot be seen takes no focus (by Tab, by its label, by a click) and no typing.

#include <gtest/gtest.h>

#include <set>

#include "forms/program_fixture.h"
#include "toolkit/visible_cells.h"

namespace pinaxel::forms {
namespace {

using testing::program_fixture;
using toolkit::key;

struct covered_fields : ::testing::Test, program_fixture {
    // Every control Tab stops at, once round the form.
    std::set<const toolkit::control*> tab_stops() {
        std::set<const toolkit::control*> stops;
        for (int i = 0; i < 80; ++i) {
            screen.key(key::tab);
            app.run_until_idle();
            stops.insert(g.active_control());
        }
        return stops;
    }
};

TEST_F(covered_fields, TheExpansionBoxUnderGearTwosWireListTakesNoFocusAndNoTyping) {
    screen.key(key::escape);  // the About form goes
    app.run_until_idle();
    testing::coarse_increment(p);
    calculated_gear(1, "20", "10", "20");
    g.commands.generate_one(1);
    g.commands.make_wire_list(1);
    let_timers_run();
    ASSERT_TRUE(toolkit::visible_cells(app).covered(g.expansion_text));
    EXPECT_FALSE(toolkit::visible_cells(app).covered(g.overburn_text));

    EXPECT_EQ(tab_stops().count(&g.expansion_text), 0u);
    screen.click(16, 42);  // the label "Cavity Expansion" (form row 15)
    app.run_until_idle();
    EXPECT_NE(g.active_control(), &g.expansion_text);
    screen.click(17, 42).type("5");  // the box's cells belong to the list now
    app.run_until_idle();
    EXPECT_EQ(g.active_control(), &g.wire_lists(1));
    EXPECT_EQ(g.expansion_text.text(), "1.");
}

TEST_F(covered_fields, GearFieldsBehindTheAboutFormAreSkippedUntilItGoes) {
    ASSERT_TRUE(p.about.visible());
    app.activate(g);  // the gear data form takes the keys; About still lies over it
    const std::set<const toolkit::control*> behind = tab_stops();
    EXPECT_EQ(behind.count(&g.pitch_text(0)), 0u);
    EXPECT_EQ(behind.count(&g.pitch_text(1)), 0u);
    EXPECT_EQ(behind.count(&g.pitch_text(2)), 1u);  // partly in view right of the About form
    p.about.hide();
    app.run_until_idle();
    EXPECT_EQ(tab_stops().count(&g.pitch_text(0)), 1u);
}

}  // namespace
}  // namespace pinaxel::forms

// The wire list store on the gear data form: a list filled from the wire table, its
// headings, and unloading with and without a list.

#include "forms/wire_list_view.h"

#include <gtest/gtest.h>

#include "forms/program_fixture.h"

namespace pinaxel::forms {
namespace {

using testing::program_fixture;

struct store : ::testing::Test, program_fixture {
    // A table of n + 1 wires: wire j of size j / 10 at distance 1 + j / 100.
    static wire_table table_of(int n) {
        wire_table t;
        for (int j = 0; j <= n; ++j) {
            t.diameter.push_back(j / 10.0);
            t.centre_distance.push_back(1 + j / 100.0);
        }
        return t;
    }
};

TEST_F(store, ListShowsColumnsOneToNOfTheTable) {
    p.about.hide();
    p.state.design.set_wire_list(2, wire_list_lines(table_of(5)));
    EXPECT_EQ(p.state.design.wire_list(2).lines,
              (std::vector<std::string>{".1000  1.0100", ".2000  1.0200", ".3000  1.0300",
                                        ".4000  1.0400", ".5000  1.0500"}));
    EXPECT_TRUE(g.lists.shown(2));
    EXPECT_TRUE(g.wire_headings(2).visible());
    EXPECT_TRUE(g.wire_subheadings(2).visible());
    EXPECT_TRUE(g.wire_lists(2).has_focus());
    EXPECT_EQ(p.state.design.wire_list(2).selected, -1);
    // A single wire recorded: a list that is present but empty, with its headings.
    p.state.design.set_wire_list(0, wire_list_lines(table_of(0)));
    EXPECT_TRUE(g.lists.shown(0));
    EXPECT_TRUE(g.wire_headings(0).visible());
    EXPECT_EQ(g.wire_lists(0).list_count(), 0);
    // The headings and the list as the screen shows them, Gear 3's over the overburn box.
    app.run_until_idle();
    EXPECT_EQ(screen.row(17).substr(57, 20), ".1000  1.0100       ");
    EXPECT_EQ(screen.row(23).substr(57, 20), "  Wire  Wire Cen.to ");
    EXPECT_EQ(screen.row(24).substr(57, 20), "  Size   Gear Cen.  ");
}

TEST_F(store, UnloadingWithoutAListShowsNoMeter) {
    p.state.design.set_generated(1);
    EXPECT_TRUE(p.main_form.wire_list_items(1).enabled());
    EXPECT_EQ(mirror.generated[1], 1);
    const int voided = mirror.voided[1];
    p.state.design.void_gear(1);
    EXPECT_TRUE(screen.meter_lines.empty());
    EXPECT_FALSE(p.state.design.generated(1));
    EXPECT_FALSE(p.main_form.wire_list_items(1).enabled());
    EXPECT_EQ(mirror.voided[1], voided + 1);
}

TEST_F(store, UnloadingAListShowsTheMeterAndEmptiesIt) {
    p.state.design.set_generated(0);
    p.state.design.set_wire_list(0, wire_list_lines(table_of(3)));
    p.state.design.void_gear(0);
    EXPECT_EQ(screen.meter_lines, std::vector<std::string>{"      Unloading Wire List 1"});
    EXPECT_EQ(screen.last_bar, std::string(30, '\0')) << "a cleared bar";
    EXPECT_FALSE(g.lists.shown(0));
    EXPECT_EQ(g.wire_lists(0).list_count(), 0);
    EXPECT_FALSE(p.meter.visible());
    EXPECT_EQ(app.active_form(), &g) << "the meter gives the keys back";
}

}  // namespace
}  // namespace pinaxel::forms

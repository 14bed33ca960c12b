// Controls that lie under others: a list shown over a text box (as a wire list over an
// allowance box), and fields of a desktop form behind a floating form (as the gear data
// behind About). What cannot be seen takes no focus, no keys and no clicks.

#include <gtest/gtest.h>

#include "toolkit/memory_back_end.h"
#include "toolkit/toolkit.h"
#include "toolkit/visible_cells.h"

namespace pinaxel::toolkit::testing {
namespace {

// Borderless at the screen's top left, so control cells are screen cells.
class fields_form : public form {
public:
    explicit fields_form(application& app)
        : form(app, {.name = "Fields",
                     .at = {0, 0, 10, 40},
                     .border = border_style::none,
                     .mdi_child = true}) {
        on(lblunder.click, &fields_form::lblunder_click);
    }
    label lblunder{*this, {.name = "lblunder", .at = {0, 0, 1, 8}, .caption = "&Under"}};
    text_box Txtunder{*this, {.name = "Txtunder", .at = {1, 10, 1, 10}, .text = "1.", .tab = 0}};
    text_box Txtother{*this, {.name = "Txtother", .at = {4, 10, 1, 10}, .tab = 1}};
    // Declared after the box it covers, so it lies on top when shown.
    list_box lstover{*this, {.name = "lstover", .at = {1, 8, 2, 14}, .tab = 2, .visible = false}};

private:
    void lblunder_click() { Txtunder.set_focus(); }
};

class floating_form : public form {
public:
    explicit floating_form(application& app)
        : form(app, {.name = "Floating", .caption = "Over", .at = {0, 5, 4, 20}}) {}
    command_button cmdok{*this, {.name = "cmdok", .at = {1, 1, 1, 10}, .caption = "&Ok", .tab = 0}};
};

struct covering_fixture {
    memory_back_end screen;
    application app{screen};
    fields_form fields{app};
    floating_form floating{app};

    covering_fixture() {
        fields.show();
        app.run_until_idle();
    }
    std::string focused() const {
        return fields.active_control() ? fields.active_control()->name() : "none";
    }
};

TEST(CoveredControl, ShowingAControlOverTheFocusedOneMovesTheFocusOn) {
    covering_fixture f;
    ASSERT_EQ(f.focused(), "Txtunder");
    f.fields.lstover.set_visible(true);
    EXPECT_TRUE(visible_cells(f.app).covered(f.fields.Txtunder));
    EXPECT_EQ(f.focused(), "Txtother");
    f.app.run_until_idle();
    EXPECT_EQ(f.screen.caret_state(), (caret{4, 10, true}));
}

TEST(CoveredControl, TakesNoFocusFromTabLabelsCodeOrClicks) {
    covering_fixture f;
    f.fields.lstover.set_visible(true);
    f.fields.lstover.add_item("a");
    std::vector<std::string> stops;
    for (int i = 0; i < 4; ++i) {
        f.screen.key(key::tab);
        f.app.run_until_idle();
        stops.push_back(f.focused());
    }
    EXPECT_EQ(stops, (std::vector<std::string>{"lstover", "Txtother", "lstover", "Txtother"}));
    f.screen.alt('U').click(0, 2);  // the label's access letter and a click on the label
    f.app.run_until_idle();
    EXPECT_EQ(f.focused(), "Txtother");
    f.fields.Txtunder.set_focus();
    EXPECT_EQ(f.focused(), "Txtother");
    f.screen.click(1, 12).type("9");  // the cells of the covered box belong to the list
    f.app.run_until_idle();
    EXPECT_EQ(f.focused(), "lstover");
    EXPECT_EQ(f.fields.Txtunder.text(), "1.");
}

TEST(CoveredControl, UncoveredAgainItTakesTheFocusAndTyping) {
    covering_fixture f;
    f.fields.lstover.set_visible(true);
    f.fields.lstover.set_visible(false);
    f.screen.click(0, 2).type("5");
    f.app.run_until_idle();
    EXPECT_EQ(f.focused(), "Txtunder");
    EXPECT_EQ(f.fields.Txtunder.text(), "5");
}

TEST(CoveredControl, AFormAboveCoversFieldsOfTheDesktopFormBehindIt) {
    covering_fixture f;
    f.floating.show();
    f.app.activate(f.fields);  // a desktop form stays under the floating one
    f.app.run_until_idle();
    EXPECT_TRUE(visible_cells(f.app).covered(f.fields.Txtunder));
    EXPECT_FALSE(visible_cells(f.app).covered(f.fields.Txtother));
    f.screen.key(key::tab).key(key::tab).type("x");
    f.app.run_until_idle();
    EXPECT_EQ(f.focused(), "Txtother");
    EXPECT_EQ(f.fields.Txtunder.text(), "1.");
    EXPECT_EQ(f.fields.Txtother.text(), "x");
}

TEST(CoveredControl, APartlyVisibleControlIsNotCovered) {
    covering_fixture f;
    f.fields.lstover.move({1, 8, 1, 5});  // leaves Txtunder's last seven cells in view
    f.fields.lstover.set_visible(true);
    EXPECT_FALSE(visible_cells(f.app).covered(f.fields.Txtunder));
    EXPECT_EQ(f.focused(), "Txtunder");
}

}  // namespace
}  // namespace pinaxel::toolkit::testing

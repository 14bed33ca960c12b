// The option dialogs, the About form and the file name form, opened from the menus of the
// running program.

#include <gtest/gtest.h>

#include "forms/program_fixture.h"

namespace pinaxel::forms {
namespace {

using testing::program_fixture;
using toolkit::key;

struct dialogs : ::testing::Test, program_fixture {
    dialogs() {
        screen.key(key::escape);  // the About form of the start-up
        app.run_until_idle();
    }
};

TEST_F(dialogs, IncrementDialogOffersEightIncrementsAndKeepsWhatWasTyped) {
    screen.alt('O').type("G").then([&] {
        EXPECT_TRUE(p.increment_options.visible());
        EXPECT_TRUE(p.increment_options.modal());
        EXPECT_EQ(p.increment_options.row(), 5);
        EXPECT_EQ(p.increment_options.column(), 26);
        EXPECT_EQ(p.increment_options.increment_box.text(), ".0001");
        ASSERT_EQ(p.increment_options.increment_box.list_count(), 8);
        EXPECT_EQ(p.increment_options.increment_box.list(0), ".0001");
        EXPECT_EQ(p.increment_options.increment_box.list(7), ".030");
        EXPECT_EQ(screen.row(5).substr(26, 30).find("Generation Increment"), 5u);
    });
    screen.key(key::end).key(key::backspace).type("2").key(key::enter);
    app.run_until_idle();
    EXPECT_FALSE(p.increment_options.visible());
    EXPECT_EQ(p.increment_options.increment_box.text(), ".0002");
    // Opened again: the same text; a double click on an item takes it and closes.
    // The list's rows start below the combo's text row: screen row 5 + border + 1 + 1.
    screen.alt('O').type("G").double_click(8 + 3, 26 + 1 + 7);  // item 3, ".001"
    app.run_until_idle();
    EXPECT_FALSE(p.increment_options.visible());
    EXPECT_EQ(p.increment_options.increment_box.text(), ".001");
}

TEST_F(dialogs, LineOptionsKeepTheirTicksPerGear) {
    screen.alt('O').type("L").then([&] {
        EXPECT_TRUE(p.line_options.modal());
        EXPECT_EQ(p.line_options.row(), 4);
        EXPECT_EQ(p.line_options.column(), 1);
        EXPECT_TRUE(p.line_options.tooth_centre_boxes(0).has_focus());
    });
    // Tab runs down Gear 1's column first: six boxes, then Gear 2's pitch circle.
    for (int i = 0; i < 8; ++i) screen.key(key::tab);
    screen.type(" ").key(key::enter);
    app.run_until_idle();
    EXPECT_FALSE(p.line_options.visible());
    for (int k = 0; k < gear_count; ++k)
        EXPECT_EQ(p.line_options.pitch_circle_boxes(k).value(), k == 1) << k;
    screen.alt('O')
        .type("L")
        .then([&] { EXPECT_EQ(p.line_options.pitch_circle_boxes(1).value(), 1); })
        .key(key::escape);
    app.run_until_idle();
}

TEST_F(dialogs, AboutShowsFromItsMenuItem) {
    EXPECT_FALSE(p.about.visible());
    screen.alt('A');
    app.run_until_idle();
    EXPECT_TRUE(p.about.visible());
    EXPECT_FALSE(p.about.modal());
    EXPECT_EQ(p.about.row(), 6);
    EXPECT_EQ(p.about.column(), 9);
    EXPECT_NE(screen.row(8).find("Pinaxel"), std::string::npos);
}

TEST_F(dialogs, FileNameFormSavesAndKeepsTheName) {
    screen.alt('F').type("S");
    app.run_until_idle();
    ASSERT_TRUE(p.file_names.visible());
    EXPECT_EQ(p.file_names.caption(), "Save File");
    EXPECT_EQ(p.file_names.action_button.caption(), "&Save File");
    EXPECT_TRUE(p.file_names.name_text.has_focus());
    EXPECT_EQ(p.file_names.name_text.text(), "*.*");
    p.file_names.name_text.set_text("gear.dat");
    screen.key(key::enter);
    app.run_until_idle();
    EXPECT_TRUE(io.messages.empty());
    EXPECT_TRUE(files.files.contains("gear.dat"));
    EXPECT_FALSE(p.file_names.visible());  // hidden by the save
    screen.alt('F').type("S");
    app.run_until_idle();
    EXPECT_TRUE(p.file_names.visible());
    screen.key(key::escape);  // Cancel
    app.run_until_idle();
    EXPECT_FALSE(p.file_names.visible());
    // Load mode shows the name used for saving; its action is the load one.
    std::string loaded;
    p.file_names.loaddata = [&](const std::string& name) { loaded = name; };
    screen.alt('F').type("L").key(key::enter);
    app.run_until_idle();
    EXPECT_EQ(p.file_names.caption(), "Load File");
    EXPECT_EQ(p.file_names.action_button.caption(), "&Load File");
    EXPECT_EQ(loaded, "gear.dat");
}

}  // namespace
}  // namespace pinaxel::forms

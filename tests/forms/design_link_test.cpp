// The design on the forms through the file name form: Save Data and Load Data with the
// real forms, files in memory, and the settings through File, Save Configuration.

#include "forms/design_link.h"

#include <gtest/gtest.h>

#include "forms/program_fixture.h"
#include "persistence/data_file_commands.h"

namespace pinaxel::forms {
namespace {

using messages = std::vector<std::string>;

struct design_on_forms : ::testing::Test, testing::program_fixture {
    // Gears 2 and 3 generated at .001, only gear 3 listed, its third line selected.
    void two_generated_gears() {
        p.Incremen.Cboincre.set_text(".001");
        calculated_gear(1, "20", "10", "20");
        calculated_gear(2, "14.5", "12", "30");
        p.Gearmdi.mnugen(1).click.fire();
        p.Gearmdi.mnugen(2).click.fire();
        p.Gearmdi.mnuwire(2).click.fire();
        g.lstwire(2).set_list_index(2);
        let_timers_run();
    }
    bool file_name_form(file_mode mode, const std::string& name) {
        p.frmfiles.filedialog(mode);
        p.frmfiles.Text1.set_text(name);
        p.frmfiles.Command1.press();
        app.run_until_idle();
        return p.frmfiles.visible();  // the form stays after a failure
    }
    std::array<bool, 3> generated() const {
        return {g.store.generated(0), g.store.generated(1), g.store.generated(2)};
    }
    std::array<bool, 3> wire_lists() const {
        return {g.store.wire_list_present(0), g.store.wire_list_present(1),
                g.store.wire_list_present(2)};
    }
    std::array<bool, 3> wire_menu() const {
        return {p.Gearmdi.mnuwire(0).enabled(), p.Gearmdi.mnuwire(1).enabled(),
                p.Gearmdi.mnuwire(2).enabled()};
    }
};

TEST_F(design_on_forms, AnEditedDesignComesBackFromItsFile) {
    two_generated_gears();
    ASSERT_EQ(generated(), (std::array<bool, 3>{false, true, true}));
    const std::vector<std::string> lines = g.store.wire_lines(2);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_FALSE(file_name_form(file_mode::save, "gear.dat"));
    const std::string saved = files.files.at("gear.dat");

    g.Text2(1).set_text("25");  // an edit voids gear 2
    g.lstwire(2).set_list_index(0);
    EXPECT_FALSE(file_name_form(file_mode::load, "gear.dat"));
    EXPECT_TRUE(io.messages.empty()) << io.messages.front();

    EXPECT_EQ(g.Text2(1).text(), "20");
    EXPECT_EQ(record(1).tooth_count, 20);
    EXPECT_EQ(generated(), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(wire_menu(), generated());
    EXPECT_EQ(mirror.generated[1], 2);  // by Generate and by the load
    EXPECT_EQ(wire_lists(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(g.store.wire_lines(2), lines);
    EXPECT_EQ(g.store.selected_line(2), 2);
    EXPECT_TRUE(g.Lblwl(2).visible());
    EXPECT_FALSE(g.Lblwl(1).visible());
    // Saving the loaded design again gives the same bytes.
    EXPECT_EQ(data_file_text(capture_design(p)), saved);
}

TEST_F(design_on_forms, AFailedLoadLeavesEverythingAsItWas) {
    two_generated_gears();
    file_name_form(file_mode::save, "gear.dat");
    const std::string before = data_file_text(capture_design(p));
    const std::string saved = files.files.at("gear.dat");
    files.files["short.dat"] = saved.substr(0, saved.size() - 40);
    files.files["old.dat"] = "\"px111\"\r\n";

    const std::pair<const char*, const char*> cases[] = {
        {"short.dat", " 62 Input past end of file"},
        {"old.dat", "not a Pinaxel version 1.12 data file"},
        {"missing.dat", "missing.dat not found"},
        {"*.*", " 64 Bad file name"},
    };
    for (const auto& [name, message] : cases) {
        io.messages.clear();
        EXPECT_TRUE(file_name_form(file_mode::load, name)) << name;
        EXPECT_EQ(io.messages, messages{message});
        EXPECT_EQ(data_file_text(capture_design(p)), before) << name;
        EXPECT_TRUE(p.frmfiles.Text1.has_focus()) << name;
    }
    EXPECT_EQ(app.pointer(), toolkit::mouse_pointer::default_pointer);
}

TEST_F(design_on_forms, SavingOverAFileAsksAndKeepsItOnNo) {
    files.files["gear.dat"] = "the old design";
    EXPECT_TRUE(file_name_form(file_mode::save, "gear.dat"));  // No, the default answer
    EXPECT_EQ(io.questions, messages{"File already exists. Overwrite?"});
    EXPECT_EQ(files.files.at("gear.dat"), "the old design");
    EXPECT_TRUE(file_name_form(file_mode::save, "*.*"));
    EXPECT_EQ(io.messages, messages{" 64 Bad file name"});
}

TEST_F(design_on_forms, ADesignWithNoGeneratedGearLeavesEveryWireListItemDisabled) {
    two_generated_gears();
    data_file empty;
    empty.settings = current_configuration(p);
    files.files["empty.dat"] = data_file_text(empty);
    EXPECT_FALSE(file_name_form(file_mode::load, "empty.dat"));
    EXPECT_EQ(generated(), (std::array<bool, 3>{}));
    EXPECT_EQ(wire_menu(), (std::array<bool, 3>{}));
    EXPECT_EQ(wire_lists(), (std::array<bool, 3>{}));
    EXPECT_EQ(g.lstwire(2).list_count(), 0);
}

TEST_F(design_on_forms, LoadingTakesTheSettingsOfTheFile) {
    data_file d;
    d.settings.vidmode = mode_ega;
    d.settings.plot_screen_prompt = 0;
    d.settings.plot_colour = {1, 2, 3};
    d.settings.increment = ".003";
    d.settings.line_box(line_option::base_circle, 2) = 1;
    d.settings.electrode_overburn = .005;
    d.settings.cavity_expansion = 1.5;
    files.files["settings.dat"] = data_file_text(d);
    EXPECT_FALSE(file_name_form(file_mode::load, "settings.dat"));
    EXPECT_EQ(p.state.vidmode, mode_ega);
    EXPECT_FALSE(p.Gearmdi.mnuprom.checked());
    EXPECT_EQ(record(2).plot_colour, 3);
    EXPECT_EQ(p.Incremen.Cboincre.text(), ".003");
    EXPECT_EQ(p.Lineopts.Chkbcir(2).value(), 1);
    EXPECT_EQ(g.Txtoburn.text(), ".005");
    EXPECT_EQ(g.Txtexp.text(), "1.5");
    EXPECT_EQ(current_configuration(p), d.settings);
}

}  // namespace
}  // namespace pinaxel::forms

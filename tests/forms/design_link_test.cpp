// The design on the forms through the file name form: Save Data and Load Data with the
// real forms, files in memory, and the settings through File, Save Configuration.

#include "forms/design_link.h"

#include <gtest/gtest.h>

#include "forms/program_fixture.h"
#include "forms/design_changes.h"
#include "persistence/data_file_commands.h"

namespace pinaxel::forms {
namespace {

using graphics::screen_mode;
using messages = std::vector<std::string>;

struct design_on_forms : ::testing::Test, testing::program_fixture {
    // Gears 2 and 3 generated at .001, only gear 3 listed, its third line selected.
    void two_generated_gears() {
        p.increment_options.increment_box.set_text(".001");
        calculated_gear(1, "20", "10", "20");
        calculated_gear(2, "14.5", "12", "30");
        p.main_form.generate_items(1).click.fire();
        p.main_form.generate_items(2).click.fire();
        p.main_form.wire_list_items(2).click.fire();
        g.wire_lists(2).set_list_index(2);
        let_timers_run();
    }
    bool file_name_form(file_mode mode, const std::string& name) {
        p.file_names.filedialog(mode);
        p.file_names.name_text.set_text(name);
        p.file_names.action_button.press();
        app.run_until_idle();
        return p.file_names.visible();  // the form stays after a failure
    }
    std::array<bool, 3> generated() const {
        return {p.state.design.generated(0), p.state.design.generated(1),
                p.state.design.generated(2)};
    }
    std::array<bool, 3> wire_lists() const {
        return {g.lists.shown(0), g.lists.shown(1), g.lists.shown(2)};
    }
    std::array<bool, 3> wire_menu() const {
        return {p.main_form.wire_list_items(0).enabled(), p.main_form.wire_list_items(1).enabled(),
                p.main_form.wire_list_items(2).enabled()};
    }
};

TEST_F(design_on_forms, AnEditedDesignComesBackFromItsFile) {
    two_generated_gears();
    ASSERT_EQ(generated(), (std::array<bool, 3>{false, true, true}));
    const std::vector<std::string> lines = p.state.design.wire_list(2).lines;
    ASSERT_GT(lines.size(), 3u);
    EXPECT_FALSE(file_name_form(file_mode::save, "gear.dat"));
    const std::string saved = files.files.at("gear.dat");

    g.teeth_text(1).set_text("25");  // an edit voids gear 2
    g.wire_lists(2).set_list_index(0);
    io.answers = {true};  // the edits may go
    EXPECT_FALSE(file_name_form(file_mode::load, "gear.dat"));
    EXPECT_TRUE(io.messages.empty()) << io.messages.front();

    EXPECT_EQ(g.teeth_text(1).text(), "20");
    EXPECT_EQ(record(1).tooth_count, 20);
    EXPECT_EQ(generated(), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(wire_menu(), generated());
    EXPECT_EQ(mirror.generated[1], 2);  // by Generate and by the load
    EXPECT_EQ(wire_lists(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(p.state.design.wire_list(2).lines, lines);
    EXPECT_EQ(p.state.design.wire_list(2).selected, 2);
    EXPECT_TRUE(g.wire_headings(2).visible());
    EXPECT_FALSE(g.wire_headings(1).visible());
    // Saving the loaded design again gives the same bytes.
    EXPECT_EQ(data_file_text(saved_design(p)), saved);
}

TEST_F(design_on_forms, AFailedLoadLeavesEverythingAsItWas) {
    two_generated_gears();
    file_name_form(file_mode::save, "gear.dat");
    const std::string before = data_file_text(saved_design(p));
    const std::string saved = files.files.at("gear.dat");
    files.files["short.dat"] = saved.substr(0, saved.size() - 40);
    files.files["old.dat"] = "\"px111\"\r\n";
    // Line 64 is Gear 2's tooth count, 70 its tip half-angle, 96 the last row index of its
    // tooth form; the file ends with Gear 3's selected wire line.
    const auto edited = [&](int line, const std::string& text) {
        std::string d = saved;
        std::size_t at = 0;
        for (int n = 1; n < line; ++n) at = d.find("\r\n", at) + 2;
        return d.replace(at, d.find("\r\n", at) - at, text);
    };
    files.files["half.dat"] = edited(64, ".5");
    files.files["none.dat"] = edited(64, "-3");
    files.files["tip.dat"] = edited(70, "1D+10");
    files.files["tip300.dat"] = edited(70, "1D+300");
    files.files["rows.dat"] = edited(96, "10000000");
    files.files["huge.dat"] = edited(96, "2000000000");
    files.files["empty.dat"] = edited(96, "-1");  // the rows left over for nothing
    files.files["tail.dat"] = saved + "\r\n7\r\n";

    const std::pair<const char*, const char*> cases[] = {
        {"short.dat", " 62 Input past end of file"},
        {"old.dat", "not a Pinaxel version 1.12 data file"},
        {"missing.dat", "missing.dat not found"},
        {"*.*", " 64 Bad file name"},
        {"half.dat",
         "half.dat line 64: Gear 2 tooth count .5 is out of range for a generated gear"},
        {"none.dat",
         "none.dat line 64: Gear 2 tooth count -3 is out of range for a generated gear"},
        {"tip.dat",
         "tip.dat line 70: Gear 2 tip half-angle 10000000000 is out of range for a generated gear"},
        {"tip300.dat",
         "tip300.dat line 70: Gear 2 tip half-angle 1D+300 is out of range for a generated gear"},
        {"rows.dat", " 62 Input past end of file"},
        {"huge.dat", " 7 Out of memory"},
        {"empty.dat", " 62 Input past end of file"},
        {"tail.dat", " 62 Input past end of file"},
    };
    for (const auto& [name, message] : cases) {
        io.messages.clear();
        EXPECT_TRUE(file_name_form(file_mode::load, name)) << name;
        EXPECT_EQ(io.messages, messages{message});
        EXPECT_EQ(data_file_text(saved_design(p)), before) << name;
        EXPECT_TRUE(p.file_names.name_text.has_focus()) << name;
    }
    EXPECT_EQ(app.pointer(), toolkit::mouse_pointer::default_pointer);

    // Blank lines and a DOS end-of-file mark after the last section are no misalignment,
    // nor is a last line without its line end.
    files.files["eof.dat"] = saved + "\r\n  \r\n\x1a junk";
    files.files["cut.dat"] = saved.substr(0, saved.size() - 2);
    for (const char* name : {"eof.dat", "cut.dat"}) {
        io.messages.clear();
        EXPECT_FALSE(file_name_form(file_mode::load, name)) << name;
        EXPECT_EQ(io.messages, messages{}) << name;
    }
}

// Settings of a data file out of their range: replaced by their start-up values, the rest
// of the design loaded, and one message after the load names each.
TEST_F(design_on_forms, LoadingReplacesSettingsOutOfRangeAndSaysSoOnce) {
    data_file d;
    d.settings = current_configuration(p);
    d.settings.vidmode = 7;
    d.settings.plot_colour = {1, 99, 3};
    d.settings.increment = ".003";
    files.files["odd.dat"] = data_file_text(d);
    const screen_mode mode = p.state.vidmode;
    EXPECT_FALSE(file_name_form(file_mode::load, "odd.dat"));
    EXPECT_EQ(io.messages,
              messages{"odd.dat line 3: video mode 7 is not a screen mode; 12 is used\r\n"
                       "odd.dat line 5: Gear 2 plot colour 99 is not a colour 0 to 15; 9 is used"});
    EXPECT_EQ(p.state.vidmode, mode);
    EXPECT_EQ(record(0).plot_colour, 1);
    EXPECT_EQ(record(1).plot_colour, 9);
    EXPECT_EQ(p.increment_options.increment_box.text(), ".003");
}

// File, Exit and Load Data ask before a changed design is lost, and only then: a design
// never changed, just saved or just loaded goes without a word, and so do settings.
TEST_F(design_on_forms, ExitAndLoadAskBeforeAChangedDesignIsLost) {
    const messages asked{exit_question};
    const messages asked_to_load{"The design has changed. Load gear.dat and lose the changes?"};
    const auto may_exit = [&] { return p.main_form.exit_allowed(); };

    p.main_form.setvideo(screen_mode::ega);
    p.main_form.prompt_item.click.fire();
    EXPECT_TRUE(may_exit());
    EXPECT_TRUE(io.questions.empty());

    g.expansion_text.set_text("1.02");
    p.main_form.exit_item.click.fire();  // No, the default answer
    EXPECT_EQ(io.questions, asked);
    EXPECT_FALSE(app.quitting());
    EXPECT_EQ(g.expansion_text.text(), "1.02");

    EXPECT_FALSE(file_name_form(file_mode::save, "gear.dat"));
    EXPECT_EQ(g.status.text(), "Saved gear.dat");
    EXPECT_EQ(g.design_name.caption(), "gear.dat");
    EXPECT_TRUE(may_exit());
    EXPECT_EQ(io.questions, asked);

    // Load over an edit: No keeps the edit and the form open; Yes loads.
    g.pitch_text(0).set_text("12");
    io.questions.clear();
    EXPECT_TRUE(file_name_form(file_mode::load, "gear.dat"));
    EXPECT_EQ(io.questions, asked_to_load);
    EXPECT_EQ(g.pitch_text(0).text(), "12");
    EXPECT_TRUE(p.file_names.name_text.has_focus());
    io.answers = {true};
    EXPECT_FALSE(file_name_form(file_mode::load, "gear.dat"));
    EXPECT_EQ(g.pitch_text(0).text(), "");
    EXPECT_EQ(g.status.text(), "Loaded gear.dat");

    // A saved design goes without a word, and so does the other design loaded over it,
    // which is from then on the one kept.
    g.pitch_text(0).set_text("12");
    EXPECT_FALSE(file_name_form(file_mode::save, "twelve.dat"));
    EXPECT_EQ(g.design_name.caption(), "twelve.dat");
    io.questions.clear();
    EXPECT_FALSE(file_name_form(file_mode::load, "gear.dat"));
    EXPECT_EQ(g.pitch_text(0).text(), "");
    EXPECT_TRUE(may_exit());  // unchanged since the load
    EXPECT_TRUE(io.questions.empty());

    // Yes to the question ends the program.
    g.teeth_text(2).set_text("30");
    io.answers = {true};
    p.main_form.exit_item.click.fire();
    EXPECT_EQ(io.questions, asked);
    EXPECT_TRUE(app.quitting());
}

// A name typed with letters beyond ASCII (code page 437 in the box) names the file in
// UTF-8, as the shell shows it; a message about it shows it as typed.
TEST_F(design_on_forms, TypedFileNamesAreUtf8OnDisk) {
    EXPECT_FALSE(file_name_form(file_mode::save, "zahnrad-\x81.dat"));
    EXPECT_EQ(files.files.count("zahnrad-\xC3\xBC.dat"), 1u);
    files.files["\xC3\xBCn\xC3\xAF.dat"] = files.files.at("zahnrad-\xC3\xBC.dat");
    EXPECT_FALSE(file_name_form(file_mode::load, "\x81n\x8B.dat"));
    EXPECT_TRUE(file_name_form(file_mode::load, "\x81.dat"));
    EXPECT_EQ(io.messages, messages{"\x81.dat not found"});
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
    io.answers = {true};  // the generated gears may go
    EXPECT_FALSE(file_name_form(file_mode::load, "empty.dat"));
    EXPECT_EQ(generated(), (std::array<bool, 3>{}));
    EXPECT_EQ(wire_menu(), (std::array<bool, 3>{}));
    EXPECT_EQ(wire_lists(), (std::array<bool, 3>{}));
    EXPECT_EQ(g.wire_lists(2).list_count(), 0);
}

TEST_F(design_on_forms, LoadingTakesTheSettingsOfTheFile) {
    data_file d;
    d.settings.vidmode = screen_mode_number(screen_mode::ega);
    d.settings.plot_screen_prompt = 0;
    d.settings.plot_colour = {1, 2, 3};
    d.settings.increment = ".003";
    d.settings.line_box(line_option::base_circle, 2) = 1;
    d.settings.electrode_overburn = .005;
    d.settings.cavity_expansion = 1.5;
    files.files["settings.dat"] = data_file_text(d);
    EXPECT_FALSE(file_name_form(file_mode::load, "settings.dat"));
    EXPECT_EQ(p.state.vidmode, screen_mode::ega);
    EXPECT_FALSE(p.main_form.prompt_item.checked());
    EXPECT_EQ(record(2).plot_colour, 3);
    EXPECT_EQ(p.increment_options.increment_box.text(), ".003");
    EXPECT_EQ(p.line_options.base_circle_boxes(2).value(), 1);
    EXPECT_EQ(g.overburn_text.text(), ".005");
    EXPECT_EQ(g.expansion_text.text(), "1.5");
    EXPECT_EQ(current_configuration(p), d.settings);
}

}  // namespace
}  // namespace pinaxel::forms

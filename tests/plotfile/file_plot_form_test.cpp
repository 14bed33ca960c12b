#include "plotfile/file_plot_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "toolkit/memory_back_end.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/real_readers.h"

namespace pinaxel {
namespace {

namespace fs = std::filesystem;

// The real files, noting the mouse pointer each time a file is created.
struct pointer_watching_files final : testing::real_files {
    toolkit::application* app = nullptr;
    std::vector<toolkit::mouse_pointer> pointers;
    std::unique_ptr<output_file> create_new(const std::string& path) override {
        pointers.push_back(app->pointer());
        return local_files().create_new(path);
    }
};

class FileplotDialog : public testing::scratch_directory {
protected:
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    gear_set gears;
    testing::scripted_interaction io;
    pointer_watching_files files;
    file_plot_form dialog{app, gears, io, files};

    void SetUp() override {
        scratch_directory::SetUp();
        files.app = &app;
        dialog.show();
        app.run_until_idle();
    }
    std::vector<int> selected(const file_plot_form::option_array& group) const {
        std::vector<int> v;
        for (int k = 0; k < group.size(); ++k) v.push_back(group(k).value());
        return v;
    }
    bool screen_shows(const std::string& text) {
        app.run_until_idle();
        for (int r = 0; r < toolkit::screen_rows; ++r)
            if (screen.row(r).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(FileplotDialog, OpensInTheStateOfItsTable) {
    EXPECT_EQ(dialog.caption(), "File Plot");
    EXPECT_EQ(dialog.position(), (toolkit::place{0, 0, 24, 80}));
    EXPECT_EQ(dialog.file_name_text.text(), "*.txt");
    EXPECT_EQ(dialog.resolution_text.text(), ".00005");
    EXPECT_EQ(dialog.start_frame.caption(), "Start Point");
    for (const toolkit::control* c :
         {(toolkit::control*)&dialog.resolution_frame, (toolkit::control*)&dialog.path_plot_frame,
          (toolkit::control*)&dialog.direction_frame, (toolkit::control*)&dialog.arc_frame})
        EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_FALSE(dialog.dxf_frame.visible());
    for (int k = 0; k < gear_count; ++k) {
        EXPECT_FALSE(dialog.gear_buttons(k).visible()) << k;
        EXPECT_FALSE(dialog.gear_buttons(k).enabled()) << k;
    }
    EXPECT_EQ(selected(dialog.gear_buttons), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(selected(dialog.path_plot_buttons), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(selected(dialog.dxf_plot_type), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(selected(dialog.direction_buttons), (std::vector<int>{1, 0}));
    EXPECT_EQ(selected(dialog.start_buttons), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(selected(dialog.format_buttons), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(selected(dialog.arc_buttons), (std::vector<int>{1, 0}));
    EXPECT_TRUE(dialog.done_button.is_cancel());
    EXPECT_TRUE(dialog.plot_button.is_default());

    // Its tab order is checked with every other form's (tests/forms/tab_order_test.cpp).
    for (const char* caption :
         {"(Path and)Output File Name", "Output Resolution", "Gear to Plot", "Plot Type",
          "Direction", "Start Point", "Plot Format", "(X)   (Y)", "G01X#####Y#####(Model)",
          "Arc Options", "Linear Incr.", "Plot", "Cancel(Done)", "Tolerance", "[ ] Millimetres"})
        EXPECT_TRUE(screen_shows(caption)) << caption;
    EXPECT_EQ(dialog.tolerance_text.text(), "");
    // The pair format has no fitted arcs, closed contour or program; nor a DXF's choices.
    for (const char* caption :
         {".DXF File Plot", "Arcs", "Closed", "Complete program", "DXF Version", "Units header"})
        EXPECT_FALSE(screen_shows(caption)) << caption;
}

// The format buttons switch the frames, the arc option, the CAM choices that apply and
// the file name pattern; a name the person typed is never touched.
TEST_F(FileplotDialog, FormatSwitch) {
    struct switch_case {
        std::string name_before;
        int format;
        std::string name_after;
        bool arc_frame;
        int arc_option;  // the selected arc_buttons button
    };
    // Arcs, Closed, Complete program, DXF Version, Units header for each format.
    const std::vector<bool> shown_for[] = {{false, false, false, false, false},
                                           {true, false, true, false, false},
                                           {true, false, true, false, false},
                                           {true, true, false, true, true}};
    const switch_case cases[] = {
        {"*.txt", 3, "*.dxf", false, 1},       {"*.dxf", 0, "*.txt", false, 1},
        {"*.dxf", 1, "*.nc", true, 0},         {"*.txt", 2, "*.nc", true, 0},
        {"*.nc", 3, "*.dxf", false, 1},        {"*.nc", 0, "*.txt", false, 1},
        {"gear.txt", 3, "gear.txt", false, 1}, {"*.TXT", 3, "*.TXT", false, 1},
        {"gear.dxf", 0, "gear.dxf", false, 1}, {"*.txt", 1, "*.nc", true, 0},
    };
    for (const switch_case& c : cases) {
        // Start from another format, so the click below is a change.
        dialog.format_buttons(c.format == 0 ? 1 : 0).set_value(true);
        dialog.file_name_text.set_text(c.name_before);
        dialog.format_buttons(c.format).set_value(true);
        const bool dxf = c.format == 3;
        const std::string what = c.name_before + " -> " + std::to_string(c.format);
        EXPECT_EQ(dialog.file_name_text.text(), c.name_after) << what;
        EXPECT_EQ(dialog.arc_frame.visible(), c.arc_frame) << what;
        EXPECT_TRUE(dialog.arc_buttons(c.arc_option).value()) << what;
        EXPECT_EQ(dialog.dxf_frame.visible(), dxf) << what;
        EXPECT_EQ(dialog.resolution_frame.visible(), !dxf) << what;
        EXPECT_EQ(dialog.path_plot_frame.visible(), !dxf) << what;
        EXPECT_EQ(dialog.direction_frame.visible(), !dxf) << what;
        EXPECT_EQ(dialog.start_frame.caption(), dxf ? "Choose Axis" : "Start Point") << what;
        EXPECT_EQ((std::vector<bool>{dialog.arcs_box.visible(), dialog.closed_box.visible(),
                                     dialog.program_box.visible(),
                                     dialog.dxf_version_frame.visible(),
                                     dialog.units_header_box.visible()}),
                  shown_for[c.format])
            << what;
        EXPECT_TRUE(dialog.millimetres_box.visible()) << what;
    }
    // The person clicks ".DXF File" on the screen.
    dialog.format_buttons(0).set_value(true);
    dialog.file_name_text.set_text("*.txt");
    const toolkit::cell_position at = dialog.format_frame.client_origin();
    screen.click(at.row + 4, at.column + 1);
    EXPECT_TRUE(screen_shows(".DXF File Plot"));
    EXPECT_TRUE(screen_shows("Choose Axis"));
    EXPECT_EQ(dialog.file_name_text.text(), "*.dxf");
}

// The first visible selected gear button decides; with no visible one selected it is
// Gear 1 when all are visible and no gear otherwise.
TEST_F(FileplotDialog, GearChoice) {
    struct gear_case {
        std::vector<int> visible, selected;
        int gear;
    };
    const gear_case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 3}, {{1, 0, 0}, {1, 0, 0}, 0},
        {{1, 1, 1}, {0, 0, 1}, 2}, {{1, 1, 1}, {0, 0, 0}, 0},  // all visible, none selected: gear 1
        {{1, 1, 0}, {0, 0, 0}, 3}, {{0, 1, 1}, {0, 1, 0}, 1},
        {{1, 0, 1}, {0, 0, 1}, 2}, {{0, 1, 1}, {1, 0, 0}, 3},  // only the hidden Gear 1 is selected
        {{1, 0, 1}, {1, 0, 0}, 0},
    };
    for (const gear_case& c : cases) {
        for (int k = 0; k < gear_count; ++k) {
            dialog.gear_buttons(k).set_visible(c.visible[k]);
            dialog.gear_buttons(k).set_value(false);
        }
        for (int k = 0; k < gear_count; ++k)
            if (c.selected[k]) dialog.gear_buttons(k).set_value(true);
        EXPECT_EQ(dialog.chosen_gear(), c.gear);
    }
    // Generating shows, enables and selects the gear's button; voiding takes it back.
    for (int k = 0; k < gear_count; ++k) dialog.gear_voided(k);
    dialog.gear_generated(1);
    dialog.gear_generated(2);
    EXPECT_EQ(selected(dialog.gear_buttons), (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(dialog.gear_buttons(2).visible() && dialog.gear_buttons(2).enabled());
    EXPECT_EQ(dialog.chosen_gear(), 2);
    dialog.gear_voided(2);
    EXPECT_FALSE(dialog.gear_buttons(2).visible() || dialog.gear_buttons(2).enabled() ||
                 dialog.gear_buttons(2).value());
}

// Plot writes the chosen gear's file under the hourglass and leaves the dialog open with
// the focus on Cancel(Done), which hides it; with no generated gear it writes nothing and
// says so.
TEST_F(FileplotDialog, PlotWritesTheChosenGearsFile) {
    dialog.file_name_text.set_text(at("gear.txt"));
    dialog.plot_button.press();
    EXPECT_EQ(io.messages, std::vector<std::string>{"Choose a gear to plot"});
    io.messages.clear();
    EXPECT_TRUE(files.pointers.empty());
    EXPECT_EQ(app.pointer(), toolkit::mouse_pointer::default_pointer);
    EXPECT_TRUE(fs::is_empty(dir));

    const testing::generated_gear g = testing::small_gear();
    gears.records[1] = g.record;
    gears.forms[1] = g.form;
    dialog.gear_generated(1);
    dialog.file_name_text.set_focus();
    dialog.plot_button.press();
    EXPECT_EQ(testing::content_of(dir / "gear.txt").substr(0, 5), "2,0\r\n");
    EXPECT_EQ(files.pointers,
              std::vector<toolkit::mouse_pointer>{toolkit::mouse_pointer::hourglass});
    EXPECT_EQ(app.pointer(), toolkit::mouse_pointer::default_pointer);
    EXPECT_EQ(dialog.active_control(), &dialog.done_button);
    EXPECT_EQ(dialog.prevmove(), move_kind::circular);  // G02 lands are still selected

    dialog.format_buttons(3).set_value(true);
    for (const char* name : {"gear.dxf", "gear.SVG"}) {
        dialog.file_name_text.set_text(at(name));
        dialog.plot_button.press();
    }
    const testing::command_result dxf_read = testing::read_dxf(dir / "gear.dxf", 4, 2, g.form);
    EXPECT_EQ(dxf_read.exit_code, 0) << dxf_read.output;
    EXPECT_EQ(testing::content_of(dir / "gear.SVG").substr(0, 5), "<?xml");
    EXPECT_EQ(testing::render_svg(dir / "gear.SVG", 200).failure, "");

    // A failure is the writer's message; the pointer is back to normal.
    dialog.file_name_text.set_text("*.dxf");
    dialog.file_name_text.set_focus();
    dialog.plot_button.press();
    EXPECT_EQ(io.messages, std::vector<std::string>{" 64 Bad file name"});
    EXPECT_EQ(app.pointer(), toolkit::mouse_pointer::default_pointer);
    EXPECT_EQ(dialog.active_control(), &dialog.file_name_text);
    EXPECT_TRUE(dialog.visible());

    dialog.done_button.press();
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(dialog.active_control(), &dialog.file_name_text);
}

// Enter from any box plots, and the status line names the file written with its size until
// the next key; on a button Enter is that button's.
TEST_F(FileplotDialog, EnterPlotsFromAnyBoxAndTheStatusLineSaysWhatWasWritten) {
    const testing::generated_gear g = testing::small_gear();
    gears.records[0] = g.record;
    gears.forms[0] = g.form;
    dialog.gear_generated(0);
    const std::string name = at("gear.txt");
    dialog.file_name_text.set_text(name);
    for (toolkit::control* box :
         std::initializer_list<toolkit::control*>{&dialog.file_name_text, &dialog.tolerance_text,
                                                  &dialog.arcs_box, &dialog.start_buttons(1)}) {
        SCOPED_TRACE(box->name());
        fs::remove(dir / "gear.txt");
        box->set_focus();
        screen.key(toolkit::key::enter);
        app.run_until_idle();
        ASSERT_TRUE(fs::exists(dir / "gear.txt"));
        EXPECT_EQ(dialog.status.text(),
                  "Wrote " + name + " (" + size_text(fs::file_size(dir / "gear.txt")) + ")");
        EXPECT_TRUE(screen_shows("Wrote "));
        screen.key(toolkit::key::right);
        app.run_until_idle();
        EXPECT_EQ(dialog.status.text(), "");
    }
    dialog.done_button.set_focus();
    screen.key(toolkit::key::enter);
    app.run_until_idle();
    EXPECT_FALSE(dialog.visible());
}

// The CAM boxes reach the writers: a tolerance with Arcs and Closed makes the DXF one
// closed polyline with bulges, Complete program wraps the tool path; they stay as set
// from one Plot to the next.
TEST_F(FileplotDialog, CamBoxesShapeTheFiles) {
    const testing::generated_gear g = testing::generate_standard_gear(".001");
    gears.records[0] = g.record;
    gears.forms[0] = g.form;
    dialog.gear_generated(0);
    dialog.tolerance_text.set_text(".0001");
    dialog.arcs_box.set_value(1);
    dialog.closed_box.set_value(1);
    dialog.program_box.set_value(1);
    dialog.format_buttons(3).set_value(true);
    dialog.dxf_plot_type(2).set_value(true);
    dialog.file_name_text.set_text(at("gear.dxf"));
    dialog.plot_button.press();
    const std::vector<std::string> dxf = testing::lines_of(testing::content_of(dir / "gear.dxf"));
    EXPECT_EQ(std::count(dxf.begin(), dxf.end(), "POLYLINE"), 1);
    EXPECT_EQ(std::count(dxf.begin(), dxf.end(), " 70"), 1);
    EXPECT_GT(std::count(dxf.begin(), dxf.end(), " 42"), 40);

    dialog.format_buttons(1).set_value(true);
    dialog.path_plot_buttons(2).set_value(true);
    dialog.file_name_text.set_text(at("gear.ngc"));
    dialog.plot_button.press();
    const std::vector<std::string> path = testing::lines_of(testing::content_of(dir / "gear.ngc"));
    ASSERT_GT(path.size(), 4u);
    EXPECT_EQ(path[0], "(PINAXEL GEAR 1: 20 TEETH, P 10, PA 20, OD 2.2, RD 1.75)");
    EXPECT_EQ(path[2].substr(0, 3), "G00");
    EXPECT_EQ(path.back(), "M2");
    EXPECT_TRUE(io.messages.empty());
    const testing::command_result run =
        testing::run_command("rs274 -g " + testing::shell_quoted(dir / "gear.ngc") + " " +
                             testing::shell_quoted(dir / "gear.canon"));
    EXPECT_EQ(run.exit_code, 0) << run.output;

    // The pair format shows no Complete program, and the box ticked for G-code does not
    // apply to it: bare pairs.
    dialog.format_buttons(0).set_value(true);
    dialog.plot_button.press();
    EXPECT_TRUE(io.messages.empty());
    EXPECT_EQ(testing::lines_of(testing::content_of(dir / "gear.ngc"))[0], "1.1,0");

    // Millimetres, and for a DXF the version and the units header.
    dialog.millimetres_box.set_value(1);
    dialog.format_buttons(3).set_value(true);
    dialog.dxf_version_buttons(1).set_value(true);
    dialog.file_name_text.set_text(at("gear.dxf"));
    dialog.plot_button.press();
    const std::string r2000 = testing::content_of(dir / "gear.dxf");
    EXPECT_NE(r2000.find("$ACADVER\r\n  1\r\nAC1015\r\n"), std::string::npos);
    EXPECT_NE(r2000.find("$INSUNITS\r\n 70\r\n     4\r\n"), std::string::npos);
    EXPECT_NE(r2000.find("LWPOLYLINE"), std::string::npos);
    dialog.millimetres_box.set_value(0);
    dialog.dxf_version_buttons(0).set_value(true);
    dialog.units_header_box.set_value(1);
    dialog.plot_button.press();
    const std::string r12 = testing::content_of(dir / "gear.dxf");
    EXPECT_TRUE(r12.starts_with(
        "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$INSUNITS\r\n 70\r\n     1\r\n"));
    EXPECT_NE(r12.find("POLYLINE"), std::string::npos);
    EXPECT_TRUE(io.messages.empty());
}

}  // namespace
}  // namespace pinaxel

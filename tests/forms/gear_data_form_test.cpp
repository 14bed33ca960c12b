// The gear data form: what its fields store, Calc. Values, Max. Fillet and Mold written
// back through the boxes, and the edits that void a gear's generated state.

#include "forms/gear_data_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/help_topics.h"
#include "forms/program_fixture.h"
#include "platform/number_text.h"
#include "toolkit/memory_back_end.h"
#include "toolkit/screen_text.h"

namespace pinaxel::forms {
namespace {

using testing::program_fixture;

// googletest builds a fresh fixture for each test, so texts, messages and void counts left by one
// test do not reach the next. Within a test they do add up, which is why the loops below clear
// io.messages or copy mirror.voided before they compare.
struct gear_form : ::testing::Test, program_fixture {
    // Returns the computed boxes from top to bottom: pitch diameter, outside diameter, root
    // diameter, fillet radius, NCTT. Tests index into this order, so texts(2)[1] is Gear 3's
    // outside diameter, and calc_case::shown must list its texts the same way. The pressure angle,
    // pitch and teeth boxes are not included and need checks of their own.
    std::vector<std::string> texts(int k) {
        return {g.pitch_diameter_text(k).text(), g.outside_diameter_text(k).text(),
                g.root_diameter_text(k).text(), g.fillet_text(k).text(), g.nctt_text(k).text()};
    }
};

TEST_F(gear_form, StartUpShowsTheAllowancesAndEnablesGearOnesButton) {
    EXPECT_EQ(g.expansion_text.text(), "1.");
    EXPECT_EQ(g.overburn_text.text(), ".");
    EXPECT_TRUE(g.calculate_buttons(0).enabled());
    for (int k = 0; k < gear_count; ++k) {
        EXPECT_FALSE(p.main_form.wire_list_items(k).enabled()) << k;
        EXPECT_EQ(g.pressure_angle_boxes(k).list_count(), 4) << k;
        EXPECT_EQ(g.pressure_angle_boxes(k).list(3), "20 Stub");
        EXPECT_FALSE(g.wire_lists(k).visible());
        EXPECT_EQ(mirror.voided[std::size_t(k)], 1) << "every gear starts voided: gear " << k;
    }
    EXPECT_TRUE(p.about.visible());
    EXPECT_EQ(app.active_form(), &p.about);
    // Enter puts the About form away; the keys then reach the gear form.
    screen.key(toolkit::key::enter);
    app.run_until_idle();
    EXPECT_FALSE(p.about.visible());
    EXPECT_EQ(app.active_form(), &g);
    // Nine screen rows from row 7, cut from column 3, so rows[0] is the Diam. Pitch row and
    // rows[8] the NCTT row. The captions are right-aligned, hence the leading blanks: "NCTT" needs
    // eight to fill twelve cells.
    const auto rows = screen.rows(7, 9, 3, 60);  // form row 6 lies below the menu bar
    EXPECT_EQ(rows[0].substr(0, 12), " Diam. Pitch");
    EXPECT_EQ(rows[2].substr(0, 12), "Calc. Values");
    EXPECT_NE(rows[2].find("Gear 1"), std::string::npos);
    EXPECT_EQ(rows[8].substr(0, 12), "        NCTT");
}

// The form as a person sees it below the menu bar: Gear 1 calculated, generated at .030 and
// listed over wires (its list over the rows of Generate All, Mold and Max. Fillet), the
// focus back on Generate All, where it was before the commands.
TEST_F(gear_form, ScreenShowsEveryControlAtItsPlace) {
    screen.key(toolkit::key::escape);
    app.run_until_idle();
    calculated_gear(0, "20", "10", "20");
    p.increment_options.load();
    p.increment_options.increment_box.set_text(".030");
    g.commands.generate_one(0);
    g.commands.make_wire_list(0);
    // A covering button lies over Gear 1's calculate button until a timer has run; comparing the
    // screen earlier would find it in the Calc. Values row.
    let_timers_run();
    // One string per screen row with the menu bar included, so form row n is entry n + 1. The > <
    // pair marks the button that has the focus, < > the others. The boxes of Gears 2 and 3 stay
    // blank because nothing was entered there.
    const std::vector<std::string> expected = {
        "  File  Edit  Run  Plot  Options                             About  Help        ",
        "                                                                                ",
        "                   20                                                           ",
        "     Press. Ang.   14.5                14.5                14.5                 ",
        "                   20                  20                  20                   ",
        "                   25                  25                  25                   ",
        "                   20 Stub             20 Stub             20 Stub              ",
        "    Diam. Pitch    10                                                           ",
        "   No. of Teeth    20                                                           ",
        "   Calc. Values     <  Gear 1   >       <  Gear 2   >       <  Gear 3   >       ",
        "                                                                                ",
        "      Pitch Dia.   2.                                                           ",
        "    Outside Dia.   2.2                                                          ",
        "       Root Dia.   1.75                                                         ",
        "     Fillet Rad.   .030000001192093                                             ",
        "           NCTT    .15707963267949                                              ",
        "                 .1747  1.0357         Cavity Expansion    Electrode Overburn   ",
        "  >Generate All< .2089  1.0736         1.                  .                    ",
        "                 .2570  1.1203                                                  ",
        "  <    Mold    > .2956  1.1543                                                  ",
        "                 .3226  1.1771                                                  ",
        "  <Max. Fillet > .3528  1.2017                                                  ",
        "                                                                                ",
        "                   Wire  Wire Cen.to                                            ",
        "                   Size   Gear Cen.                                             ",
    };
    EXPECT_EQ(toolkit::testing::text_rows(screen, 0, 25), expected);
}

TEST_F(gear_form, EachFieldStoresTheNumberItsWholeTextReads) {
    g.pressure_angle_boxes(1).set_list_index(3);  // "20 Stub"
    // Blanks inside a number are skipped and do not end it: "1 2" is 12, not 1. A word after the
    // number does end it, so "20 Stub" above is stored as 20.
    g.pitch_text(1).set_text("1 2");
    g.teeth_text(1).set_text("20.5");
    // A word is stored as 0 without a message. The commands are what refuse such a text, as
    // CommandsNameATextTheyCannotUse shows.
    g.fillet_text(1).set_text("abc");
    g.expansion_text.set_text("1.02");
    EXPECT_EQ(record(1).pressure_angle, 20);
    EXPECT_EQ(record(1).diametral_pitch, 12);
    EXPECT_EQ(record(1).tooth_count, 20.5);
    EXPECT_EQ(record(1).fillet_radius, 0);
    EXPECT_EQ(p.state.design.gears().cavity_expansion, 1.02);
    // A number beyond the double range is reported; the program goes on.
    g.pitch_diameter_text(1).set_text("2");
    // The valid 2 goes in first so that the last check can tell a kept value from one replaced by
    // 0 or infinity.
    g.pitch_diameter_text(1).set_text("1E999");
    EXPECT_EQ(io.messages, std::vector<std::string>{" 6 Overflow"});
    EXPECT_EQ(record(1).pitch_diameter, 2);
}

// The keyboard order of the table: the buttons and allowances first, then a gear column
// from its pressure angle down to its wire list (hidden ones passed over), gear by gear.
TEST_F(gear_form, TabRunsInTheOrderOfTheTable) {
    screen.key(toolkit::key::escape);
    app.run_until_idle();
    ASSERT_TRUE(g.generate_all_button.has_focus());
    // The list holds the stops after Generate All, where the focus starts. After Gear 1's NCTT
    // comes Gear 2's pressure angle, because Gear 1's wire list is hidden until one is made.
    const std::vector<const toolkit::control*> order = {&g.mold_button,
                                                        &g.expansion_text,
                                                        &g.overburn_text,
                                                        &g.max_fillet_button,
                                                        &g.pressure_angle_boxes(0),
                                                        &g.pitch_text(0),
                                                        &g.teeth_text(0),
                                                        &g.calculate_buttons(0),
                                                        &g.pitch_diameter_text(0),
                                                        &g.outside_diameter_text(0),
                                                        &g.root_diameter_text(0),
                                                        &g.fillet_text(0),
                                                        &g.nctt_text(0),
                                                        &g.pressure_angle_boxes(1),
                                                        &g.pitch_text(1),
                                                        &g.teeth_text(1),
                                                        &g.calculate_buttons(1),
                                                        &g.pitch_diameter_text(1)};
    for (const toolkit::control* next : order) {
        screen.key(toolkit::key::tab);
        app.run_until_idle();
        EXPECT_EQ(g.active_control(), next) << next->name() << "(" << next->index() << ")";
    }
}

TEST_F(gear_form, TypedKeysReachTheFields) {
    screen.key(toolkit::key::escape);  // the About form
    screen.click(8, 20).type("12");    // Text2(0), screen row 7 + 1 of the menu bar
    app.run_until_idle();
    EXPECT_EQ(g.teeth_text(0).text(), "12");
    EXPECT_EQ(record(0).tooth_count, 12);
}

struct calc_case {
    std::string preset, pitch, teeth;
    std::vector<std::string> shown;  // Text3..Text7
    std::vector<std::string> messages;
};

TEST_F(gear_form, CalcValuesWritesTheFifteenDecimalTexts) {
    // For P 10 and 20 teeth the pitch diameter is 20 / 10 = 2 and the NCTT is pi / 20. The "20"
    // preset adds 2 / 10 for the outside diameter and takes off 2 * 1.25 / 10 for the root, giving
    // 2.2 and 1.75. The long tails match proportions in single precision: .8 as a float is
    // .800000011920929, and 2 + 2 * .8 / 10 then shows as 2.160000002384186. A zero shows as a
    // lone point.
    const calc_case cases[] = {
        {"20", "10", "20", {"2.", "2.2", "1.75", ".030000001192093", ".15707963267949"}, {}},
        {"20 Stub",
         "10",
         "20",
         {"2.", "2.160000002384186", "1.8", ".030000001192093", ".15707963267949"},
         {}},
        {"14.5",
         "10",
         "20",
         {"2.", "2.2", "1.768600010871887", ".020900000631809", ".15707963267949"},
         {}},
        // Lower case is no preset: the proportions are 0, pitch and thickness computed.
        {"20 stub", "10", "20", {"2.", ".", ".", ".", ".15707963267949"}, {}},
        {"22.5", "10", "20", {"2.", ".", ".", ".", ".15707963267949"}, {}},
        {"20", "0", "20", {".", ".", ".", ".", "."}, {" 11 Division by zero"}},
        // A module in the pitch box: m 2.54 is P 10.
        {"20", "m 2.54", "20", {"2.", "2.2", "1.75", ".030000001192093", ".15707963267949"}, {}},
    };
    for (const calc_case& c : cases) {
        SCOPED_TRACE(c.preset + " P " + c.pitch);
        io.messages.clear();
        // The "22.5" case expects the same texts as the "20 stub" case before it, so without the 9
        // a calculation that wrote nothing would pass unnoticed.
        g.pitch_diameter_text(0).set_text("9");  // something to overwrite
        calculated_gear(0, c.preset, c.pitch, c.teeth);
        EXPECT_EQ(texts(0), c.shown);
        EXPECT_EQ(io.messages, c.messages);
        // What the record holds is the number read back from each text.
        EXPECT_EQ(record(0).pitch_diameter, text_to_number(c.shown[0]));
        // Exact equality is meant. In the first case the unrounded radius is about
        // .0300000011920929 while the box shows .030000001192093; the record must hold the second,
        // so that box and record agree to the last bit.
        EXPECT_EQ(record(0).fillet_radius, text_to_number(c.shown[3]));
        EXPECT_EQ(record(0).nctt, text_to_number(c.shown[4]));
    }
}

// A text that is no number, or a value no gear has, is named before anything is computed;
// the boxes keep what they showed.
TEST_F(gear_form, CommandsNameATextTheyCannotUse) {
    struct case_ {
        const char* what;
        std::function<void()> set_up;
        std::function<void()> command;
        std::string message;
    };
    // A message opens with the gear's number when the text belongs to a gear; the cavity expansion
    // belongs to none. A text that is no number is quoted as typed, while a number out of range
    // appears bare, as -10 does. For a module only the part after the m is quoted: '2,5'.
    const case_ cases[] = {
        {"a word for the pitch", [&] { g.pitch_text(0).set_text("ten"); },
         [&] { g.calculate_buttons(0).press(); }, "Gear 1: diametral pitch 'ten' is not a number"},
        {"a negative pitch", [&] { g.pitch_text(0).set_text("-10"); },
         [&] { g.calculate_buttons(0).press(); }, "Gear 1: diametral pitch -10 must be above 0"},
        {"a module with a decimal comma", [&] { g.pitch_text(0).set_text("m 2,5"); },
         [&] { g.calculate_buttons(0).press(); },
         "Gear 1: diametral pitch module '2,5' is not a number"},
        {"a decimal comma in the teeth", [&] { g.teeth_text(0).set_text("20,5"); },
         [&] { g.calculate_buttons(0).press(); }, "Gear 1: number of teeth '20,5' is not a number"},
        {"Max. Fillet with a word", [&] { g.nctt_text(0).set_text("thin"); },
         [&] { g.maximum_fillet(0); }, "Gear 1: NCTT 'thin' is not a number"},
        {"Mold with a word in Gear 1", [&] { g.root_diameter_text(0).set_text("small"); },
         [&] { g.mold_button.press(); }, "Gear 1: root diameter 'small' is not a number"},
        {"Mold with a decimal comma", [&] { g.expansion_text.set_text("1,02"); },
         [&] { g.mold_button.press(); }, "cavity expansion '1,02' is not a number"},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        // Recalculates Gear 1 over whatever the case before spoiled in its boxes. Mold then fills
        // Gears 2 and 3, so a refused Mold has values to lose in the columns it writes.
        calculated_gear(0, "20", "10", "20");
        g.mold_button.press();
        g.expansion_text.set_text("1.02");
        c.set_up();
        // Taken after set_up, so the spoiled text itself is among the things the refused command
        // must leave in place.
        const std::vector<std::string> gear_1 = texts(0), gear_2 = texts(1);
        io.messages.clear();
        c.command();
        EXPECT_EQ(io.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(texts(0), gear_1);
        EXPECT_EQ(texts(1), gear_2);
    }
}

TEST_F(gear_form, HelpKeyTopicIsTheFocusedControls) {
    EXPECT_EQ(focused_help_topic(p), "About");  // the About form takes the keys at start-up
    screen.key(toolkit::key::escape);
    app.run_until_idle();
    const std::pair<toolkit::control*, const char*> cases[] = {
        {&g.pitch_text(1), "Diametral Pitch"},          {&g.teeth_text(0), "Number of Teeth"},
        {&g.pressure_angle_boxes(2), "Pressure Angle"}, {&g.nctt_text(2), "NCTT"},
        {&g.calculate_buttons(1), "Calculate Values"},  {&g.expansion_text, "Cavity Expansion"},
        {&g.generate_all_button, "Generate All"},       {&g.mold_button, "Mold"},
    };
    for (const auto& [control, topic] : cases) {
        control->set_focus();
        EXPECT_EQ(focused_help_topic(p), topic) << control->name();
    }
    // Showing another form makes it the active one, and its topic then replaces that of the Mold
    // button, which the last case had focused.
    p.file_plot.show();
    app.run_until_idle();
    EXPECT_EQ(focused_help_topic(p), "Plot To File");
}

TEST_F(gear_form, RunMenuCalculatesTheChosenGear) {
    screen.key(toolkit::key::escape);
    app.run_until_idle();
    g.pressure_angle_boxes(2).set_text("20");
    g.pitch_text(2).set_text("10");
    g.teeth_text(2).set_text("20");
    // R opens the Run menu and C its calculate entry; two Downs lead from Gear 1 to Gear 3, and
    // Enter chooses it.
    screen.alt('R')
        .type("C")
        .key(toolkit::key::down)
        .key(toolkit::key::down)
        .key(toolkit::key::enter);
    app.run_until_idle();
    EXPECT_EQ(texts(2)[1], "2.2");
    // An empty text, not the "." that a calculated zero would show: Gear 1 was not calculated at
    // all.
    EXPECT_EQ(texts(0)[1], "");
}

TEST_F(gear_form, MaxFilletThroughItsFrame) {
    calculated_gear(0, "20", "10", "20");
    screen.key(toolkit::key::escape);  // the About form
    app.run_until_idle();
    // By keys: the frame opens on its first gear button; Esc closes it unchosen, Enter
    // chooses; either way the focus is back on Max. Fillet.
    g.max_fillet_button.set_focus();
    screen.key(toolkit::key::enter);
    app.run_until_idle();
    EXPECT_TRUE(g.max_fillet_frame.visible());
    EXPECT_TRUE(g.max_fillet_gear_buttons(0).has_focus());
    screen.key(toolkit::key::escape);
    app.run_until_idle();
    EXPECT_FALSE(g.max_fillet_frame.visible());
    EXPECT_TRUE(g.max_fillet_button.has_focus());
    EXPECT_EQ(g.fillet_text(0).text(), ".030000001192093");
    // The first Enter opens the frame again; the second presses its first gear button, which has
    // the focus by then.
    screen.key(toolkit::key::enter).key(toolkit::key::enter);
    app.run_until_idle();
    EXPECT_FALSE(g.max_fillet_frame.visible());
    EXPECT_TRUE(g.max_fillet_button.has_focus());
    // The value agrees with a single arc rounding the whole tip of the rack tooth. Half the NCTT
    // is .0785398 and the depth below the pitch circle (2 - 1.75) / 2 = .125, so (.0785398 - .125
    // * tan 20) * cos 20 / (1 - sin 20) = .047191.
    EXPECT_EQ(g.fillet_text(0).text(), ".047191061582906");
    EXPECT_EQ(record(0).fillet_radius, 0.047191061582906);
    // A pressure angle of 0 leaves the radius as it is.
    g.pressure_angle_boxes(0).set_text("0");
    g.max_fillet_button.press();
    g.max_fillet_gear_buttons(0).press();
    EXPECT_EQ(g.fillet_text(0).text(), ".047191061582906");
    EXPECT_TRUE(io.messages.empty());
}

TEST_F(gear_form, MoldDerivesCavityAndElectrodeReadBackFromTheirTexts) {
    calculated_gear(0, "20", "10", "20");
    g.fillet_text(0).set_text(".03");
    g.expansion_text.set_text("1.02");
    g.overburn_text.set_text(".01");
    g.mold_button.press();
    EXPECT_EQ(g.pressure_angle_boxes(1).text(), "20");
    EXPECT_EQ(g.pressure_angle_boxes(2).text(), "20");
    // Gear 2, the cavity, is Gear 1 enlarged by 1.02: 2 becomes 2.04, 2.2 becomes 2.244, 1.75
    // becomes 1.785 and the fillet of .03 becomes .0306.
    EXPECT_EQ(texts(1),
              (std::vector<std::string>{"2.04", "2.244", "1.785", ".0306", g.nctt_text(1).text()}));
    // The pitch shrinks as the gear grows: 10 / 1.02 is about 9.8039, which keeps 20 teeth on a
    // pitch diameter of 2.04.
    EXPECT_EQ(g.pitch_text(1).text(), format_display(10 / 1.02));
    // Gear 3, the electrode, is derived from the cavity. The overburn of .01 comes off the
    // diameters whole, 2.244 - .01 = 2.234 and 1.785 - .01 = 1.775, and half of it goes onto the
    // fillet, .0306 + .005 = .0356.
    EXPECT_EQ(g.outside_diameter_text(2).text(), "2.234");
    EXPECT_EQ(g.root_diameter_text(2).text(), "1.775");
    EXPECT_EQ(g.fillet_text(2).text(), ".0356");
    // The thickness loses more than the overburn itself, because a gap measured square to the
    // flank is wider along the pitch line: .01 / cos 20 = .01064, leaving about .14958. The record
    // holds the number read back from the box's rounded text, hence a tolerance instead of
    // equality.
    const double nctt3 = 1.02 * (pi / 20) - .01 / std::cos(20 * pi / 180);
    EXPECT_NEAR(record(2).nctt, nctt3, 1e-15);
    for (int k : {1, 2}) {
        EXPECT_EQ(record(k).diametral_pitch, text_to_number(g.pitch_text(k).text()));
        EXPECT_EQ(record(k).nctt, text_to_number(g.nctt_text(k).text()));
        EXPECT_EQ(record(k).tooth_count, 20);
        EXPECT_EQ(record(k).pressure_angle, 20);
    }
}

TEST_F(gear_form, MoldWithNoAllowancesCopiesGearOne) {
    // The start-up allowances "1." and "." mean a factor of 1 and no overburn. P 12 and 17 teeth
    // give values that do not end, such as 17 / 12 = 1.41666..., so the comparison also shows that
    // reading the rounded texts and writing them again shifts no digit.
    calculated_gear(0, "20 Stub", "12", "17");
    g.mold_button.press();
    for (int k : {1, 2}) {
        EXPECT_EQ(texts(k), texts(0)) << k;
        // The preset's full name must be copied: "20" alone would choose other proportions at the
        // next Calc. Values.
        EXPECT_EQ(g.pressure_angle_boxes(k).text(), "20 Stub");
    }
}

// Every edit of a gear's values voids that gear's tooth form and wire list and no other
// gear's: each text field typed in, and the pressure angle typed or picked from its list
// (a pick fires only the list's click, not its change).
TEST_F(gear_form, EveryFieldVoidsItsOwnGearAndNoOther) {
    using boxes = decltype(&gear_data_form::pitch_text);
    std::vector<std::pair<std::string, std::function<void(int)>>> edits = {
        {"pressure angle picked", [&](int k) { g.pressure_angle_boxes(k).set_list_index(2); }},
        {"pressure angle typed", [&](int k) { g.pressure_angle_boxes(k).set_text("22"); }}};
    const std::pair<const char*, boxes> fields[] = {
        {"Text1", &gear_data_form::pitch_text},
        {"Text2", &gear_data_form::teeth_text},
        {"Text3", &gear_data_form::pitch_diameter_text},
        {"Text4", &gear_data_form::outside_diameter_text},
        {"Text5", &gear_data_form::root_diameter_text},
        {"Text6", &gear_data_form::fillet_text},
        {"Text7", &gear_data_form::nctt_text}};
    // f = field copies the member pointer into each closure, so the closures can run after this
    // loop has ended without relying on its names.
    for (const auto& [name, field] : fields)
        edits.emplace_back(name, [&, f = field](int k) { (g.*f)(k).set_text("7"); });

    for (const auto& [name, edit] : edits) {
        for (int k = 0; k < gear_count; ++k) {
            // The previous round voided a gear, so all three are marked generated again. Only from
            // that state can the checks see both the edited gear losing its mark and the other two
            // keeping theirs.
            for (int j = 0; j < gear_count; ++j) p.state.design.set_generated(j);
            // Copied after set_generated, so only notices caused by the edit count. The check
            // below asks for a higher count, not for exactly one more, so an edit that gives
            // notice twice still passes.
            const auto voided_before = mirror.voided;
            edit(k);
            app.run_until_idle();
            for (int j = 0; j < gear_count; ++j) {
                const bool own = j == k;
                EXPECT_EQ(p.state.design.generated(j), !own)
                    << name << " of gear " << k + 1 << ", gear " << j + 1;
                EXPECT_EQ(p.main_form.wire_list_items(j).enabled(), !own)
                    << name << " of gear " << k + 1;
                EXPECT_EQ(mirror.voided[std::size_t(j)] > voided_before[std::size_t(j)], own)
                    << name << " of gear " << k + 1 << " tells the plot dialogs of gear " << j + 1;
            }
        }
    }
}

TEST_F(gear_form, LabelsOfTheAllowancesFocusTheirBoxes) {
    // The two captions start at columns 39 and 59 of screen row 16, and their boxes lie one row
    // lower. Both clicks therefore hit a label, and the focus has to pass from it to the box.
    screen.key(toolkit::key::escape).click(16, 40);  // "Cavity Expansion", row 15 + 1
    app.run_until_idle();
    EXPECT_TRUE(g.expansion_text.has_focus());
    screen.click(16, 60);
    app.run_until_idle();
    EXPECT_TRUE(g.overburn_text.has_focus());
}

}  // namespace
}  // namespace pinaxel::forms

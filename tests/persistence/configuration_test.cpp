#include "persistence/configuration.h"

#include <gtest/gtest.h>

#include "platform/memory_files.h"
#include "platform/run_time_error.h"

namespace pinaxel {
namespace {

using testing::memory_files;

// Every value away from its start-up value, so a line read into the wrong place shows.
configuration edited_settings() {
    configuration c;
    c.plot_screen_prompt = 0;
    c.vidmode = 9;
    c.plot_colour = {3, 4, 5};
    c.increment = ".003";
    c.output_resolution = ".0001";
    c.electrode_overburn = 0.005;
    c.cavity_expansion = 1;
    for (int kind = 0; kind < line_option_count; ++kind) {
        for (int k = 0; k < gear_count; ++k) c.line_options[kind][k] = (kind + k) % 2;
    }
    c.intro_screen = 0;
    return c;
}

const char* const edited_text =
    "0\r\n9\r\n3\r\n4\r\n5\r\n\".003\"\r\n\".0001\"\r\n.005\r\n1\r\n"
    "0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n"
    "0\r\n";

TEST(Configuration, WritesTheTwentyEightLinesAndReadsThemBack) {
    const std::string text = configuration_text(edited_settings());
    EXPECT_EQ(text, edited_text);  // expansion 1 as "1", overburn 0.005 as ".005"
    configuration read;
    value_reader in(text);
    readcfg(in, read);
    EXPECT_EQ(read, edited_settings());
    EXPECT_EQ(in.lines_left(), 0u);
}

TEST(Configuration, ReadsHandEditedValues) {
    // Leading blanks, a number ended by a comma, E and D exponents, no 0 before the point,
    // unquoted strings trimmed, a quoted string holding a comma, LF line ends, no final
    // line end.
    const std::string text =
        "  -1,0\n 12\n1.2E1\n 1D1 \n2.5\n  .0005 , x\n\"1,5\" tail\n5E-3\n  1.5\n"
        "1\n0\n0\n0\n1\n0\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n0\n1\n-1";
    configuration c;
    value_reader in(text);
    readcfg(in, c);
    EXPECT_EQ(c.plot_screen_prompt, -1);
    EXPECT_EQ(c.vidmode, 12);
    EXPECT_EQ(c.plot_colour, (std::array<std::int16_t, 3>{12, 10, 2}));  // 2.5: half to even
    EXPECT_EQ(c.increment, ".0005");
    EXPECT_EQ(c.output_resolution, "1,5");
    EXPECT_EQ(c.electrode_overburn, 0.005);
    EXPECT_EQ(c.cavity_expansion, 1.5);
    EXPECT_EQ(c.line_box(line_option::tooth_center_line, 0), 1);
    EXPECT_EQ(c.line_box(line_option::space_center_line, 1), 1);
    EXPECT_EQ(c.line_box(line_option::pitch_circle, 2), 1);
    EXPECT_EQ(c.line_box(line_option::base_circle, 2), 1);
    EXPECT_EQ(c.intro_screen, -1);
}

TEST(ConfigurationStartUp, WithoutAFileTakesTheStartUpValuesAndTheRecoveryColours) {
    memory_files files;
    configuration expected;
    expected.plot_colour = {12, 9, 14};
    expected.cavity_expansion = 1;
    EXPECT_EQ(startup_configuration(files), expected);
}

TEST(ConfigurationStartUp, KeepsWhatWasReadBeforeAFailure) {
    struct cut {
        const char* text;
        std::int16_t prompt, vidmode;
        std::array<std::int16_t, 3> colours;
        const char* increment;
    };
    const cut cases[] = {
        // Cut after line 5: the colours are replaced even though they were read.
        {"0\r\n9\r\n1\r\n2\r\n3\r\n", 0, 9, {12, 9, 14}, ".0001"},
        // A line without a number ends the read where it stands.
        {"0\r\nabc\r\n1\r\n", 0, 15, {12, 9, 14}, ".0001"},
        // A video mode beyond 16 bits is out of range: none is asked for.
        {"0\r\n99999\r\n", 0, 15, {12, 9, 14}, ".0001"},
        // Cut after the increment.
        {"-1\r\n2\r\n1\r\n2\r\n3\r\n\".010\"\r\n", -1, 2, {12, 9, 14}, ".010"},
    };
    for (const cut& c : cases) {
        memory_files files;
        files.files["px112.cfg"] = c.text;
        const configuration read = startup_configuration(files);
        EXPECT_EQ(read.plot_screen_prompt, c.prompt) << c.text;
        EXPECT_EQ(read.vidmode, c.vidmode) << c.text;
        EXPECT_EQ(read.plot_colour, c.colours) << c.text;
        EXPECT_EQ(read.increment, c.increment) << c.text;
        EXPECT_EQ(read.output_resolution, ".00005") << c.text;
        EXPECT_EQ(read.cavity_expansion, 1) << c.text;
        EXPECT_EQ(read.intro_screen, -1) << c.text;
    }
}

TEST(ConfigurationStartUp, ReplacesAnExpansionOfZero) {
    configuration c = edited_settings();
    c.cavity_expansion = 0;
    memory_files files;
    files.files["px112.cfg"] = configuration_text(c);
    EXPECT_EQ(startup_configuration(files).cavity_expansion, 1);
}

// One line of the edited settings changed to a value out of its range: that setting takes
// its start-up value, every other keeps what the file says, and the note names the line.
TEST(ConfigurationStartUp, ReplacesEachValueOutOfItsRangeAndNamesIt) {
    struct case_ {
        int line;
        const char* text;
        const char* message;  // with the video mode 12 in use
    };
    const case_ cases[] = {
        {1, "1", "px112.cfg line 1: plot screen prompt 1 is not -1 or 0; -1 is used"},
        {2, "7", "px112.cfg line 2: video mode 7 is not a screen mode; 12 is used"},
        {2, "-32768", "px112.cfg line 2: video mode -32768 is not a screen mode; 12 is used"},
        {2, "99999", "px112.cfg line 2: video mode 99999 is not a screen mode; 12 is used"},
        {3, "16", "px112.cfg line 3: Gear 1 plot colour 16 is not a colour 0 to 15; 12 is used"},
        {5, "-1", "px112.cfg line 5: Gear 3 plot colour -1 is not a colour 0 to 15; 14 is used"},
        {21, "2", "px112.cfg line 21: Gear 3 outside diameter box 2 is not 1 or 0; 0 is used"},
        {28, "5", "px112.cfg line 28: intro screen 5 is not -1 or 0; -1 is used"},
    };
    for (const case_& c : cases) {
        std::string text = edited_text;
        std::size_t at = 0;
        for (int line = 1; line < c.line; ++line) at = text.find("\r\n", at) + 2;
        text.replace(at, text.find("\r\n", at) - at, c.text);
        memory_files files;
        files.files["px112.cfg"] = text;
        replaced_settings replaced;
        configuration read = startup_configuration(files, "px112.cfg", &replaced);
        EXPECT_EQ(replaced_settings_message("px112.cfg", replaced, 12), c.message);

        // Put back what the file should have held: the rest is as the file says.
        configuration expected = edited_settings();
        const configuration start;
        if (c.line == 1) expected.plot_screen_prompt = start.plot_screen_prompt;
        if (c.line == 2) expected.vidmode = start.vidmode;
        if (c.line >= 3 && c.line <= 5)
            expected.plot_colour[c.line - 3] =
                default_plot_colours[static_cast<std::size_t>(c.line - 3)];
        if (c.line >= 10 && c.line <= 27)
            expected.line_options[(c.line - 10) / 3][(c.line - 10) % 3] = 0;
        if (c.line == 28) expected.intro_screen = start.intro_screen;
        EXPECT_EQ(read, expected) << c.message;
    }
}

TEST(ConfigurationStartUp, NamesEveryReplacementInOneMessage) {
    configuration c = edited_settings();
    c.vidmode = 3;
    c.plot_colour = {99, -1, 16};
    memory_files files;
    files.files["px112.cfg"] = configuration_text(c);
    replaced_settings replaced;
    startup_configuration(files, "px112.cfg", &replaced);
    EXPECT_EQ(replaced_settings_message("px112.cfg", replaced, 9),
              "px112.cfg line 2: video mode 3 is not a screen mode; 9 is used\r\n"
              "px112.cfg line 3: Gear 1 plot colour 99 is not a colour 0 to 15; 12 is used\r\n"
              "px112.cfg line 4: Gear 2 plot colour -1 is not a colour 0 to 15; 9 is used\r\n"
              "px112.cfg line 5: Gear 3 plot colour 16 is not a colour 0 to 15; 14 is used");
    EXPECT_EQ(replaced_settings_message("px112.cfg", {}, 9), "");
}

// One box shows eight replacements and the count of the rest.
TEST(ConfigurationStartUp, AMessageOfManyReplacementsShowsEightAndCountsTheRest) {
    for (const std::size_t count : {8u, 9u, 24u}) {
        const replaced_settings replaced(
            count,
            replaced_setting{.line = 3, .setting = "s", .value = "v", .allowed = "a", .used = "u"});
        const std::string message = replaced_settings_message("px112.cfg", replaced, 12);
        std::size_t lines = 1;
        for (std::size_t at = 0; (at = message.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        EXPECT_EQ(lines, count > 8 ? 9u : 8u) << count;
        if (count > 8) {
            EXPECT_TRUE(message.ends_with("\r\nand " + std::to_string(count - 8) +
                                          " more settings"))
                << count;
        }
    }
}

TEST(ConfigurationSave, ReplacesTheFileOrLeavesTheOldOneWhole) {
    memory_files files;
    savecfg(files, edited_settings());
    EXPECT_EQ(files.files.at("px112.cfg"), edited_text);

    files.disk_full = true;
    try {
        savecfg(files, configuration{});
        ADD_FAILURE() << "a full disk was not reported";
    } catch (const run_time_error& e) {
        EXPECT_EQ(e.number(), error::disk_full);
    }
    EXPECT_EQ(files.files.at("px112.cfg"), edited_text);
    EXPECT_EQ(files.files.size(), 1u);  // no temporary file left
}

}  // namespace
}  // namespace pinaxel

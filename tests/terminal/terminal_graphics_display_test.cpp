#include "terminal/terminal_graphics_display.h"

#include <gtest/gtest.h>

#include "terminal/device_attributes.h"
#include "platform/error_number.h"
#include "platform/memory_files.h"
#include "graphics/png_file.h"
#include "terminal/plot_snapshot.h"
#include "scripted_terminal.h"

namespace pinaxel::terminal {
namespace {

using graphics::screen_mode;
using namespace testing;
using pinaxel::testing::memory_files;
using strings = std::vector<std::string>;

constexpr std::string_view vt340_answer = "\x1b[?63;1;2;4;6;9;15;22c";
const std::string braille_prefix = "\xe2\xa0";  // U+2800..U+283F begin with these bytes
const std::string sixel_start = "\x1bP";

std::size_t count(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct GraphicsDisplay : ::testing::Test {
    strings log;
    scripted_port port{log};
    logged_back_end forms{log};
    memory_files files;
    // Declared last because it uses the others: members are destroyed in reverse order, so the
    // display can still give the terminal back through port and forms, and both can still write to
    // log.
    terminal_graphics_display display{forms, port, files};

    // A terminal without sixels that answers at once, as tmux does.
    GraphicsDisplay() { port.attributes_answer = "\x1b[?1;2c"; }

    // A short line in colour 14, as a plot would draw.
    void draw_plot(screen_mode mode = screen_mode::vga) {
        ASSERT_TRUE(display.enter_mode(mode));
        display.screen().line(0.f, 0.f, 300.f, 200.f, 14);
    }
};

// The requests sent and the answers read for at most `limit`: what the terminal said once
// it completed them, nothing otherwise.
sixel_support query(terminal_port& port, milliseconds limit) {
    send_sixel_requests(port);
    sixel_answer_reader answers;
    read_sixel_answers(port, answers, port.now() + limit);
    return answers.complete() ? answers.support() : sixel_support{};
}

TEST(DeviceAttributes, FindsSixelAmongTheAttributes) {
    // Attribute 4 must match as a whole number between semicolons: 44;14 and 64 contain the digit
    // but do not count.
    for (auto [attributes, sixel] : {std::pair{"63;1;2;4;6;9;15;22", true},
                                     {"62;4", true},
                                     {"4", true},
                                     {"1;2", false},
                                     {"64;1;2;6;9;15;18;21;22", false},
                                     {"", false},
                                     {"44;14", false}}) {
        EXPECT_EQ(reply_lists_sixel(attributes), sixel) << attributes;
    }
}

TEST(DeviceAttributes, AQueryEndsByItsTimeLimitWhateverComes) {
    strings log;
    {
        scripted_port silent{log};
        EXPECT_EQ(query(silent, 400ms), sixel_support{});
        EXPECT_EQ(silent.now(), 400ms);
    }
    {
        scripted_port typing{log};
        typing.at(10ms, "abc").attributes_answer = "\x1b[?62;4c";
        EXPECT_TRUE(query(typing, 400ms).sixel);  // the answer comes first
        EXPECT_EQ(typing.unread(), "abc");
    }
    {
        // The largest picture comes first when the terminal knows the request.
        scripted_port sized{log};
        sized.attributes_answer = "\x1b[?2;0;2048;1536S\x1b[?62;4c";
        EXPECT_EQ(query(sized, 400ms), (sixel_support{true, {2048, 1536}, {}}));
        scripted_port refused{log};
        refused.attributes_answer = "\x1b[?2;3;0S\x1b[?62;4c";
        EXPECT_EQ(query(refused, 400ms), (sixel_support{true, default_largest_sixel, {}}));
    }
    {
        scripted_port garbled{log};
        garbled.at(0ms, "x\x1b[?62;4x\x1b[?62;4").at(50ms, "\x1b[?1;2c");
        EXPECT_EQ(query(garbled, 400ms), sixel_support{});
        EXPECT_EQ(garbled.now(), 50ms);
        scripted_port endless{log};
        endless.at(0ms, "\x1b[?" + std::string(200, '1') + "c");
        EXPECT_FALSE(query(endless, 400ms).sixel);
    }
    {
        scripted_port closed{log};
        closed.closes_at(20ms);
        EXPECT_FALSE(query(closed, 400ms).sixel);
    }
}

// The cell size comes with the answers (ESC [ 6 ; height ; width t); anything else leaves
// it unknown.
TEST(DeviceAttributes, ReadsTheCellSizeFromItsAnswer) {
    struct case_ {
        std::string answer;
        graphics::cell_pixels cell;
    };
    for (const case_& c :
         {case_{"\x1b[6;16;10t\x1b[?1;2c", {10, 16}},
          case_{"\x1b[?2;0;1000;1000S\x1b[6;17;9t\x1b[?62;4c", {9, 17}}, case_{"\x1b[?1;2c", {}},
          case_{"\x1b[4;400;800t\x1b[?1;2c", {}},  // the window's size, not a cell's
          case_{"\x1b[6;0;10t\x1b[?1;2c", {}}, case_{"\x1b[?6;16;10t\x1b[?1;2c", {}}}) {
        strings log;
        scripted_port port{log};
        port.attributes_answer = c.answer;
        EXPECT_EQ(query(port, 400ms).cell, c.cell) << c.answer.substr(1);
    }
}

TEST_F(GraphicsDisplay, AKeyEndsTheWaitAndTheFormsComeBackAfterTheTerminal) {
    draw_plot();
    EXPECT_TRUE(log.empty());  // entering a mode on a Unicode terminal leaves the forms be
    port.at(1000ms, "x");
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    // The forms let go before raw mode starts, and on the way back raw mode ends before the forms
    // resume, so the two do not hold the terminal at the same time.
    EXPECT_EQ(log, (strings{"suspend", "raw"}));
    display.text_mode();
    EXPECT_EQ(log, (strings{"suspend", "raw", "restore", "resume"}));
    EXPECT_FALSE(display.screen().graphics());
    // Braille on the alternate screen, the cursor hidden while the picture shows.
    const auto on = port.output.find("\x1b[?1049h\x1b[?25l");
    const auto picture = port.output.find(braille_prefix);
    const auto off = port.output.rfind("\x1b[?25h\x1b[?1049l");
    EXPECT_LT(on, picture);
    EXPECT_LT(picture, off);
    // npos is the largest value, so the comparison above would also hold if the closing sequence
    // were missing; this line rules that out.
    EXPECT_NE(off, std::string::npos);
    EXPECT_EQ(port.output.find(sixel_start), std::string::npos);
    EXPECT_EQ(port.attribute_requests, 1);
}

TEST_F(GraphicsDisplay, TheTimeOutEndsTheWaitWithoutAKey) {
    draw_plot();
    EXPECT_FALSE(display.wait_for_key(8000ms));
    EXPECT_GE(port.now(), 8000ms);
    EXPECT_LT(port.now(), 9000ms);
    // A second wait in the same mode asks the terminal nothing more.
    port.at(port.now() + 5ms, " ");
    // The terminal is still held from the first wait, so the log below shows one suspend and one
    // raw for both.
    EXPECT_TRUE(display.wait_for_key(8000ms));
    EXPECT_EQ(port.attribute_requests, 1);
    display.text_mode();
    EXPECT_EQ(log, (strings{"suspend", "raw", "restore", "resume"}));
}

// The prompt printed over a finished plot is not saved with it.
TEST_F(GraphicsDisplay, CtrlSSavesThePictureWithoutThePromptOverIt) {
    draw_plot();
    const std::string plot = graphics::png_bytes(display.screen());
    display.screen().keep_picture();
    display.screen().print("press any key to continue", 15);
    ASSERT_NE(graphics::png_bytes(display.screen()), plot);
    port.at(1000ms, "\x13").at(2000ms, "q");
    EXPECT_TRUE(display.wait_for_key(10000ms));
    EXPECT_EQ(files.files.at("plot-001.png"), plot);
    EXPECT_EQ(display.saved_picture(), "plot-001.png");  // for the forms to say
    port.at(port.now() + 5ms, "q");
    EXPECT_TRUE(display.wait_for_key(10000ms));
    EXPECT_EQ(display.saved_picture(), "");
    // A new plot keeps nothing of the old one.
    draw_plot(screen_mode::ega);
    EXPECT_EQ(&display.screen().picture(), &display.screen());
}

TEST_F(GraphicsDisplay, CtrlSSavesTheNextFreeNameShowsItAndKeepsWaiting) {
    files.files["plot-001.png"] = "older";
    draw_plot();
    port.at(1000ms, "\x13").at(1200ms, "\x13").at(6000ms, "q");
    EXPECT_TRUE(display.wait_for_key(10000ms));
    EXPECT_EQ(port.now(), 6000ms);
    EXPECT_EQ(files.files.at("plot-001.png"), "older");
    ASSERT_TRUE(files.files.contains("plot-002.png"));
    ASSERT_TRUE(files.files.contains("plot-003.png"));
    EXPECT_EQ(files.files.at("plot-002.png").substr(1, 3), "PNG");
    const auto first = port.output.find("\x1b[25;1H\x1b[0m\x1b[2KSaved plot-002.png");
    const auto second = port.output.find("plot-003.png");
    EXPECT_NE(first, std::string::npos);
    EXPECT_LT(first, second);
    // The notice goes again after a moment: the picture is drawn anew over it.
    EXPECT_EQ(count(port.output.substr(second), "\x1b[0m\x1b[H\x1b[2J"), 1u);
    EXPECT_TRUE(port.raw);
}

TEST_F(GraphicsDisplay, AFailedSaveShowsTheErrorAndKeepsWaiting) {
    draw_plot();
    // The name is free, as files holds nothing, so it is the write that fails. The save must not
    // move on to plot-002.png, which the empty files below confirm.
    files.read_only.insert("plot-001.png");  // the picture cannot take its name: 70
    port.at(1000ms, "\x13").at(2000ms, "\r");
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    EXPECT_NE(port.output.find(" 70 Permission denied"), std::string::npos);
    EXPECT_TRUE(files.files.empty());
    EXPECT_EQ(port.now(), 2000ms);
}

TEST(PlotSnapshot, NamesAreNumberedToNineHundredNinetyNine) {
    EXPECT_EQ(plot_snapshot_name(1), "plot-001.png");
    EXPECT_EQ(plot_snapshot_name(42), "plot-042.png");
    EXPECT_EQ(plot_snapshot_name(999), "plot-999.png");
    memory_files full;
    for (int n = 1; n <= 999; ++n) full.files.try_emplace(plot_snapshot_name(n), "x");
    graphics::framebuffer fb;
    fb.set_mode(screen_mode::vga);
    EXPECT_EQ(pinaxel::testing::error_number_of([&] { save_plot_snapshot(full, fb); }),
              error::too_many_files);
}

TEST_F(GraphicsDisplay, AKeysWholeSequenceIsReadSoNoneOfItReachesTheForms) {
    // An arrow, a function key, Alt+x, characters of two and three UTF-8 bytes, and a lone ESC.
    // For the last, the wait must decide within 400 ms that nothing follows, or the z would join
    // it as Alt+z.
    for (std::string_view key :
         {"\x1b[A", "\x1b[15~", "\x1bx", "\xc3\xa9", "\xe2\x82\xac", "\x1b"}) {
        draw_plot();
        const auto now = port.now();
        port.at(now + 100ms, key).at(now + 500ms, "z");
        EXPECT_TRUE(display.wait_for_key(std::nullopt));
        EXPECT_EQ(port.unread(), "z") << key;
        // Left in the queue, the z would end the next round's wait at once.
        port.read(1000ms);  // the z
        display.text_mode();
    }
}

TEST_F(GraphicsDisplay, AClosedTerminalEndsTheWait) {
    draw_plot();
    port.closes_at(3000ms);
    // A closed input ends the wait as a key does, so a wait without a limit cannot hang on a
    // terminal that has gone.
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    EXPECT_EQ(port.now(), 3000ms);
    display.text_mode();
    EXPECT_EQ(log.back(), "resume");
}

TEST_F(GraphicsDisplay, ASixelTerminalGetsTheSixelPicture) {
    port.attributes_answer = std::string(vt340_answer);
    port.size = {25, 80, 800, 400};
    draw_plot();
    port.at(100ms, "k");
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    EXPECT_TRUE(display.uses_sixel());
    EXPECT_NE(port.output.find(sixel_start), std::string::npos);
    // 800 x 400 pixels on 80 x 25 cells make cells of 10 x 16. Without the last row 384 pixels of
    // height remain, and 384 x 4 / 3 is 512. The leading 1;1 asks for square pixels.
    EXPECT_NE(port.output.find("\"1;1;512;384"), std::string::npos);  // 4:3 above the last row
    EXPECT_EQ(port.output.find(braille_prefix), std::string::npos);
    display.text_mode();
}

// A terminal that does not answer holds up no picture: it is drawn in braille once the
// short wait for answers is over; answers that come later, while the picture waits for its
// key, redraw it as sixels and end no wait.
TEST_F(GraphicsDisplay, ThePictureIsDrawnBeforeLateAnswersAndAgainAfterThem) {
    port.attributes_answer.reset();
    port.at(300ms, vt340_answer).at(1000ms, "k");
    draw_plot();
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    EXPECT_EQ(port.now(), 1000ms);
    const auto braille = port.output.find(braille_prefix);
    ASSERT_NE(braille, std::string::npos);
    EXPECT_LE(port.time_of(braille), terminal_graphics_display::first_answer_wait);
    const auto sixel = port.output.find(sixel_start, braille);
    ASSERT_NE(sixel, std::string::npos);
    EXPECT_EQ(port.time_of(sixel), 300ms);
    EXPECT_TRUE(display.uses_sixel());
    EXPECT_EQ(port.attribute_requests, 1);
    display.text_mode();
}

// A late answer that comes in pieces is still an answer, not a key that ends the wait.
TEST_F(GraphicsDisplay, ALateAnswerInPiecesEndsNoWait) {
    port.attributes_answer.reset();
    port.at(300ms, "\x1b[?63;1").at(400ms, ";4c").at(1000ms, "k");
    draw_plot();
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    EXPECT_EQ(port.now(), 1000ms);
    EXPECT_TRUE(display.uses_sixel());
    display.text_mode();
}

// An answer whose first bytes came just as the wait for answers ended (they were taken by
// it) is read on in the picture's wait, and its rest is no key either.
TEST_F(GraphicsDisplay, AnAnswerBegunInTheWaitForAnswersEndsNoWait) {
    port.attributes_answer.reset();
    port.at(terminal_graphics_display::first_answer_wait - 1ms, "\x1b")
        .at(terminal_graphics_display::first_answer_wait + 5ms, "[?1;2c")
        .at(1000ms, "k");
    draw_plot();
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    EXPECT_EQ(port.now(), 1000ms);
    EXPECT_EQ(port.unread(), "");
    display.text_mode();
}

// An answer that misses its wait goes to the forms once they have the terminal back: the
// next picture asks again and is drawn at once, whatever comes.
TEST_F(GraphicsDisplay, AnUnansweredTerminalIsAskedAgainWithoutAWait) {
    port.attributes_answer.reset();
    draw_plot();
    port.at(500ms, "x");
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    display.text_mode();
    const std::size_t before = port.output.size();
    port.at(2000ms, "y");
    draw_plot();
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    EXPECT_EQ(port.attribute_requests, 2);
    const auto braille = port.output.find(braille_prefix, before);
    ASSERT_NE(braille, std::string::npos);
    EXPECT_EQ(port.time_of(braille), 500ms);
    display.text_mode();
}

TEST_F(GraphicsDisplay, TextModeShowsItsLinesAndCtrlSIsAKeyThere) {
    ASSERT_TRUE(display.enter_mode(screen_mode::text));
    display.screen().print("GRAPHICS CAPABILITY NOT FOUND\nPress any key to continue", 7);
    port.at(100ms, "\x13");
    EXPECT_TRUE(display.wait_for_key(std::nullopt));
    EXPECT_NE(port.output.find(
                  "\x1b[1;1HGRAPHICS CAPABILITY NOT FOUND\x1b[2;1HPress any key to continue"),
              std::string::npos);
    EXPECT_TRUE(files.files.empty());
    display.text_mode();
}

// Braille cells take the 256-colour entry nearest to the palette entry as it is.
TEST_F(GraphicsDisplay, BrailleShowsThePaletteAsItIs) {
    struct case_ {
        screen_mode mode;
        std::optional<graphics::vga_colour> background;
        std::string shown, not_shown;
    };
    // Entries 16 to 231 form a cube, 16 + 36 red + 6 green + blue with steps 0 to 5: yellow 227 is
    // 16 + 180 + 30 + 1, dark red 124 is 16 + 108. Code 38 sets the foreground and 48 the
    // background; \xe2 begins a braille character.
    for (const case_& c : {case_{screen_mode::vga, std::nullopt, "\x1b[48;5;16m\xe2",
                                 "\x1b[38;5;20m"},  // black; no blue
                           case_{screen_mode::vga, std::nullopt, "\x1b[38;5;227m\xe2",
                                 "\x1b[38;5;231m"},  // yellow 14
                           case_{screen_mode::vga_bw, std::nullopt, "\x1b[38;5;231m\xe2",
                                 "\x1b[38;5;20m"},  // white, not 1's blue
                           case_{screen_mode::vga, 42, "\x1b[48;5;124m\xe2",
                                 "\x1b[48;5;16m"}}) {  // the intro's dark red
        port.output.clear();
        draw_plot(c.mode);
        // The line is already drawn, yet the new entry must show: colours are looked up in the
        // palette when the picture is sent.
        if (c.background) display.screen().set_palette(0, *c.background);
        port.at(port.now() + 100ms, "k");
        display.wait_for_key(std::nullopt);
        EXPECT_NE(port.output.find(c.shown), std::string::npos) << c.shown.substr(1);
        EXPECT_EQ(port.output.find(c.not_shown), std::string::npos) << c.not_shown.substr(1);
        display.text_mode();
    }
}

// The braille picture is 4:3 on the terminal's cells, of the size it answered or else of
// the window's size in pixels, and the prompt reads as characters at its top left: on
// cells of 10 x 16 pixels the picture takes dot columns 26..132, on unknown ones 13..145.
TEST_F(GraphicsDisplay, BraillePicturesKeepTheirShapeAndShowTheirText) {
    struct case_ {
        std::string answer;
        terminal_extent size;
        std::string prompt_at;
    };
    // A braille cell is two dots wide, so dot column 26 lies in the 14th cell and 13 in the 7th.
    // In the third case the window gives 800 / 80 by 400 / 25, or 10 x 16; in the last the
    // answered 9 x 18 wins over that.
    for (const case_& c : {case_{"\x1b[?1;2c", {25, 80, 0, 0}, "\x1b[1;7H"},
                           case_{"\x1b[6;16;10t\x1b[?1;2c", {25, 80, 0, 0}, "\x1b[1;14H"},
                           case_{"\x1b[?1;2c", {25, 80, 800, 400}, "\x1b[1;14H"},
                           case_{"\x1b[6;18;9t\x1b[?1;2c", {25, 80, 800, 400}, "\x1b[1;7H"}}) {
        strings own_log;
        scripted_port own_port{own_log};
        logged_back_end own_forms{own_log};
        terminal_graphics_display shown{own_forms, own_port, files};
        own_port.attributes_answer = c.answer;
        own_port.size = c.size;
        ASSERT_TRUE(shown.enter_mode(screen_mode::vga));
        shown.screen().print("press any key to continue", 15);
        own_port.at(100ms, "k");
        shown.wait_for_key(std::nullopt);
        EXPECT_NE(own_port.output.find(c.prompt_at + "\x1b[38;5;231mpress any key to continue"),
                  std::string::npos)
            << c.answer.substr(1);
        shown.text_mode();
    }
}

// Text mode's characters in their colours where the terminal has colours: the intro's
// banner in colour 14, its title in 15; the text colour 7 stays the terminal's own.
TEST(GraphicsDisplayTextMode, ShowsTheColoursOfTheCharacters) {
    struct case_ {
        int colours;
        std::string banner, title;
    };
    // Colour 14 is bright yellow: entry 227 with 256 colours, 93 with 16, and 33 made bright by
    // bold with 8. The leading 0 clears what was set before. Without colours the text carries no
    // colour code.
    for (const case_& c :
         {case_{256, "\x1b[0;38;5;227m", "\x1b[0;38;5;231m"}, case_{16, "\x1b[0;93m", "\x1b[0;97m"},
          case_{8, "\x1b[0;1;33m", "\x1b[0;1;37m"}, case_{0, "", ""}}) {
        strings log;
        scripted_port port{log};
        logged_back_end forms{log};
        memory_files files;
        terminal_graphics_display display{forms, port, files, c.colours};
        ASSERT_TRUE(display.enter_mode(screen_mode::text));
        graphics::framebuffer& page = display.screen();
        page.locate(7, 11);
        // \xDF is the upper half block in CP437 and goes out as the UTF-8 bytes e2 96 80. Column
        // 11 puts ten blanks before it.
        page.print("\xDF\xDF", 14);
        page.locate(12, 27);
        page.print("TITLE", 15);
        page.print(" x", 7);
        port.at(100ms, "k");
        display.wait_for_key(std::nullopt);
        const std::string reset = c.colours ? "\x1b[0m" : "";
        EXPECT_NE(port.output.find("\x1b[7;1H          " + c.banner + "\xe2\x96\x80\xe2\x96\x80" +
                                   reset),
                  std::string::npos)
            << c.colours;
        EXPECT_NE(port.output.find("\x1b[12;1H" + std::string(26, ' ') + c.title + "TITLE" + reset +
                                   " x"),
                  std::string::npos)
            << c.colours;
        display.text_mode();
    }
}

TEST_F(GraphicsDisplay, GivesTheTerminalBackWhenDestroyedWhileShowing) {
    {
        // The inner scope destroys this display without a call to text_mode. The fixture's own
        // display entered no mode, so the four log entries come from this one.
        terminal_graphics_display shown{forms, port, files};
        ASSERT_TRUE(shown.enter_mode(screen_mode::ega));
        port.at(10ms, "k");
        shown.wait_for_key(std::nullopt);
    }
    EXPECT_EQ(log, (strings{"suspend", "raw", "restore", "resume"}));
    EXPECT_FALSE(port.raw);
}

// Which modes count as available, as the start-up probe asks for them.
TEST(GraphicsDisplayModes, AModeIsThereWhenAPresenterCanShowIt) {
    struct case_ {
        bool unicode;
        std::optional<std::string> answer;
        bool graphics;
        int requests;
    };
    // A Unicode terminal can show braille, so it is not asked. Without Unicode, sixels decide, and
    // a terminal that stays silent counts as having none.
    for (const case_& c : {case_{true, std::nullopt, true, 0}, case_{false, std::nullopt, false, 1},
                           case_{false, std::string(vt340_answer), true, 1},
                           case_{false, std::string("\x1b[?1;2c"), false, 1}}) {
        strings log;
        scripted_port port{log};
        logged_back_end forms{log};
        memory_files files;
        port.unicode = c.unicode;
        port.attributes_answer = c.answer;
        terminal_graphics_display display{forms, port, files};
        // Four modes lead to at most one request, so the answer is remembered, even when it is a
        // refusal or silence.
        for (screen_mode mode :
             {screen_mode::vga, screen_mode::vga_bw, screen_mode::ega, screen_mode::cga})
            EXPECT_EQ(display.enter_mode(mode), c.graphics);
        EXPECT_TRUE(display.enter_mode(screen_mode::text));
        display.text_mode();
        EXPECT_EQ(port.attribute_requests, c.requests);
        // Asking the terminal borrows it from the forms and gives it back at once.
        const strings borrowed{"suspend", "raw", "restore", "resume"};
        // Nothing was shown, so text_mode adds no entries: the four steps come from the query
        // alone.
        EXPECT_EQ(log, c.requests ? borrowed : strings{});
    }
}

}  // namespace
}  // namespace pinaxel::terminal

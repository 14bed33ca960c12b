// The engine and the help window together, on the in-memory screen: registration and its
// messages, finding and drawing topics, the history with Back and History..., links by
// Tab, Enter and mouse, scrolling keys, Search, and closing.

#include <gtest/gtest.h>

#include <algorithm>

#include "help/help_lists_form.h"
#include "help/help_engine.h"
#include "help/topic_search.h"
#include "help_fixture.h"
#include "platform/run_time_error.h"
#include "toolkit/memory_back_end.h"

namespace pinaxel::help {
namespace {

using toolkit::key;
using toolkit::key_event;

// Builds a small help file with a topic for each awkward case: text ahead of the first marker, a
// marker with trailing blanks, a name ending in a blank, two names differing only in case, a link
// with no end, a topic with no lines, and pages wider and longer than the pane. Many expected
// columns, limits and sorted lists below are worked out from these exact lines, so a change here
// moves those numbers too.
std::vector<std::string> sample_file() {
    // A topic is a marker line, then its name, then its text up to the next marker. In "Wide" the
    // 100 dashes put the start marker in column 101 and the link's text in 102.
    std::vector<std::string> lines{
        "This line belongs to no topic.",
        ".TOPIC:",
        "Contents",
        linked("Read about {Pitch} or {Teeth}."),
        "\tindented",
        ".TOPIC:   ",
        "Pitch",
        "Diametral pitch: teeth per inch of pitch diameter.",
        ".TOPIC:",
        "Teeth",
        linked("Back to {Contents}."),
        ".TOPIC:",
        "Trailing ",
        "found only with its blank",
        ".TOPIC:",
        "pitch",
        "the second Pitch, never reached",
        ".TOPIC:",
        "Broken",
        linked("a {link without its end"),
        ".TOPIC:",
        "Plain",
        "no links at all",
        ".TOPIC:",
        "Nothing",
        ".TOPIC:",
        "Wide",
        std::string(100, '-') + linked("{Pitch} at column 102") + std::string(60, '='),
        ".TOPIC:",
        "Long"};
    // Line k is "line k " and 2k dashes, so the lines differ in length. The last is 8 + 120 = 128
    // characters, which sets the horizontal limit, while the 60 lines set the vertical one.
    for (int k = 1; k <= 60; ++k)
        lines.push_back("line " + std::to_string(k) + " " + std::string(std::size_t(k * 2), '-'));
    return lines;
}

// The order of the members matters: the application is built on the screen and the engine on the
// application, and destruction runs the other way. The directory comes first so that it is removed
// last, after the engine is gone.
struct HelpWindow : ::testing::Test {
    temporary_directory dir;
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    help_engine help{app};
    help_window& window = help.window();
    std::vector<std::string> messages;  // the text rows of each message box answered

    // Answers the next message box with Enter, keeping what it showed.
    void answer_message() {
        // A message box holds up the call that opens it, so the answer has to be queued before
        // that call. The callback is queued ahead of Enter and so copies the screen while the box
        // is still up.
        screen.then([this] { messages.push_back(screen_text(screen)); });
        screen.key(key::enter);
    }
    // Looks through the kept messages, not the current screen, so it also finds a box that was
    // closed long ago in the same test.
    bool said(const std::string& text) const {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& m) { return shows_text(m, text); });
    }
    // Registers the sample file and shows the window (modeless, so the test keeps control).
    void open(const std::string& topic = "Contents") {
        // The file must be registered before a topic can be shown. A failed ASSERT returns from
        // this helper alone, not from the test that called it.
        ASSERT_TRUE(help.register_file(dir.write("help.pxh", sample_file())));
        help.show_topic(topic);
        window.show();
        app.run_until_idle();
    }
    // Queues the input first and then lets the application work it off. Whatever a test queued on
    // the screen beforehand runs ahead of this script, which is how the dialog tests slip a look
    // at the dialog in before the closing key.
    void keys(const std::function<void(toolkit::memory_back_end&)>& script) {
        script(screen);
        app.run_until_idle();
    }
    // Screen row of pane row r, as the screen shows it (pane at screen row 3, column 1).
    std::string pane_row(int r, int width = 78) {
        // Brings the screen up to date before it is read. The substr skips screen column 0, the
        // window's border, so index 0 of the result is the pane's first column.
        app.present();
        return screen.row(3 + r).substr(1, std::size_t(width));
    }
    // The state keeps its entries oldest first and counts the ones in use; the copy stops at that
    // count, so unused places never reach a comparison.
    std::vector<std::string> history() const {
        const auto& s = help.state();
        return {s.help_history.begin(), s.help_history.begin() + s.history_count};
    }
    // Enabled states in button order. Index 2 is Back, which needs two history entries, and index
    // 3 is History..., which needs three.
    std::vector<bool> buttons() const {
        std::vector<bool> enabled;
        for (int k = 0; k < 4; ++k) enabled.push_back(window.cmdButtonBar(k).enabled());
        return enabled;
    }
};

// The caption keeps the spelling that was asked for, while the history takes the one from the
// file: "contents" above, "Contents" below.
TEST_F(HelpWindow, FindsANameInAnyCaseAndKeepsBothSpellings) {
    open("contents");
    EXPECT_EQ(window.caption(), "Help: contents");
    EXPECT_EQ(history(), (std::vector<std::string>{"Contents"}));
    EXPECT_EQ(pane_row(0, 30), linked("Read about {Pitch} or {Teeth}."));
    // The leading tab of the line is drawn as three blanks, not as a control character.
    EXPECT_EQ(pane_row(1, 12), "   indented ");
    // The topic has two lines, so the other 19 of the pane's 21 rows must be blank.
    for (int r = 2; r < 21; ++r) EXPECT_EQ(pane_row(r), std::string(78, ' ')) << r;
}

TEST_F(HelpWindow, TrailingBlanksAndDuplicateNames) {
    open();
    help.show_topic("PITCH");
    EXPECT_EQ(pane_row(0, 16), "Diametral pitch:");  // the first "pitch" of the file
    // Case is ignored in a name but a trailing blank is not: this spelling is found, and the one
    // without the blank below is reported as missing.
    help.show_topic("Trailing ");
    EXPECT_EQ(history().back(), "Trailing ");
    answer_message();
    help.show_topic("Trailing");
    EXPECT_TRUE(said("Help topic 'Trailing' not found."));
    EXPECT_TRUE(said(" Help "));                     // the title of every message
    EXPECT_EQ(window.caption(), "Help: Trailing ");  // nothing changed
    // Contents, Pitch and "Trailing " make three; the failed lookup added no entry.
    EXPECT_EQ(history().size(), 3u);
}

TEST_F(HelpWindow, HistoryKeepsTheNewestTwentyAndEnablesBackAndHistory) {
    open();
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, false}));
    help.show_topic("Pitch");
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false}));
    help.show_topic("Pitch");  // the same topic twice makes two entries
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, true}));
    // Contents and twice Pitch are three entries, and 17 more fill the history to its limit of 20
    // without dropping one.
    for (int k = 0; k < 17; ++k) help.show_topic("Plain");
    EXPECT_EQ(history().size(), 20u);
    EXPECT_EQ(history().front(), "Contents");
    help.show_topic("Teeth");  // the 21st drops the oldest
    EXPECT_EQ(history().size(), 20u);
    EXPECT_EQ(history().front(), "Pitch");
    EXPECT_EQ(history().back(), "Teeth");
}

TEST_F(HelpWindow, BackShowsThePreviousTopicAndDisablesItselfAtTheFirst) {
    open();
    help.show_topic("Pitch");
    // Back removes the current entry and shows the one before it. It adds nothing, so Contents,
    // Pitch becomes just Contents and the button has nowhere further to go.
    keys([](auto& s) { s.type("b"); });
    EXPECT_EQ(window.caption(), "Help: Contents");
    EXPECT_EQ(history(), (std::vector<std::string>{"Contents"}));
    EXPECT_FALSE(window.cmdButtonBar(2).enabled());
    keys([](auto& s) { s.type("B"); });  // a disabled button's letter does nothing
    EXPECT_EQ(history().size(), 1u);
}

TEST_F(HelpWindow, HistoryDialogListsNewestFirstWithTheSecondRowSelected) {
    open();
    help.show_topic("Pitch");
    help.show_topic("Teeth");
    std::vector<std::string> listed;
    int selected = -1;
    std::string caption;
    // The dialog is up from the "t" until the Enter queued below, so its lists have to be read
    // from inside the script. The values are copied out into locals for the checks that follow its
    // closing.
    screen.type("t").then([&] {
        auto* dialog = dynamic_cast<help_lists_form*>(app.active_form());
        // The cast gives null if another form is active. The ASSERT then leaves the lambda alone,
        // and the comparisons after it fail on empty values.
        ASSERT_NE(dialog, nullptr);
        caption = dialog->caption();
        for (int k = 0; k < dialog->history_list.list_count(); ++k)
            listed.push_back(dialog->history_list.list(k));
        selected = dialog->history_list.list_index();
        // History and Search share one form, and the list that is not in use is hidden.
        EXPECT_FALSE(dialog->topic_list.visible());
    });
    keys([](auto& s) { s.key(key::enter); });
    EXPECT_EQ(caption, "History");
    EXPECT_EQ(listed, (std::vector<std::string>{"Teeth", "Pitch", "Contents"}));
    // Row 0 is the topic already on show, so the selection starts on the one before it and a plain
    // Enter acts like Back.
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(window.caption(), "Help: Pitch");  // OK shows the selected one
}

TEST_F(HelpWindow, SearchListsEveryNameSortedAndCancelShowsNothingNew) {
    open();
    std::vector<std::string> listed;
    int selected = -1;
    screen.type("s").then([&] {
        auto* dialog = dynamic_cast<help_lists_form*>(app.active_form());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->caption(), "Search");
        for (int k = 0; k < dialog->topic_list.list_count(); ++k)
            listed.push_back(dialog->topic_list.list(k));
        selected = dialog->topic_list.list_index();
    });
    keys([](auto& s) { s.key(key::escape); });
    // The order is by character code, capitals before small letters, which puts "pitch" after
    // "Wide". Both spellings are listed although a lookup by name reaches only the first in the
    // file, and "Trailing " keeps its blank.
    EXPECT_EQ(listed, (std::vector<std::string>{"Broken", "Contents", "Long", "Nothing", "Pitch",
                                                "Plain", "Teeth", "Trailing ", "Wide", "pitch"}));
    EXPECT_EQ(selected, 0);
    // Escape leaves the dialog without showing the selected topic, so the history still holds
    // Contents alone.
    EXPECT_EQ(history().size(), 1u);
    EXPECT_TRUE(window.visible());
    // The selection starts at row 0, Broken; two steps down pass Contents and stop on Long.
    keys([](auto& s) { s.type("S").key(key::down).key(key::down).key(key::enter); });  // Long
    EXPECT_EQ(window.caption(), "Help: Long");
}

// A word typed into the Word box keeps the topics whose name or text holds it, whatever
// its case; Enter shows the first of them.
TEST_F(HelpWindow, SearchFindsTopicsByAWordOfTheirText) {
    open();
    std::vector<std::string> listed;
    // Alt+W moves the focus to the Word box, so the letters that follow are typed there. "INCH"
    // occurs as "inch" in the text of Pitch and in no other topic.
    screen.type("s").alt('W').type("INCH").then([&] {
        auto* dialog = dynamic_cast<help_lists_form*>(app.active_form());
        ASSERT_NE(dialog, nullptr);
        for (int k = 0; k < dialog->topic_list.list_count(); ++k)
            listed.push_back(dialog->topic_list.list(k));
    });
    keys([](auto& s) { s.key(key::enter); });
    EXPECT_EQ(listed, std::vector<std::string>{"Pitch"});
    EXPECT_EQ(window.caption(), "Help: Pitch");
}

// F1 opens the window on a topic; a file without it shows Contents, and F1 in the open
// window changes nothing.
TEST_F(HelpWindow, AHelpKeyOpensTheWindowOnItsTopic) {
    const std::string file = dir.write("help.pxh", sample_file());
    std::string shown;
    // ShowHelpTopic returns once the window has been closed, so the look at the caption and the
    // Escape that closes it are queued before the call.
    screen.then([&] { shown = window.caption(); }).key(key::escape);
    help.ShowHelpTopic(file, "Teeth");
    EXPECT_EQ(shown, "Help: Teeth");
    screen.then([&] { shown = window.caption(); }).key(key::escape);
    help.ShowHelpTopic(file, "Gear Data Form");
    EXPECT_EQ(shown, "Help: Contents");
    // With the window already open the call returns at once. That is why no Escape is queued here,
    // and why the caption stays at Contents although Teeth was asked for.
    window.show();
    help.ShowHelpTopic(file, "Teeth");  // does not run a second window over the first
    EXPECT_EQ(window.caption(), "Help: Contents");
}

TEST(TopicSearch, FindsTopicsHoldingEveryWord) {
    topic_search search;
    search.add("Pitch", {"Diametral pitch: teeth per inch of pitch diameter."});
    search.add("Teeth", {linked("Back to {Contents}.")});
    search.add("Contents", {linked("Read about {Pitch} or {Teeth}.")});
    // Results come in the order the topics were added, not sorted. No words at all match each
    // topic, blanks around a word are ignored, and for several words each must be found: "teeth
    // back" takes "teeth" from the name and "back" from the text of Teeth.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {"Pitch", "Teeth", "Contents"}},
        {"teeth", {"Pitch", "Teeth", "Contents"}},
        {"  Inch  ", {"Pitch"}},
        {"teeth back", {"Teeth"}},
        {"tocontents", {}},  // the link's marker parts the words
        {"gear", {}},
    };
    for (const auto& [words, found] : cases) EXPECT_EQ(search.with(words), found) << words;
}

TEST_F(HelpWindow, TabSelectsLinksAndEnterFollowsTheSelectedOne) {
    open();
    keys([](auto& s) { s.key(key::tab); });
    EXPECT_EQ(help.state().link_text, "Pitch");
    // "Read about " is 11 characters, so counted from 0 the start marker is in pane column 11 and
    // the P in 12. The added 1 is the window's border.
    EXPECT_EQ(screen.screen().at(3, 1 + 12).foreground, 14);  // "Pitch" in yellow
    EXPECT_EQ(screen.screen().at(3, 1 + 11).foreground, 7);   // its start marker is not
    keys([](auto& s) { s.key(key::tab); });
    EXPECT_EQ(help.state().link_text, "Teeth");
    keys([](auto& s) { s.key(key::enter); });
    EXPECT_EQ(window.caption(), "Help: Teeth");
    keys([](auto& s) { s.key(key::back_tab); });  // nothing selected: the topic's last link
    EXPECT_EQ(help.state().link_text, "Contents");
}

TEST_F(HelpWindow, TabWithOneLinkSelectsItEveryTimeAndWithNoneDoesNothing) {
    open("Teeth");
    keys([](auto& s) { s.key(key::tab).key(key::tab).key(key::tab); });
    // The state counts lines and columns from 1 and holds the place of the link's first letter,
    // not of its marker: "Back to " fills columns 1 to 8, the marker is in 9 and the C in 10.
    // Three Tabs come back to the same place.
    EXPECT_EQ(help.state().link_line, 1);
    EXPECT_EQ(help.state().link_column, 10);
    help.show_topic("Plain");
    keys([](auto& s) { s.key(key::tab).key(key::back_tab); });
    EXPECT_EQ(help.state().link_line, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HelpWindow, ALinkWithoutItsEndMarkerIsReportedAndSelectsNothing) {
    open("Broken");
    // Tab is queued first because it is what opens the message box; the answer after it then goes
    // to the box and not to the window.
    screen.key(key::tab);
    answer_message();
    app.run_until_idle();
    EXPECT_TRUE(said("No topic end marker found."));
    EXPECT_EQ(help.state().link_line, 0);
}

TEST_F(HelpWindow, AClickOnALinkFollowsItAndBetweenLinksClearsTheSelection) {
    open();
    // "Read about {Pitch} or {Teeth}.": pane columns 11..17 and 22..28.
    screen.click(3, 1 + 20);
    app.run_until_idle();
    EXPECT_EQ(help.state().link_text, "");
    keys([](auto& s) { s.key(key::enter); });  // nothing selected: Enter does nothing
    EXPECT_EQ(window.caption(), "Help: Contents");
    // Pane column 24, counted from 0, lies within the second link. One click both selects and
    // follows it, with no Enter needed.
    screen.click(3, 1 + 24);
    app.run_until_idle();
    EXPECT_EQ(window.caption(), "Help: Teeth");
    screen.click(3 + 5, 1 + 2);  // below the last line: nothing
    app.run_until_idle();
    EXPECT_EQ(window.caption(), "Help: Teeth");
}

TEST_F(HelpWindow, KeysScrollWithinTheLimits) {
    open("Long");  // 60 lines, the longest 128 characters: Max 40 down and 51 across
    // The limits are the last positions that still fill the pane of 21 rows and 78 columns: 60 -
    // 21 + 1 = 40 and 128 - 78 + 1 = 51.
    EXPECT_EQ(window.vscHelp.max(), 40);
    EXPECT_EQ(window.hscHelp.max(), 51);
    keys([](auto& s) { s.key(key::up).key(key::left); });
    EXPECT_EQ(help.state().top_line, 1);
    EXPECT_EQ(help.state().left_column, 1);
    keys([](auto& s) { s.key(key::page_down).key(key::down).key(key::right).key(key::right); });
    EXPECT_EQ(help.state().top_line, 23);
    EXPECT_EQ(help.state().left_column, 3);
    EXPECT_EQ(pane_row(0, 12), "ne 23 ------");
    // From 23 one page would lead to 44; the top line stops at its limit of 40, and further keys
    // leave it there.
    keys([](auto& s) { s.key(key::page_down).key(key::page_down).key(key::down); });
    EXPECT_EQ(help.state().top_line, 40);
    keys([](auto& s) { s.key(key::home); });
    EXPECT_EQ(help.state().left_column, 1);
    EXPECT_EQ(help.state().top_line, 40);
    // Plain Home and End move across the page. With the event's fourth field set, as here, they go
    // to the first and last top line and leave the column alone.
    keys([](auto& s) { s.input(key_event{key::home, 0, false, true, false}); });
    EXPECT_EQ(help.state().top_line, 1);
    keys([](auto& s) { s.key(key::end).input(key_event{key::end, 0, false, true, false}); });
    EXPECT_EQ(help.state().left_column, 51);
    EXPECT_EQ(help.state().top_line, 40);
    // Line 40 is 88 characters long: from column 51 on, 38 of them and blanks.
    EXPECT_EQ(pane_row(0), std::string(38, '-') + std::string(40, ' '));
}

TEST_F(HelpWindow, TabScrollsALinkBeyondThePaneIntoViewAndHighlightsIt) {
    open("Wide");
    keys([](auto& s) { s.key(key::tab); });
    // The link's text starts at column 102: the pane now starts at 5 + 102 - 78 + 1 = 30.
    EXPECT_EQ(help.state().left_column, 30);
    // The scroll bar has to follow a scroll that Tab caused, or the next use of the bar would
    // start from a stale place.
    EXPECT_EQ(window.hscHelp.value(), 30);
    // With the pane starting at column 30, the start marker of column 101 stands at index 101 - 30
    // = 71. The end marker of column 107 falls on the last visible column, 77.
    EXPECT_EQ(pane_row(0).substr(71, 7), "\x11Pitch\x10");
    EXPECT_EQ(screen.screen().at(3, 1 + 72).foreground, 14);
    // Scrolled so that the link starts left of the pane, its visible part stays yellow.
    help.draw_page(1, 104);
    app.run_until_idle();
    // From column 104 on, "Pitch" in columns 102 to 106 has lost two letters. The highlight must
    // be clipped to the three left and stop before the end marker.
    EXPECT_EQ(pane_row(0, 4), "tch\x10");
    EXPECT_EQ(screen.screen().at(3, 1).foreground, 14);
    EXPECT_EQ(screen.screen().at(3, 1 + 3).foreground, 7);
}

TEST_F(HelpWindow, AResizeLaysThePaneOutAgainAndKeepsThePage) {
    open("Long");
    keys([](auto& s) { s.key(key::page_down); });
    window.resize(15, 60);
    app.run_until_idle();
    EXPECT_EQ(window.pctBackground.position(), (toolkit::place{2, 0, 11, 58}));
    EXPECT_EQ(window.vscHelp.large_change(), 11);
    EXPECT_EQ(window.vscHelp.max(), 60 - 11 + 1);
    EXPECT_EQ(window.hscHelp.max(), 128 - 58 + 1);
    EXPECT_EQ(help.state().top_line, 22);
    EXPECT_EQ(pane_row(0, 8), "line 22 ");
}

TEST_F(HelpWindow, ATopicWithoutLinesIsAnEmptyPage) {
    open();
    help.show_topic("Nothing");
    EXPECT_EQ(window.caption(), "Help: Nothing");
    for (int r = 0; r < 21; ++r) EXPECT_EQ(pane_row(r), std::string(78, ' ')) << r;
    // With no lines and no links, none of these keys may move the page, and the top line stays at
    // 1 instead of dropping to 0.
    keys([](auto& s) { s.key(key::tab).key(key::down).key(key::end); });
    EXPECT_EQ(help.state().top_line, 1);
}

TEST_F(HelpWindow, ALeftColumnBeyondEveryLineShowsBlankRows) {
    open();
    // A left column far past the text is drawn as asked. Each row must then come out as blanks,
    // although its line ends before the part to be shown.
    help.draw_page(1, 500);
    app.run_until_idle();
    for (int r = 0; r < 21; ++r) EXPECT_EQ(pane_row(r), std::string(78, ' ')) << r;
}

TEST_F(HelpWindow, PAndEscCloseTheWindowAndTheFileStaysRegistered) {
    open();
    // Any colour other than 0 will do: it shows that closing the window sets the captions back to
    // 0.
    app.set_button_caption_colour(7);
    keys([](auto& s) { s.type("p"); });
    EXPECT_FALSE(window.visible());
    // Closing hides the window without unloading it, so the next show needs no new registration.
    EXPECT_TRUE(window.loaded());
    EXPECT_TRUE(help.registered());
    EXPECT_EQ(app.appearance().button_caption_colour, 0);
    window.show();
    keys([](auto& s) { s.key(key::escape); });
    EXPECT_FALSE(window.visible());
    EXPECT_TRUE(help.registered());
}

TEST_F(HelpWindow, MissingAndInvalidFilesAreReportedAndRegisterNothing) {
    answer_message();
    EXPECT_FALSE(help.register_file((dir.path / "absent.pxh").string()));
    app.run_until_idle();
    EXPECT_TRUE(said("Help file " + (dir.path / "absent.pxh").string() + " not found."));
    // The file exists and can be read, but without a topic marker it is refused with a message of
    // its own.
    const std::string plain = dir.write("plain.txt", {"no topic", "markers"});
    answer_message();
    EXPECT_FALSE(help.register_file(plain));
    EXPECT_TRUE(said(plain + " is not a valid Help file."));
    EXPECT_FALSE(help.registered());
    // Both failed attempts left nothing registered, so the calls below must answer with a message
    // instead of looking for a topic.
    answer_message();
    help.show_topic("Contents");
    EXPECT_TRUE(said("You must call the HelpRegister procedure before calling HelpShowTopic."));
    answer_message();
    help.search_topics();
    EXPECT_TRUE(said("Help Search can only be used after registering a valid Help file."));
}

// A help file whose reads fail once it is indexed, as a damaged disk would.
struct failing_input : text_input {
    std::unique_ptr<text_input> real;
    // Points to the test's own flag and does not own it, so a test can make reads fail while the
    // engine already holds the file open.
    bool* broken;
    bool read_line(std::string& line, std::size_t longest) override {
        // Throws before the real file is touched, so a failed read does not move its position.
        if (*broken) throw run_time_error(error::device_io_error);
        return real->read_line(line, longest);
    }
    std::uint64_t position() const override { return real->position(); }
    void seek(std::uint64_t p) override { real->seek(p); }
    void set_limit(std::uint64_t end) override { real->set_limit(end); }
};

struct HelpEngine : ::testing::Test {
    temporary_directory dir;
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    // The flag and the counter stand before the engine because its opening function uses both;
    // they are also still there while the engine is being destroyed.
    bool broken = false;
    int opened = 0;
    // Takes the place of the engine's usual way of opening files: it counts the openings and wraps
    // each real file in one that can be made to fail.
    help_engine help{app, [this](const std::string& name) -> std::unique_ptr<text_input> {
                         ++opened;
                         auto in = std::make_unique<failing_input>();
                         in->real = open_text_input(name);
                         in->broken = &broken;
                         return in;
                     }};
};

TEST_F(HelpEngine, AnUnreadableTopicClosesTheWindowAndTheNextShowRegistersAgain) {
    ASSERT_TRUE(help.register_file(dir.write("h.pxh", sample_file())));
    help.show_topic("Contents");
    help.window().show();
    app.run_until_idle();
    broken = true;
    std::string shown;
    // The message appears inside the show_topic call below, so the copy of the screen and the
    // Enter that closes the box must already be waiting.
    screen.then([&] { shown = screen_text(screen); }).key(key::enter);
    help.show_topic("Pitch");
    EXPECT_NE(shown.find("Insufficient memory to display Help."), std::string::npos);
    EXPECT_FALSE(help.window().loaded());
    EXPECT_FALSE(help.registered());
    broken = false;
    help.show_topic("Pitch");  // registers the same file again by itself
    // One opening by register_file and one by the last show_topic. The two calls in between, the
    // failing one included, used the file that was already open.
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(help.registered());
    EXPECT_EQ(help.window().caption(), "Help: Pitch");
}

TEST_F(HelpEngine, TheHelpCommandEndsWithDarkButtonCaptionsAlsoAfterAFailure) {
    // The first step runs once the window is up, so Contents has been read without trouble. The
    // "c" asks for it again, that read fails, and Enter answers the message.
    screen.then([this] { broken = true; }).type("c").key(key::enter);
    help.show_contents(dir.write("h.pxh", sample_file()));
    EXPECT_FALSE(help.window().loaded());  // the failure closed it for good
    EXPECT_EQ(app.appearance().button_caption_colour, 0);
}

}  // namespace
}  // namespace pinaxel::help

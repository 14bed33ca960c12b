// The program's own help file, data/help.pxh: its format, that every link leads to a
// topic and that every menu command of the main window has one; and the Help command
// opening it on "Contents".

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

#include "forms/gearmdi.h"
#include "help/help_engine.h"
#include "help_fixture.h"
#include "support/every_mode_available.h"
#include "platform/text_file.h"
#include "toolkit/memory_back_end.h"

namespace pinaxel::help {
namespace {

struct shipped_topic {
    std::string name;
    std::vector<std::string> lines;
};

std::vector<shipped_topic> shipped_topics() {
    auto in = open_text_input(PINAXEL_HELP_FILE);
    std::vector<shipped_topic> topics;
    for (const topic_entry& t : index_help_file(*in))
        topics.push_back({t.name, read_topic(*in, t)});
    return topics;
}

TEST(ShippedHelp, IsCrLfLinesThatFitThePane) {
    const std::string bytes = read_text_file(local_files(), PINAXEL_HELP_FILE);
    ASSERT_FALSE(bytes.empty());
    std::size_t line = 1, start = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == '\n') {
            ASSERT_TRUE(k > 0 && bytes[k - 1] == '\r') << "line " << line << " ends in a bare LF";
            EXPECT_LE(expand_tabs(bytes.substr(start, k - 1 - start)).size(), 78u)
                << "line " << line << " is wider than the pane";
            start = k + 1;
            ++line;
        } else if (bytes[k] == '\r') {
            ASSERT_TRUE(k + 1 < bytes.size() && bytes[k + 1] == '\n')
                << "line " << line << " has a lone CR";
        }
    }
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
}

TEST(ShippedHelp, EveryLinkLeadsToATopicAndEveryTopicIsReachable) {
    const auto topics = shipped_topics();
    std::set<std::string> names, linked{"CONTENTS"};
    for (const auto& t : topics)
        EXPECT_TRUE(names.insert(topic_key(t.name)).second) << "two topics are called " << t.name;
    for (const auto& t : topics)
        for (const std::string& line : t.lines)
            for (auto start = line.find(link_start); start != std::string::npos;
                 start = line.find(link_start, start + 1)) {
                const auto end = line.find(link_end, start + 1);
                ASSERT_NE(end, std::string::npos) << "a link in " << t.name << " has no end";
                const std::string target = line.substr(start + 1, end - start - 1);
                EXPECT_TRUE(names.contains(topic_key(target)))
                    << t.name << " links to " << target << ", which is no topic";
                linked.insert(topic_key(target));
            }
    for (const auto& t : topics)
        EXPECT_TRUE(linked.contains(topic_key(t.name))) << "no link leads to " << t.name;
}

// A menu command's topic is called like its caption ("Save Data...": "Save Data"), or
// with its menu's title in front ("To Screen...": "Plot To Screen"). The items of a
// submenu (the gears, the video modes) are described by the submenu's topic.
TEST(ShippedHelp, EveryMenuCommandHasATopic) {
    const auto topics = shipped_topics();
    std::set<std::string> names;
    for (const auto& t : topics) names.insert(topic_key(t.name));
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    forms::application_state state;
    forms::every_mode_available video;
    forms::gearmdi mdi{app, state, video};
    const auto name_of = [](const toolkit::menu_item& item) {
        std::string caption = toolkit::display_caption(item.caption());
        caption.erase(0, caption.find_first_not_of(' '));
        while (!caption.empty() && caption.back() == '.') caption.pop_back();
        return caption;
    };
    int commands = 0;
    for (const toolkit::menu_item* title : mdi.menu.titles()) {
        std::vector<const toolkit::menu_item*> commands_of_title;
        if (title->items().empty()) commands_of_title.push_back(title);
        for (const toolkit::menu_item* item : title->items()) commands_of_title.push_back(item);
        for (const toolkit::menu_item* item : commands_of_title) {
            const std::string own = topic_key(name_of(*item));
            const std::string with_title = topic_key(name_of(*title) + " " + name_of(*item));
            EXPECT_TRUE(names.contains(own) || names.contains(with_title))
                << "no topic for the menu command " << name_of(*item);
            ++commands;
        }
    }
    EXPECT_EQ(commands, 21);
}

// The Help command run in a directory of its own (the current directory is put back after).
struct HelpCommand : ::testing::Test {
    temporary_directory dir;
    std::filesystem::path before = std::filesystem::current_path();
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    help_engine help{app};
    HelpCommand() { std::filesystem::current_path(dir.path); }
    ~HelpCommand() override { std::filesystem::current_path(before); }
};

TEST_F(HelpCommand, OpensContentsFromTheCurrentDirectoryAndEscClosesIt) {
    std::filesystem::copy_file(PINAXEL_HELP_FILE, dir.path / "help.pxh");
    std::string caption;
    int caption_colour = -1;
    screen
        .then([&] {
            caption = help.window().caption();
            caption_colour = app.appearance().button_caption_colour;
        })
        .key(toolkit::key::escape);
    help.show_contents();
    EXPECT_EQ(caption, "Help: Contents");
    EXPECT_EQ(caption_colour, 7);
    EXPECT_FALSE(help.window().visible());
    EXPECT_EQ(app.appearance().button_caption_colour, 0);
    EXPECT_EQ(help.state().help_file_path, (dir.path / "help.pxh").string());
}

// Without a help file anywhere the command says so and the program goes on.
TEST_F(HelpCommand, WithoutAHelpFileReportsItAndShowsNoWindow) {
    std::string shown;
    screen.then([&] { shown = screen_text(screen); }).key(toolkit::key::enter);
    help.show_contents();
    EXPECT_TRUE(shows_text(shown, "Help file " + dir.path.string() + "/help.pxh not found."));
    EXPECT_FALSE(help.window().visible());
    EXPECT_FALSE(help.registered());
}

}  // namespace
}  // namespace pinaxel::help

// The help file reader: marker lines, tab expansion, the topic index and reading one topic
// back, with the bounds that keep a malformed file harmless.

#include "help/help_file.h"

#include <gtest/gtest.h>

#include "help_fixture.h"
#include "platform/run_time_error.h"

namespace pinaxel::help {
namespace {

TEST(HelpFile, MarkerLineIsUpperCaseWithOnlyTrailingBlanks) {
    EXPECT_TRUE(is_topic_marker(".TOPIC:"));
    EXPECT_TRUE(is_topic_marker(".TOPIC:   "));
    EXPECT_FALSE(is_topic_marker(" .TOPIC:"));
    EXPECT_FALSE(is_topic_marker(".topic:"));
    // The blanks allowed after the colon are spaces; a tab there makes the line ordinary text.
    EXPECT_FALSE(is_topic_marker(".TOPIC:\t"));
    EXPECT_FALSE(is_topic_marker(".TOPIC: x"));
    EXPECT_FALSE(is_topic_marker(""));
}

TEST(HelpFile, TabsMoveTheNextCharacterToAMultipleOfFour) {
    // Positions count from 1: after "a" the tab fills 2 and 3, and "b" lands on 4. A tab that is
    // itself on 4 goes on to 8.
    EXPECT_EQ(expand_tabs("a\tb"), "a  b");
    EXPECT_EQ(expand_tabs("\tb"), "   b");
    EXPECT_EQ(expand_tabs("abc\tx"), "abc    x");
    EXPECT_EQ(expand_tabs("a\t\tb"), "a      b");  // the second tab at position 4
    // Expanded in full this would be about 160000 characters; the limit counts the expanded text.
    EXPECT_EQ(expand_tabs(std::string(40000, '\t')).size(), longest_help_line);
}

TEST(HelpFile, IndexesTopicsByTheLineAfterTheirName) {
    temporary_directory dir;
    const std::string path =
        dir.write("h.pxh", {"before any topic", ".TOPIC:", "First", "one", "two",
                            ".TOPIC:  ", "Empty ", ".TOPIC:", "Last", " .TOPIC:", "x"});
    auto in = open_text_input(path);
    const auto topics = index_help_file(*in);
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].name, "First");
    // Bytes with the line ends included: 18 + 9 + 7 = 34.
    EXPECT_EQ(topics[0].start, 34);  // after "before any topic\r\n.TOPIC:\r\nFirst\r\n"
    EXPECT_EQ(topics[0].line_count, 2);
    EXPECT_EQ(topics[1].name, "Empty ");
    // The next marker follows the name at once.
    EXPECT_EQ(topics[1].line_count, 0);
    EXPECT_EQ(topics[2].line_count, 2);  // a marker with a leading blank is text
    // The last topic is read before the first, so each read has to seek to its own start in the
    // shared input.
    EXPECT_EQ(read_topic(*in, topics[2]), (std::vector<std::string>{" .TOPIC:", "x"}));
    EXPECT_EQ(read_topic(*in, topics[0]), (std::vector<std::string>{"one", "two"}));
}

TEST(HelpFile, AMarkerAsTheLastLineNamesNothingAndAFileWithoutMarkersHasNoTopics) {
    temporary_directory dir;
    auto in = open_text_input(dir.write("a.pxh", {".TOPIC:", "Only", "text", ".TOPIC:"}));
    const auto topics = index_help_file(*in);
    ASSERT_EQ(topics.size(), 1u);
    // The last marker still ends "Only" and is not counted as a line of it.
    EXPECT_EQ(topics[0].line_count, 1);
    auto none = open_text_input(dir.write("b.pxh", {"no", ".topic:", "markers"}));
    EXPECT_TRUE(index_help_file(*none).empty());
}

TEST(HelpFile, ATopicKeepsAtMost32767LinesAndLongLinesAreCut) {
    temporary_directory dir;
    std::vector<std::string> lines{".TOPIC:", "Huge", std::string(100000, 'w')};
    // This makes 40001 lines of text after the name. Those past the limit are dropped, but
    // indexing goes on to the next marker, so "After" is found.
    lines.resize(40003, "row");
    lines.push_back(".TOPIC:");
    lines.push_back("After");
    lines.push_back("tail");
    auto in = open_text_input(dir.write("huge.pxh", lines));
    const auto topics = index_help_file(*in);
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].line_count, most_topic_lines);
    EXPECT_EQ(topics[1].line_count, 1);
    const auto text = read_topic(*in, topics[0]);
    EXPECT_EQ(text.size(), std::size_t(most_topic_lines));
    EXPECT_EQ(text[0].size(), longest_help_line);
    // The start of "After" has to count the bytes in the file, cut and dropped text included, or
    // this would read elsewhere.
    EXPECT_EQ(read_topic(*in, topics[1]), (std::vector<std::string>{"tail"}));
}

TEST(HelpFile, ATopicNoLongerInTheFileIsInputPastEnd) {
    temporary_directory dir;
    auto in = open_text_input(dir.write("c.pxh", {".TOPIC:", "T", "a"}));
    topic_entry gone{"T", 9 + 3, 5};  // after ".TOPIC:\r\nT\r\n", one line of five
    try {
        // "a" is there but the second of the five lines is not; the reader throws instead of
        // returning a short topic.
        read_topic(*in, gone);
        FAIL() << "read past the end";
    } catch (const run_time_error& e) {
        // Other run-time errors are caught here too, so the number has to be checked.
        EXPECT_EQ(e.number(), error::input_past_end_of_file);
    }
}

}  // namespace
}  // namespace pinaxel::help

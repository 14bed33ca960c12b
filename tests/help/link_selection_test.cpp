// Finding links: Tab and Shift+Tab from no link and from a selected one, with wrapping,
// the end marker, and what a click at a cell opens.

#include "help/link_selection.h"

#include <gtest/gtest.h>

#include "help_fixture.h"

namespace pinaxel::help {
namespace {

// A topic's lines with links written as {Name}.
std::vector<std::string> topic(std::vector<std::string> lines) {
    for (std::string& line : lines) line = linked(std::move(line));
    return lines;
}

const std::vector<std::string> two_links =
    topic({"no link here", "see {Pitch} and {Teeth}", "", "last {Fillet} line"});

struct tab_case {
    const char* name;
    std::vector<std::string> lines;
    bool backward;
    int line, column;  // the selected link (0: none)
    std::optional<marker_place> expected;
};
// GoogleTest prints a case by its name, not as the bytes of the struct.
void PrintTo(const tab_case& c, std::ostream* os) { *os << c.name; }

class LinkTab : public ::testing::TestWithParam<tab_case> {};

TEST_P(LinkTab, SelectsTheMarkerItShould) {
    const tab_case& c = GetParam();
    const auto found = c.backward ? previous_link_start(c.lines, c.line, c.column)
                                  : next_link_start(c.lines, c.line, c.column);
    EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Topics, LinkTab,
    ::testing::Values(
        tab_case{"FirstOfTheTopic", two_links, false, 0, 0, marker_place{2, 5}},
        tab_case{"NextOnTheSameLine", two_links, false, 2, 6, marker_place{2, 17}},
        tab_case{"NextOnALaterLine", two_links, false, 2, 18, marker_place{4, 6}},
        tab_case{"WrapsToTheFirst", two_links, false, 4, 7, marker_place{2, 5}},
        tab_case{"LastOfTheTopic", two_links, true, 0, 0, marker_place{4, 6}},
        tab_case{"PreviousOnTheSameLine", two_links, true, 2, 18, marker_place{2, 5}},
        tab_case{"PreviousWrapsToTheLast", two_links, true, 2, 6, marker_place{4, 6}},
        tab_case{"OneLinkIsSelectedAgain", topic({"a {B} c"}), false, 1, 4, marker_place{1, 3}},
        tab_case{"OneLinkBackwardToo", topic({"a {B} c", "d"}), true, 1, 4, marker_place{1, 3}},
        tab_case{"LinkInTheFirstColumnBackward", topic({"{B}", "{C}"}), true, 1, 2,
                 marker_place{2, 1}},
        tab_case{"NoLinksForward", topic({"plain", "text"}), false, 0, 0, std::nullopt},
        tab_case{"NoLinksBackward", topic({"plain"}), true, 0, 0, std::nullopt},
        tab_case{"EmptyTopic", {}, false, 0, 0, std::nullopt}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(LinkText, IsBetweenTheMarkersOnOneLine) {
    EXPECT_EQ(link_text_at(two_links, {2, 17}), "Teeth");
    const auto broken = topic({"see {Pitch and", "more}"});
    EXPECT_EQ(link_text_at(broken, {1, 5}), std::nullopt);
}

TEST(LinkUnder, AClickFromStartMarkerToEndMarkerOpensTheLink) {
    // "see {Pitch} and {Teeth}": { at 5, Pitch 6..10, } at 11, { at 17, } at 23.
    struct click {
        int column;
        const char* opens;
    };
    for (const click c :
         {click{5, "Pitch"}, click{8, "Pitch"}, click{11, "Pitch"}, click{13, ""},
          click{17, "Teeth"}, click{23, "Teeth"}, click{4, ""}, click{24, ""}, click{200, ""}})
        EXPECT_EQ(link_under(two_links, 2, c.column), c.opens) << "column " << c.column;
    EXPECT_EQ(link_under(two_links, 1, 3), "");
    EXPECT_EQ(link_under(two_links, 9, 3), "");
}

}  // namespace
}  // namespace pinaxel::help

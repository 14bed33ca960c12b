/*
 * Checks where the 25 x 80 screen goes in a larger terminal and how the notice for a smaller one
 * is broken into lines.
 */
#include "terminal/screen_placement.h"

#include <gtest/gtest.h>

namespace pinaxel::terminal {
namespace {

TEST(ScreenPlacement, CentresOrRefuses) {
    struct row {
        int rows, columns;
        bool fits;
        int top, left;
    };
    // The offset is half the spare space, rounded down: 27 rows leave 2, so top is 1; 26 leave 1,
    // so top is 0.
    const row table[] = {
        {25, 80, true, 0, 0},  {26, 81, true, 0, 0},  {27, 82, true, 1, 1}, {50, 200, true, 12, 60},
        {24, 80, false, 0, 0}, {25, 79, false, 0, 0}, {0, 0, false, 0, 0},
    };
    for (const auto& r : table) {
        const auto p = place_screen(r.rows, r.columns);
        EXPECT_EQ(p.fits, r.fits) << r.rows << "x" << r.columns;
        EXPECT_EQ(p.top, r.top) << r.rows << "x" << r.columns;
        EXPECT_EQ(p.left, r.left) << r.rows << "x" << r.columns;
    }
}

TEST(ScreenPlacement, NoticeWrapsAtBlanksToTheTerminalWidth) {
    EXPECT_EQ(notice_lines(79), std::vector<std::string>{too_small_notice});
    EXPECT_EQ(notice_lines(30), (std::vector<std::string>{"Pinaxel needs a terminal of at",
                                                          "least 80 x 25 characters."}));
    // The notice's last word has 11 characters, so a word too long for the width must be cut as
    // well.
    for (const auto& line : notice_lines(5)) EXPECT_LE(line.size(), 5u) << line;
    EXPECT_TRUE(notice_lines(0).empty());
}

}  // namespace
}  // namespace pinaxel::terminal

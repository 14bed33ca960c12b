/*
 * Checks which terminfo entry is used for a terminal and which terminals are turned away.
 * choose_terminal gets the environment and a lookup function, so the first two tests pass
 * fake_terminfo, whose fixed table makes the outcome independent of the machine. The last test
 * reads the machine's own database through describe_terminfo_entry and needs the usual entries
 * installed.
 */
#include "terminal/terminal_choice.h"

#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "terminal/terminfo_entry.h"

namespace pinaxel::terminal {
namespace {

// A small terminfo database: what is installed decides the upgrades.
std::optional<terminal_description> fake_terminfo(const std::string& name) {
    // Each value is the colour count, then whether the cursor can be positioned, then whether the
    // screen can be cleared. A name missing here comes back empty, which differs from dumb, a
    // known terminal that can do neither.
    static const std::map<std::string, terminal_description> entries = {
        {"xterm", {8, true, true}},
        {"xterm-color", {8, true, true}},
        {"xterm-256color", {256, true, true}},
        {"xterm-mono", {0, true, true}},
        {"linux", {8, true, true}},
        {"screen", {8, true, true}},
        {"screen-256color", {256, false, true}},  // broken: not used even when asked
        {"dumb", {0, false, false}},
        {"no-cup", {8, false, true}},
        {"no-clear", {8, true, false}},
    };
    const auto found = entries.find(name);
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

TEST(TerminalChoice, UsesTheRichestInstalledEntryTheTerminalShows) {
    struct row {
        terminal_environment environment;
        const char* chosen;
    };
    // An upgrade needs both a sign of 256 colours in the environment and a usable -256color entry;
    // otherwise the name stays as given. xterm-color leads to xterm-256color because the name is
    // cut at the dash. In COLORTERM, truecolor and 24bit count as a sign, yes does not.
    const row table[] = {
        {{"xterm-256color", false, false, ""}, "xterm-256color"},
        {{"xterm", false, false, ""}, "xterm"},          // says 8, nothing says more
        {{"xterm", true, false, ""}, "xterm-256color"},  // Debian's xterm
        {{"xterm", false, true, ""}, "xterm-256color"},  // a VTE terminal
        {{"xterm", false, false, "truecolor"}, "xterm-256color"},
        {{"xterm", false, false, "24bit"}, "xterm-256color"},
        {{"xterm", false, false, "yes"}, "xterm"},
        {{"xterm-color", true, false, ""}, "xterm-256color"},  // by the part before the '-'
        {{"xterm-mono", true, false, ""}, "xterm-mono"},       // monochrome on purpose
        {{"linux", false, false, "truecolor"}, "linux"},       // no linux-256color installed
        {{"screen", true, false, ""}, "screen"},               // its 256-colour entry is unusable
    };
    for (const auto& r : table) {
        EXPECT_EQ(choose_terminal(r.environment, fake_terminfo), r.chosen)
            << r.environment.term << " " << r.environment.xterm_version << " "
            << r.environment.vte_version << " " << r.environment.colorterm;
    }
}

TEST(TerminalChoice, RefusesTerminalsThatCannotShowTheScreen) {
    struct row {
        const char* term;
        const char* message;
    };
    const row table[] = {
        {"dumb", "TERM=dumb: the terminal cannot position the cursor or clear the screen"},
        {"no-cup", "TERM=no-cup: the terminal cannot position the cursor"},
        {"no-clear", "TERM=no-clear: the terminal cannot clear the screen"},
        {"vt999", "TERM=vt999: terminfo does not know this terminal"},
        {"", "TERM is not set, so the terminal is unknown"},
    };
    for (const auto& r : table) {
        try {
            // Even a terminal known to show 256 colours is refused.
            choose_terminal({r.term, true, true, "truecolor"}, fake_terminfo);
            // Reached when nothing was thrown; an exception of another type would pass the catch
            // and fail the test too.
            ADD_FAILURE() << r.term << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
}

// The entries every Debian system installs.
TEST(TerminfoEntry, ReadsTheInstalledDatabase) {
    const auto xterm = describe_terminfo_entry("xterm-256color");
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(xterm);
    EXPECT_EQ(xterm->colours, 256);
    EXPECT_TRUE(xterm->positions_cursor);
    EXPECT_TRUE(xterm->clears_screen);
    EXPECT_EQ(describe_terminfo_entry("xterm")->colours, 8);

    const auto dumb = describe_terminfo_entry("dumb");
    ASSERT_TRUE(dumb);
    EXPECT_EQ(dumb->colours, 0);
    EXPECT_FALSE(dumb->positions_cursor);
    EXPECT_FALSE(dumb->clears_screen);

    EXPECT_FALSE(describe_terminfo_entry("pinaxel-no-such-terminal"));
}

}  // namespace
}  // namespace pinaxel::terminal

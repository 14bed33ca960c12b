/*
 * Feeds presses with explicit times to a tracker, so the double-click rule is checked without
 * waiting on a real clock.
 */
#include "terminal/click_tracker.h"

#include <gtest/gtest.h>

namespace pinaxel::terminal {
namespace {

using std::chrono::milliseconds;
using toolkit::mouse_action;
using toolkit::mouse_button;

TEST(ClickTracker, SecondQuickPressOnTheSameCellIsADoubleClick) {
    click_tracker clicks(milliseconds(400));
    EXPECT_EQ(clicks.press(mouse_button::left, 2, 5, milliseconds(1000)), mouse_action::press);
    // The limit is inclusive: 1400 - 1000 is exactly 400 and still pairs.
    EXPECT_EQ(clicks.press(mouse_button::left, 2, 5, milliseconds(1400)),
              mouse_action::double_click);
    // A third press starts a new pair.
    EXPECT_EQ(clicks.press(mouse_button::left, 2, 5, milliseconds(1500)), mouse_action::press);
}

TEST(ClickTracker, SlowOrMovedOrOtherButtonPressesStaySingle) {
    click_tracker clicks(milliseconds(400));
    clicks.press(mouse_button::left, 2, 5, milliseconds(0));
    // One millisecond over the limit stays single. The next two presses come within 100 ms of the
    // one before, so only the changed cell, then the changed button, keeps them single.
    EXPECT_EQ(clicks.press(mouse_button::left, 2, 5, milliseconds(401)), mouse_action::press);
    EXPECT_EQ(clicks.press(mouse_button::left, 2, 6, milliseconds(500)), mouse_action::press);
    EXPECT_EQ(clicks.press(mouse_button::right, 2, 6, milliseconds(600)), mouse_action::press);
}

}  // namespace
}  // namespace pinaxel::terminal

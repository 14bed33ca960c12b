#!/usr/bin/env bash
# The help window of the real pinaxel in a detached tmux session of 80x25: Help opens on
# Contents, Tab and Enter follow a link, a mouse click follows another, Back returns,
# Search shows a topic chosen from the sorted list, and Esc closes the window.
#
#   pinaxel_help_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (no tmux).
set -uo pipefail

# No help.pxh in the scratch directory: the program finds the copy beside itself.
source "$(dirname "$0")/tmux_driver.sh"
start_pinaxel
pass_intro
wait_for "$menu_bar" "menu bar"

keys M-h
wait_for 'Help: Contents' "Help opens on Contents"
wait_for 'Start here: +◄Working with Pinaxel►' "the Contents text with its links"

# Tab selects the first link, Enter follows it.
before=$(screen -e)
keys Tab
wait_changed "$before" "Tab selects the first link" -e
keys Enter
wait_for 'Help: Working with Pinaxel' "Tab and Enter follow the first link"

# A click on the middle of another link follows it.
row=$(screen | grep -n '◄Gear Data Form►' | head -1 | cut -d: -f1)
[ -n "$row" ] || fail "the link to the gear data form is not on the screen"
line=$(screen | sed -n "${row}p")
before=${line%%◄Gear Data Form►*}
click $((${#before} + 5)) $((row - 1))
wait_for 'Help: Gear Data Form' "a mouse click follows a link"

keys b
wait_for 'Help: Working with Pinaxel' "Back returns to the topic before"

# Search lists every topic sorted: the third is Calculate Values.
keys s
wait_for 'Select topic to display:' "the Search dialog"
wait_for '│ About +↑' "the sorted topic list, About first"
keys Down Down Enter
wait_for 'Help: Calculate Values' "a topic chosen in Search"

keys Escape
wait_for "$menu_bar" "Esc closes the help window"
screen | grep -q 'Help:' && fail "the help window is still shown after Esc"

echo "all help window checks passed"

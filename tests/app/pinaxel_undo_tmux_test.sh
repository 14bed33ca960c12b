#!/usr/bin/env bash
# Runs the real pinaxel in tmux for undo and the marks of a mould made from an older Gear 1:
# a tooth count typed into Gear 1, Ctrl+Z brings the old one back and Ctrl+Y the new; Mold,
# then a change of Gear 1 marks Gears 2 and 3 "from older Gear 1", and Mold again clears
# the marks, which Edit, Undo brings back.
#
#   pinaxel_undo_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

start_pinaxel
pass_intro
wait_for 'Pinaxel 1\.12' "About form at start-up"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"
type_gear_1

teeth_of_gear_1='^ +No\. of Teeth +'
marks='older Calc\. Values +from older Gear 1 +from older Gear 1'

# Typing over the tooth count, undone and redone by the keys.
retry_until "a click on Gear 1's teeth field" "caret_on_row 8" click 20 8
keys -l 24
wait_for "${teeth_of_gear_1}24 *$" "24 teeth typed into Gear 1"
wait_for '^ +older Calc\. Values *$' "Calc. Values' values marked as made from 20 teeth"
keys C-z
wait_for "${teeth_of_gear_1}20 *$" "Ctrl+Z brings the 20 teeth back"
wait_gone 'older Calc' "no mark once the teeth are those Calc. Values used"
keys C-y
wait_for "${teeth_of_gear_1}24 *$" "Ctrl+Y types the 24 teeth again"

# Mold from the 24 teeth, then Gear 1 changed: Gears 2 and 3 are from an older Gear 1.
click_text 'Mold' "the Mold button"
wait_for '^ +No\. of Teeth +24 +24\. +24\. *$' "Mold copies the 24 teeth to Gears 2 and 3"
retry_until "a click on Gear 1's teeth field" "caret_on_row 8" click 20 8
keys -l 30
wait_for "$marks" "Gears 2 and 3 marked after Gear 1 changed"
click_text 'Mold' "the Mold button"
wait_for '^ +No\. of Teeth +30 +30\. +30\. *$' "Mold again from the 30 teeth"
wait_gone 'from older Gear 1' "Mold again takes the marks away"

# Edit, Undo takes the second Mold back: the marks are there again.
keys M-e
wait_for 'Undo' "the Edit menu"
keys u
wait_for '^ +No\. of Teeth +30 +24\. +24\. *$' "Edit, Undo takes the second Mold back"
wait_for "$marks" "the marks back with the older mould"

exit_pinaxel discard
echo "PASS"

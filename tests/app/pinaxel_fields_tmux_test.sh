#!/usr/bin/env bash
# Runs the real pinaxel in a detached tmux session of 80x25 (TERM=xterm-256color) and
# checks the fields and lists as a person uses them: a click into the cavity expansion box
# selects its "1." so that typing replaces it, Home and End as tmux sends them move the
# cursor, Tab into the overburn box selects its "." too, the mouse wheel scrolls Gear 1's
# wire list down and up again, and the file name box of Save Data takes a typed name in
# place of its "*.*".
#
#   pinaxel_fields_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing;
# scripts/deps.sh installs it).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

start_pinaxel
pass_intro
wait_for "$menu_bar" "menu bar"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"

# Gear 1 by the keys, generated and listed over wires: its list lies at rows 16 to 22.
type_gear_1
run_gear_1 g "Generate Gear"
wait_gone 'Generate Gear' "Generate Gear, Gear 1 chosen"
run_gear_1 w "Wire List"
wait_for '^ +\.1508  1\.0046 ' "first wire line of Gear 1"

# The wheel over the list: three lines down (button 65), and back up (button 64). After a
# command the gear form takes no mouse events for 100 ms (made while it ran).
sleep 0.3
mouse 65 25 18
wait_gone '\.1508  1\.0046' "the wheel scrolls the wire list down"
mouse 64 25 18
wait_for '^ +\.1508  1\.0046 ' "the wheel scrolls the wire list back up"

# The allowance boxes start as "1." and "."; a click selects the whole text of one, Tab
# that of the next, and what is typed replaces it.
click 42 17
keys -l 1.02
wait_for '  1\.02 +\. *$' "typing replaces the selected expansion"
keys Home
keys -l 9
keys End
keys -l 5
wait_for '  91\.025 +\. *$' "Home and End in tmux"
keys Tab
keys -l .01
wait_for '  91\.025 +\.01 *$' "Tab selects the overburn, typing replaces it"

# The file name box opens with "*.*" selected: a typed name replaces it.
keys M-f
wait_for 'Save Data' "File menu"
keys s
wait_for 'Save File' "the file name form"
keys -l d1.dat
wait_for '│ d1\.dat +│' "the typed name in place of *.*"
wait_gone '\*\.\*' "no *.* left after the typed name"
keys Escape
wait_gone 'Save File' "Cancel closes the file name form"

exit_pinaxel discard  # the design typed above was never saved
echo "PASS: fields and lists of pinaxel in tmux"

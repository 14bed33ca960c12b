#!/usr/bin/env bash
# Runs the real pinaxel in a detached tmux session of 80x25 and checks what a person would
# see: the intro screen ended by a key, the menu bar, the About form and the gear data form,
# a gear typed, calculated, generated and listed over wires once with the keys (Gear 1) and
# once with the mouse (Gear 2), a menu opened with Alt+letter, the Video check mark moved, a
# mouse click, the notice on a terminal that is too small, and File, Exit ending the
# program.
#
#   pinaxel_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing;
# scripts/deps.sh installs it).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

start_pinaxel
pass_intro

# The menu bar, with About pushed to the right.
wait_for "$menu_bar" "menu bar"

# Start-up shows the About form over the gear data form; Enter puts it away.
wait_for 'Pinaxel 1\.12' "About form at start-up"
wait_for 'Press\. Ang\. +14\.5 +14\.5 +14\.5' "gear data form at start-up"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"
wait_for 'Cavity Expansion +Electrode Overburn' "gear data form without the About form"

# Gear 1 by the keys: Tab from Generate All to Gear 1's pressure angle, teeth and pitch,
# its Calc. Values button; then Run, Generate Gear, Gear 1 and Run, Wire List, Gear 1.
type_gear_1
wait_for '^ +Fillet Rad\. +\.030000001192093 *$' "fillet radius of Gear 1"
wait_for '^ +NCTT +\.15707963267949 *$' "NCTT of Gear 1"
run_gear_1 g "Generate Gear"
wait_gone 'Generate Gear' "Generate Gear, Gear 1 chosen"
run_gear_1 w "Wire List"
wait_for '^ +\.1508  1\.0046 ' "first wire line of Gear 1"
wait_for '^ +Wire  Wire Cen\.to' "wire list heading of Gear 1"
wait_for '^ +Size   Gear Cen\.' "second wire list heading of Gear 1"

# Gear 2 by the mouse: its pitch field (the number typed), the "20" item of its combo, its
# teeth field, its Calc. Values button, then Run, Generate Gear and Run, Wire List clicked
# through. After a Generate the gear form takes no clicks for 100 ms (they would have been
# made while it ran), so the first click is repeated until the caret shows it landed.
retry_until "a click on Gear 2's pitch field" "caret_on_row 7" click 40 7
keys -l 10
click 40 4
click 40 8
keys -l 16
click 45 9
wait_for 'Pitch Dia\. +2\. +1\.6 *$' "Calc. Values of Gear 2 by the mouse"
wait_for 'Outside Dia\. +2\.2 +1\.8 *$' "outside diameters of Gears 1 and 2"
click_text 'Run' "Run title"
click_text 'Generate Gear...' "Generate Gear item"
click_text 'Gear 2  │' "Gear 2 of Generate Gear"
wait_gone 'Generate Gear' "Generate Gear, Gear 2 clicked"
retry_until "a click on the Run title" "shows '│ Wire List'" click_text 'Run' "Run title"
click_text 'Wire List' "Wire List item"
click_text 'Gear 2  │' "Gear 2 of Wire List"
wait_for '\.1508  1\.0046 .*Cavity Expansion' "Gear 1's list beside Gear 2's"
wait_for 'Wire  Wire Cen\.to +Wire  Wire Cen\.to' "wire list headings of Gears 1 and 2"
wait_for '^ +Size   Gear Cen\. +Size   Gear Cen\.' "second headings of Gears 1 and 2"
# An edit of Gear 2 takes its list away; Gear 1 keeps its own.
retry_until "a click on Gear 2's teeth field" "caret_on_row 8" click 40 8
keys -l 0
wait_gone 'Wire  Wire Cen\.to +Wire  Wire Cen\.to' "an edit of Gear 2 removes its list"
wait_for '^ +Wire  Wire Cen\.to' "Gear 1's list after the edit of Gear 2"

# Alt+F opens File.
keys M-f
wait_for 'Save Data\.\.\.' "File menu opened with Alt+F"
wait_for 'Save Configuration' "File menu items"
keys Escape
wait_gone 'Save Data\.\.\.' "Escape closes the File menu"

# Options, Video: VGA is ticked at start; choosing EGA moves the check mark there.
keys M-o
wait_for 'Plot screen prompt' "Options menu"
keys v
wait_for 'MONOCHROME' "Video submenu"
if ! menu_row 'VGA +' | grep -q '√' || menu_row 'EGA' | grep -q '√'; then
  fail "VGA should be the ticked Video item at start"
fi
keys e
wait_gone 'MONOCHROME' "choosing EGA closes the menus"
keys M-o v
wait_for 'MONOCHROME' "Video submenu again"
if ! menu_row 'EGA' | grep -q '√' || menu_row 'VGA +' | grep -q '√'; then
  fail "the check mark should have moved to EGA"
fi
keys Escape Escape
wait_gone 'MONOCHROME' "Escape closes the menus"

# A mouse click on the Run title opens its menu.
run_column=$(screen | head -1 | grep -bo 'Run' | head -1 | cut -d: -f1)
click "$run_column" 0
wait_for 'Calculate Values\.\.\.' "mouse click on Run"
keys Escape
wait_gone 'Calculate Values' "Escape closes the Run menu"

# Too small a terminal: a clear notice, and the screen back once it is large enough.
tm resize-window -t "$session" -x 70 -y 20
wait_for 'needs a terminal of at least 80 x 25' "notice on a small terminal"
tm resize-window -t "$session" -x 80 -y 25
wait_for "$menu_bar" "menu bar after the resize"

# File, Exit over the typed gear asks first; Yes ends the program with a zero status.
exit_pinaxel discard

echo "all end-to-end checks passed"

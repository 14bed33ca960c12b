#!/usr/bin/env bash
# The README's "A first design", step by step as it is written, in the real pinaxel in a
# detached tmux session of 80x25, from an empty directory: once by the mouse, once by the
# keys. Typing into a box replaces the text it holds, so both runs get the mould of Gear 1
# with Gear 2's pitch 9.80392156862745 and Gear 3's outside diameter 2.234.
#
# The mouse run goes on through the wire list, the screen plot of Gear 2's space with its
# wire and a DXF drawing, then File, Exit answered No: the program runs on. The key run
# presses Enter once more after Generate All (Gear 3 keeps its 2.234; the focus is not on
# its Calc. Values button) and saves the design as "zahnrad-ü.dat", which is on the disk by
# exactly that UTF-8 name and loads again.
#
#   pinaxel_first_design_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

# The gear rows after Mold: Gear 1 the standard gear, Gear 2 its cavity, Gear 3 the electrode.
mould_pitch='^ +Diam\. Pitch +10 +9\.80392156862745 +9\.80392156862745 *$'
mould_outside='^ +Outside Dia\. +2\.2 +2\.244 +2\.234 *$'

# Step 1: the intro ends with any key, the About form is over the gear data form.
start_at_about() {
  start_pinaxel
  pass_intro "$1"
  wait_for 'Pinaxel 1\.12' "About form, $1"
}

# Waits for a screen plot drawn in braille over the whole terminal.
wait_for_plot() {
  for _ in $(seq 100); do
    [ "$(screen | braille_cells)" -gt 50 ] && return 0
    sleep 0.1
  done
  fail "$1 is not drawn in braille"
}

# ===== By the mouse.
[ -z "$(ls -A "$work")" ] || fail "the scratch directory is not empty"
start_at_about "by the mouse"
click_text ' Ok ' "the About form's Ok button"
wait_gone 'Pinaxel 1\.12' "Ok puts the About form away"

# Step 2: "20" in Gear 1's pressure-angle list (the item below 14.5), 10 and 20 typed into
# the pitch and teeth boxes, then the Calc. Values button "Gear 1".
click 21 4
wait_for '^ {19}20 *$' "20 picked in Gear 1's pressure-angle list"
click 21 7
keys -l 10
click 21 8
keys -l 20
click 25 9
wait_for '^ +Pitch Dia\. +2\. *$' "Calc. Values of Gear 1 by the mouse"
wait_for '^ +NCTT +\.15707963267949 *$' "NCTT of Gear 1 by the mouse"

# Step 3: the allowances typed over "1." and ".", then Mold.
click 41 17
keys -l 1.02
click 61 17
keys -l .01
wait_for 'Generate All. +1\.02 +\.01 *$' "the allowances 1.02 and .01 typed by the mouse"
click_text 'Mold' "the Mold button"
wait_for "$mould_pitch" "Gear 2's pitch after Mold by the mouse"
wait_for "$mould_outside" "Gear 3's outside diameter after Mold by the mouse"

# Step 4: Generate All; Run, Wire List, Gear 2; a line of the list selected.
click_text 'Generate All' "the Generate All button"
sleep 0.3  # the covering buttons of the gear columns go 100 ms after the command
click_text 'Run' "the Run menu"
wait_for 'Wire List' "the Run menu opened by the mouse"
click_text 'Wire List' "Run, Wire List"
wait_for 'Gear 2  │' "the Wire List submenu"
click_text 'Gear 2  │' "Run, Wire List, Gear 2"
wait_for '^ +Wire  Wire Cen\.to *$' "Gear 2's wire list"
heading=$(screen | grep -n 'Wire  Wire Cen\.to' | head -1 | cut -d: -f1)
click 41 $((heading - 1 - 3))  # the fourth of the six lines shown above the heading (0-based rows)
sleep 0.3
wait_for "$mould_outside" "Gear 3's outside diameter after the wire list"

# Step 5: Plot, To Screen, "1 Space centered on Y+ axis", Gear 2 with wire, Plot; any key
# returns.
click_text 'Plot' "the Plot menu"
wait_for 'To Screen' "the Plot menu opened by the mouse"
click_text 'To Screen' "Plot, To Screen"
wait_for 'Screen Plot Options' "the screen plot dialog"
click_text '1 Space centered on Y+ axis' "the one-space view"
wait_for 'Gear 2 +\[ \] with wire' "the wire box of Gear 2"
click_text 'Gear 2' "Gear 2 to plot"
click_text 'with wire' "Gear 2 with wire"
click_text '     Plot     ' "the dialog's Plot button"
wait_for_plot "the space of Gear 2 with its wire"
keys Space
wait_for "$menu_bar" "a key returns from the plot"
sleep 0.3

# Step 6: Plot, To File: ".DXF File", a plot type, a file name, Plot; Cancel(Done).
click_text 'Plot' "the Plot menu"
wait_for 'To File' "the Plot menu again"
click_text 'To File' "Plot, To File"
wait_for 'File Plot' "the file plot dialog"
click_text '.DXF File' "the DXF format"
wait_for '\*\.dxf' "the file name follows the format"
click_text 'Whole gear, tooth on axis' "a DXF plot type"
click_text '*.dxf' "the file name box"
keys -l first.dxf
wait_for 'first\.dxf' "the file name typed over *.dxf"
click_text '     Plot     ' "the Plot button"
for _ in $(seq 100); do [ -s "$work/first.dxf" ] && break; sleep 0.1; done
[ -s "$work/first.dxf" ] || fail "Plot wrote no first.dxf"
click_text 'Cancel(Done)' "Cancel(Done)"
wait_gone 'File Plot' "Cancel(Done) closes the file plot dialog"

# File, Exit over the unsaved design asks; No keeps the program running with the design.
click_text 'File' "the File menu"
wait_for 'Exit' "the File menu opened by the mouse"
click_text 'Exit' "File, Exit"
wait_for 'The design has changed\. Exit without saving\?' "File, Exit over the unsaved design"
click_text ' No ' "the No button"
wait_gone 'Exit without saving' "No closes the question"
sleep 0.5
[ -e "$work/status" ] && fail "pinaxel ended although File, Exit was answered No"
wait_for "$menu_bar" "the program runs on after No"
wait_for "$mould_outside" "the design is still there after No"
exit_pinaxel discard

# ===== By the keys.
rm -f "$work/first.dxf"
start_at_about "by the keys"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter puts the About form away"

# Step 2: Tab moves from field to field: Generate All, Mold, the two allowances and Max.
# Fillet come before Gear 1's pressure angle; Down Down picks "20".
keys Tab Tab Tab Tab Tab Down Down
wait_for '^ {19}20 *$' "20 picked in Gear 1's pressure-angle list by the keys"
keys Tab
keys -l 10
keys Tab
keys -l 20
keys Tab Enter
wait_for '^ +Pitch Dia\. +2\. *$' "Calc. Values of Gear 1 by the keys"

# Step 3: back over the teeth, pitch, pressure angle, Max. Fillet and the overburn to the
# expansion; each box entered by Tab takes the typed text in place of its own.
keys BTab BTab BTab BTab BTab BTab
keys -l 1.02
keys Tab
keys -l .01
wait_for 'Generate All. +1\.02 +\.01 *$' "the allowances 1.02 and .01 typed by the keys"
keys BTab BTab Enter
wait_for "$mould_pitch" "Gear 2's pitch after Mold by the keys"
wait_for "$mould_outside" "Gear 3's outside diameter after Mold by the keys"

# Step 4: Generate All, and Enter once more: the focus is back on Generate All, so the
# electrode keeps its values.
keys BTab Enter
sleep 0.5
keys Enter
sleep 0.5
wait_for "$mould_outside" "Gear 3's outside diameter after Enter after Generate All"
keys M-r w
wait_for 'Gear 2  │' "Run, Wire List submenu by the keys"
keys Down Enter
wait_for '^ +Wire  Wire Cen\.to *$' "Gear 2's wire list by the keys"

# Step 7: File, Save Data as "zahnrad-ü.dat" typed over "*.*": the file has that UTF-8
# name on disk; File, Load Data brings it back without a question.
keys M-f s
wait_for 'Save File' "the file name form for saving"
keys -l 'zahnrad-ü.dat'
wait_for 'zahnrad-ü\.dat' "the name typed over *.*"
keys Enter
wait_gone 'Save File' "a successful save hides the file name form"
[ "$(cd "$work" && ls -- *.dat)" = 'zahnrad-ü.dat' ] ||
  fail "the data file is not named zahnrad-ü.dat in UTF-8: $(cd "$work" && ls | od -c | head -3)"
keys M-f l
wait_for 'Load File' "the file name form for loading"
keys Enter
wait_gone 'Load File' "zahnrad-ü.dat loads"
wait_for "$mould_outside" "the design back from zahnrad-ü.dat"
exit_pinaxel
echo "first design end-to-end checks passed"

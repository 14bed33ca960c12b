#!/usr/bin/env bash
# Hand-edited data files in the real pinaxel, in tmux. The batch tool saves the standard
# gear generated; two copies get another tooth count on line 63 (Gear 1's). File, Load Data
# of the one with .5 teeth, which no generation leaves, names the line and the value and
# keeps the file name form; the one with 2D+09 teeth loads, and Plot, To Screen of the
# whole gear says " 6 Overflow in plotscreen2" instead of drawing for ever. The forms come
# back after each message and File, Exit ends the program with status 0.
#
#   pinaxel_bad_design_tmux_test.sh <path of pinaxel> <path of pinaxel-batch>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"
batch=$(readlink -f "$2")

"$batch" -n 20 -p 10 -c -i .001 --save "$work/gear.dat" >/dev/null || fail "the batch tool saved no design"
with_teeth() { sed "63s/.*/$1\r/" "$work/gear.dat" > "$work/$2"; }
with_teeth .5 half.dat
with_teeth 2D+09 many.dat

# File, Load Data of a name typed over what the box holds.
load_data() {
  keys M-f l
  wait_for 'Load File' "file name form for loading"
  local n
  for n in $(seq 12); do keys Right; done
  for n in $(seq 12); do keys BSpace; done
  keys -l "$1"
  keys Enter
}

start_pinaxel
pass_intro
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"

load_data half.dat
wait_for 'half\.dat line 63: Gear 1 tooth count \.5 is out of range' "the refused tooth count named"
keys Enter
wait_gone 'tooth count \.5' "OK puts the message away"
wait_for 'Load File' "a refused file keeps the file name form"
keys Escape
wait_gone 'Load File' "Esc closes the file name form"

load_data many.dat
wait_gone 'Load File' "the design with 2000000000 teeth loads"
wait_for '^ +No\. of Teeth +20 *$' "the form shows the typed text of the file"

# Plot, To Screen: the third plot type, the whole gear, Gear 1 ticked, Plot.
keys M-p s
wait_for 'Screen Plot Options' "Plot, To Screen"
keys Down Down
wait_for '\(•\) Whole gear, tooth on Y\+ axis' "the whole gear chosen"
keys Tab Space
wait_for '\[[xX√]\] Gear 1' "Gear 1 ticked"
keys Enter
wait_for ' 6 Overflow in plotscreen2' "a whole gear too large to draw"
keys Enter
wait_gone 'Overflow' "OK puts the message away"
wait_for "$menu_bar" "the menu bar is back after the plot"
keys Escape
wait_gone 'Screen Plot Options' "Esc closes the plot dialog"

exit_pinaxel
echo "bad design end-to-end checks passed"

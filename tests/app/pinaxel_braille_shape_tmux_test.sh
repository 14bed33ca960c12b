#!/usr/bin/env bash
# Pictures on the braille presenter keep their shape and their text, in the real pinaxel
# in tmux (80 x 25 cells, no sixels): the intro shows its title as characters over the
# braille; a whole gear of Gear 1 (20 teeth, P 10) is round, its dots' box as wide as high
# within 5 %, centred on the terminal, and the prompt above it reads as characters.
#
#   pinaxel_braille_shape_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

# The box of the braille dots that are on in a screen capture, as "left right top bottom"
# in dot columns and dot rows: a cell's character is U+2800 plus one bit a dot, bits 0-2
# the left column from the top, 3-5 the right one, 6 and 7 the bottom row.
dot_box() {
  /usr/bin/python3 -c '
import sys
dots = {0: (0, 0), 1: (0, 1), 2: (0, 2), 3: (1, 0), 4: (1, 1), 5: (1, 2), 6: (0, 3), 7: (1, 3)}
xs, ys = [], []
for row, line in enumerate(sys.stdin.read().split("\n")):
    for column, c in enumerate(line):
        bits = ord(c) - 0x2800
        if not 0 < bits < 256: continue
        for bit, (dx, dy) in dots.items():
            if bits >> bit & 1:
                xs.append(2 * column + dx)
                ys.append(4 * row + dy)
print(min(xs), max(xs), min(ys), max(ys)) if xs else print("none")'
}

start_pinaxel
pass_intro
[ "$(braille_cells <<< "$intro_screen")" -gt 50 ] || fail "the intro should be drawn in braille"
grep -q 'INVOLUTE SPUR GEAR DESIGN' <<< "$intro_screen" ||
  fail "the intro's title should read as characters over the braille"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"
type_gear_1
run_gear_1 g "Generate Gear"
wait_gone 'Generate Gear' "Generate Gear, Gear 1 chosen"

# Plot, To Screen: the whole gear with a tooth on Y+, Gear 1 ticked, Plot.
keys M-p s
wait_for 'Screen Plot Options' "Plot, To Screen"
click_text 'Whole gear, tooth on Y+ axis' "the whole-gear view"
click_text 'Gear 1' "Gear 1 to plot"
wait_for '\[[xX√]\] Gear 1' "Gear 1 ticked"
keys Enter
for _ in $(seq 100); do
  picture=$(screen)
  [ "$(braille_cells <<< "$picture")" -gt 150 ] && grep -q 'press any key to continue' <<< "$picture" &&
    break
  sleep 0.1
done
sleep 0.3
picture=$(screen)
grep -qE '^.{6}press any key to continue' <<< "$picture" ||
  fail "the prompt should read as characters at the picture's top left"

read -r left right top bottom <<< "$(dot_box <<< "$picture")"
[ "$left" != none ] || fail "the whole gear shows no dots"
width=$((right - left + 1))
height=$((bottom - top + 1))
# A gear is round: as many dot columns as dot rows (dots are square on cells twice as high
# as wide), within 5 %. The gear fills 40/42 of the plot viewport, nine tenths of the
# screen's height: about 86 of the 100 dot rows.
[ "$height" -ge 80 ] || fail "the gear should fill the height, not $height of 100 dot rows"
[ $((100 * width)) -ge $((95 * height)) ] && [ $((100 * width)) -le $((105 * height)) ] ||
  fail "the gear should be round: $width dot columns by $height dot rows"
# Centred: the blank dot columns left and right of it differ by a few dots at most.
margin=$(( left - (159 - right) ))
[ "${margin#-}" -le 4 ] || fail "the gear should be centred: dot columns $left to $right of 160"

keys x
wait_for "$menu_bar" "a key ends the plot"
exit_pinaxel discard
echo "braille shape end-to-end checks passed"

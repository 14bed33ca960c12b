#!/usr/bin/env bash
# The real pinaxel in xterm started with the README's command line (its options read from
# the README), on a virtual display: the focus pointers around the About form's Ok are
# drawn (► has its ink on the left of its cell, ◄ on the right: the font has them), and
# Alt+F opens the File menu (the screen changes, Escape brings it back as it was: the
# program asked xterm to send Alt as ESC and the letter).
#
#   pinaxel_readme_xterm_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed, 77 skipped (a tool is missing; scripts/deps.sh installs
# them).
set -uo pipefail

source "$(dirname "$0")/xterm_driver.sh"
readme=$(dirname "$(readlink -f "$0")")/../../README.md

# The options of the README's xterm line, up to its -e.
line=$(grep -E '^    xterm .* -e ' "$readme" | head -1)
[ -n "$line" ] || fail "the README has no xterm command line"
eval "options=(${line#*xterm })"
for ((k = 0; k < ${#options[@]}; ++k)); do
  [ "${options[k]}" = -e ] && options=("${options[@]:0:k}") && break
done

start_display 1400x900
start_xterm "${options[@]}"
wait_pixels AD0000 "-gt 50000" "the intro screen"
key x

# The ink of the cells at row 16, columns 33 (►) and 44 (◄) of the 80 x 25 grid, the
# About form's Ok row: pixels other than the cell's top left one, in its left and right
# halves.
pointer_ink() {
  window_pixels | awk '
    { for (i = 1; i <= NF; ++i) token[n++] = $i }
    END {
      if (token[0] != "P3") exit 1
      w = token[1]; h = token[2]
      cw = int(w / 80); ch = int(h / 25)
      left = int((w - 80 * cw) / 2); top = int((h - 25 * ch) / 2)
      split("33 44", columns, " ")
      for (c = 1; c <= 2; ++c) {
        x0 = left + columns[c] * cw; y0 = top + 16 * ch
        k0 = 4 + 3 * (y0 * w + x0)
        ink_left = 0; ink_right = 0
        for (y = y0; y < y0 + ch; ++y)
          for (x = x0; x < x0 + cw; ++x) {
            k = 4 + 3 * (y * w + x)
            if (token[k] != token[k0] || token[k + 1] != token[k0 + 1] || token[k + 2] != token[k0 + 2]) {
              if (x - x0 < cw / 2) ++ink_left; else ++ink_right
            }
          }
        printf "%d %d ", ink_left, ink_right
      }
      print ""
    }'
}
shapes=""
for _ in $(seq 40); do
  read -r right_l right_r left_l left_r < <(pointer_ink)
  shapes="► $right_l|$right_r ◄ $left_l|$left_r"
  if [ "${right_l:-0}" -gt 10 ] && [ "${left_r:-0}" -gt 10 ] &&
     [ "$right_l" -gt $((right_r * 5 / 4)) ] && [ "$left_r" -gt $((left_l * 5 / 4)) ]; then
    break
  fi
  shapes="$shapes (not yet)"
  sleep 0.25
done
[[ "$shapes" != *"(not yet)" ]] ||
  fail "the focus pointers around Ok should be drawn: ink left|right of the cells $shapes"

window_pixels > "$work/before.pnm"
key alt+f
for _ in $(seq 40); do
  window_pixels > "$work/menu.pnm"
  [ "$(differing_pixels "$work/before.pnm" "$work/menu.pnm")" -gt 1000 ] && break
  sleep 0.25
done
[ "$(differing_pixels "$work/before.pnm" "$work/menu.pnm")" -gt 1000 ] ||
  fail "Alt+F should open the File menu"
key Escape
for _ in $(seq 40); do
  window_pixels > "$work/after.pnm"
  [ "$(differing_pixels "$work/before.pnm" "$work/after.pnm")" -lt 50 ] && break
  sleep 0.25
done
# A pixel or two may differ where xterm keeps its own cursor.
[ "$(differing_pixels "$work/before.pnm" "$work/after.pnm")" -lt 50 ] ||
  fail "Escape should close the File menu ($(differing_pixels "$work/before.pnm" "$work/after.pnm") pixels differ)"
echo "README's xterm: focus pointers drawn ($shapes), Alt+F opens the File menu"

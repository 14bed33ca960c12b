#!/usr/bin/env bash
# The real pinaxel in tmux (no sixels) under the C locale, where the terminal cannot show
# braille: no graphics mode can be shown, so the intro is the banner (in colour 14) and
# title line (in colour 15) in text mode, the forms in ASCII (frames, focus pointers, the
# tick x), MONOCHROME is the ticked Video item and the only one enabled, and a cut plot prints
# "GRAPHICS CAPABILITY NOT FOUND" and "Press any key to continue" and returns to the forms
# after a key.
#
#   pinaxel_monochrome_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

start_pinaxel C
# The banner in yellow and the title in white, as the 256-colour entries nearest to
# colours 14 and 15.
wait_for 'INVOLUTE SPUR GEAR DESIGN' "the intro's title line"
coloured=$(tm capture-pane -p -e -t "$session")
sed -n 7p <<< "$coloured" | grep -q $'\e\\[38;5;227m▀▀▀▀▀ ' ||
  fail "the intro's banner should be in colour 14"
sed -n 12p <<< "$coloured" | grep -q $'\e\\[38;5;231mINVOLUTE SPUR GEAR DESIGN' ||
  fail "the intro's title line should be in colour 15"
pass_intro
sed -n 12p <<< "$intro_screen" | grep -qE '^ {26}INVOLUTE SPUR GEAR DESIGN$' ||
  fail "the intro's title line should be at column 27 of row 12"
sed -n 7p <<< "$intro_screen" | grep -qE '^ {10}▀▀▀▀▀ ' ||
  fail "the intro's banner should start at column 11 of row 7"
[ "$(braille_cells <<< "$intro_screen")" = 0 ] || fail "the intro should have no braille"
# The forms in ASCII: the focus pointers around Ok, frames of + - |, no other character.
wait_for '^ +\+-+ About -+\+ *$' "the About form framed in ASCII"
wait_for '>    Ok    <' "the focus pointers around Ok in ASCII"
! screen | LC_ALL=C grep -q $'[\x80-\xff]' || fail "the forms should show only ASCII"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"

# Options, Video: the check mark on MONOCHROME; the other four items greyed (the menu's
# disabled colour, 256-colour entry 240, before their captions).
keys M-o v
wait_for 'MONOCHROME' "Video submenu"
screen | grep -q 'xMONOCHROME' || fail "MONOCHROME should be the ticked Video item"
for item in 'VGA  ' 'VGA B\+W' 'EGA' 'CGA'; do
  tm capture-pane -p -e -t "$session" | grep -qE $'\x1b\\[38;5;240m '"$item" ||
    fail "the Video item $item should be disabled"
done
keys Escape Escape
wait_gone 'MONOCHROME' "Escape closes the menus"

# A cut plot of Gear 1 (calculated, not generated) cannot draw.
type_gear_1
forms=$(screen)
run_gear_1 u "Cut Plot"
wait_for '^GRAPHICS CAPABILITY NOT FOUND$' "the cut plot without graphics"
wait_for '^Press any key to continue$' "the prompt of the cut plot without graphics"
keys x
wait_for "$menu_bar" "the forms after the key"
[ "$(screen)" = "$forms" ] || fail "the forms should come back as they were"

exit_pinaxel discard  # the gear typed above
echo "monochrome end-to-end checks passed"

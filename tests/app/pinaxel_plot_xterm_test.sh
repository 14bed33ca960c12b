#!/usr/bin/env bash
# A screen plot of the real pinaxel in a real sixel terminal: xterm started as a VT340 on a
# virtual X display, screenshots of its window taken with xwd. The intro shows as a sixel
# picture on its dark red background until a key; Gear 1 is typed, calculated and generated;
# Plot, To Screen with Gear 1 ticked fills the middle of the window with gear 1's colour 12
# (light red) and hides the light grey forms; Ctrl+S writes plot-001.png (a PNG) and the
# plot stays; a key brings the forms back pixel for pixel as they were; File, Exit ends
# the program with status 0.
#
#   pinaxel_plot_xterm_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (a tool is missing;
# scripts/deps.sh installs them).
set -uo pipefail

source "$(dirname "$0")/xterm_driver.sh"

# The forms' background, palette colour 7, is the 256-colour grey (168, 168, 168) nearest to
# the VGA light grey; gear 1's colour 12 a sixel register of 100, 33, 33 percent; the
# intro's background the VGA value 42, 0, 0, as a sixel register and as the nearest
# 256-colour entry around the picture (170 to 175 of red).
light_grey=A8A8A8
gear_colour=FF5555
intro_red=AD0000

# Waits (at most 10 s) until the window differs from the screenshot given, or (with "same")
# until it is that screenshot again.
wait_window() {
  local shot=$1 until=$2 what=$3 changed
  for _ in $(seq 50); do
    window_pixels > "$work/now.pnm"
    changed=$(differing_pixels "$shot" "$work/now.pnm")
    if [ "$until" = same ]; then [ "$changed" = 0 ] && return 0
    else [ "$changed" != 0 ] && return 0; fi
    sleep 0.2
  done
  fail "$what: $changed pixels differ from $(basename "$shot")"
}
# Keeps the window in the file once two screenshots 0.3 s apart agree: the meter gone, the
# gear form's covering button hidden.
settle_window() {
  window_pixels > "$1"
  for _ in $(seq 50); do
    sleep 0.3
    window_pixels > "$work/again.pnm"
    [ "$(differing_pixels "$1" "$work/again.pnm")" = 0 ] && return 0
    mv "$work/again.pnm" "$1"
  done
  fail "the window did not settle"
}

# Alt+letter as ESC and the letter, the way the program reads the menu keys.
start_display 700x500
start_xterm -ti vt340 -fa 'DejaVu Sans Mono' -fs 10 -xrm '*metaSendsEscape: true'

wait_pixels $intro_red "-gt 100000" "the intro screen"
key x
wait_pixels $light_grey "-gt 100000" "the forms after the intro"

# The About form away; Gear 1 by the keys: Tab from Generate All to its pressure angle (20),
# pitch (10) and teeth (20), Calc. Values; Run, Generate Gear, Gear 1.
settle_window "$work/about.pnm"
key Return
wait_window "$work/about.pnm" changed "Enter puts the About form away"
key Tab Tab Tab Tab Tab 2 0 Tab 1 0 Tab 2 0 Tab Return
settle_window "$work/calculated.pnm"
key alt+r g Return
# The forms once they are still: the meter gone, the gear form's covering button hidden,
# and a key has put away the status line of Generate Gear.
settle_window "$work/generated.pnm"
key Escape
wait_window "$work/generated.pnm" changed "a key clears the status line"
settle_window "$work/forms.pnm"

# Plot, To Screen; Tab from the first plot type to Gear 1, ticked; Plot.
key alt+p s
wait_window "$work/forms.pnm" changed "Plot, To Screen opens its dialog"
key Tab space Return
wait_pixels $gear_colour "-gt 1000" "the gear"
read -r _ x1 y1 x2 y2 w h < <(shot $gear_colour)
# One tooth about as tall as the picture, in the middle of the 80 x 25 window.
[ $((x2 - x1)) -gt 200 ] && [ $((y2 - y1)) -gt 200 ] && [ "$x1" -gt 0 ] && [ "$y1" -gt 0 ] &&
  [ "$x2" -lt $((w - 1)) ] && [ "$y2" -lt $((h - 1)) ] ||
  fail "the gear's pixels lie at $x1,$y1 - $x2,$y2 of a window of $w x $h"
read -r grey _ < <(shot $light_grey)
[ "$grey" -lt 50000 ] || fail "the forms should be hidden by the plot ($grey grey pixels)"

# Ctrl+S saves the picture; the plot keeps waiting.
window_pixels > "$work/plot.pnm"
key ctrl+s
for _ in $(seq 50); do
  [ -s "$work/plot-001.png" ] && break
  sleep 0.1
done
[ -s "$work/plot-001.png" ] || fail "Ctrl+S should write plot-001.png"
[ "$(pngtopnm "$work/plot-001.png" 2>/dev/null | head -c 10)" = $'P6\n640 480' ] ||
  fail "plot-001.png should read back as a PNG of 640 x 480 pixels"
# The saved name shows for a moment, then the picture again.
wait_window "$work/plot.pnm" changed "the saved name after Ctrl+S"
wait_window "$work/plot.pnm" same "the plot after Ctrl+S"
wait_pixels $gear_colour "-gt 1000" "the plot after Ctrl+S"

# A key: the gear goes and the forms come back as they were (once a key has put away the
# status line that names the saved picture). A glyph that reaches into the
# next cell (the arrows of a button) may lose a few of its smoothed edge pixels when xterm
# draws the whole screen at once; a character changed or missing changes dozens.
key x
wait_pixels $gear_colour "-eq 0" "the picture should be gone after a key"
# The forms say where the picture went until the next key.
key Escape
for _ in $(seq 30); do
  window_pixels > "$work/after.pnm"
  changed=$(differing_pixels "$work/forms.pnm" "$work/after.pnm")
  [ "$changed" -lt 20 ] && break
  sleep 0.2
done
[ "$changed" -lt 20 ] || fail "the forms should come back as they were ($changed pixels differ)"

key alt+f x
sleep 1  # the question before the typed gear is lost: Yes
key y
expect_exit_status "$work/status" 0 "File, Exit should end pinaxel with status 0"
echo "sixel plot end-to-end checks passed (forms back: $changed pixels differ)"

#!/usr/bin/env bash
# Runs the real pinaxel in Debian's xterm with its default settings (TERM=xterm, whose
# terminfo entry has 8 colours) on a virtual X display, passes the intro with a key, takes a
# screenshot of the window and checks the colours a person sees on the menu bar: the background is the VGA light grey
# (170, 170, 170) and the access letter F of File the VGA white (255, 255, 255), each channel
# within 10. xterm's own colour 7 is (229, 229, 229), against which white letters vanish.
#
#   pinaxel_xterm_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed, 77 skipped (a tool is missing; scripts/deps.sh installs
# them).
set -uo pipefail

source "$(dirname "$0")/xterm_driver.sh"

# The intro screen first, in braille on its dark red background (the VGA value 42, 0, 0 as
# the nearest 256-colour entry, 175, 0, 0): a key brings the forms.
start_display 640x480
start_xterm
[ "$term" = xterm ] || fail "xterm ran with TERM=$term instead of its default xterm"
wait_pixels AD0000 "-gt 50000" "the intro screen"
key x

# From a screenshot of the window (without its border) as plain-text pixels: the colours of
# the menu bar's first cell (a blank) and of its third (the F of File). The grid fills the
# window but for xterm's inner border, the same on every side.
menu_bar_colours() {
  window_pixels | awk '
    # Whether every channel of the pixel (r, g, b) is within 10 of the level v.
    function near(v) {
      return r >= v - 10 && r <= v + 10 && g >= v - 10 && g <= v + 10 &&
             b >= v - 10 && b <= v + 10
    }
    { for (i = 1; i <= NF; ++i) token[n++] = $i }
    END {
      if (token[0] != "P3") exit 1
      w = token[1]; h = token[2]
      cw = int(w / 80); ch = int(h / 25)
      left = int((w - 80 * cw) / 2); top = int((h - 25 * ch) / 2)
      blank_grey = 0; letter_white = 0; letter_grey = 0
      corner = token[4] "," token[5] "," token[6]
      for (y = top; y < top + ch; ++y) {
        for (x = left; x < left + 3 * cw; ++x) {
          k = 4 + 3 * (y * w + x)
          r = token[k]; g = token[k + 1]; b = token[k + 2]
          if (x == left && y == top) corner = r "," g "," b
          if (x < left + cw) {
            blank_grey += near(170)
          } else if (x >= left + 2 * cw) {
            letter_white += near(255)
            letter_grey += near(170)
          }
        }
      }
      print cw * ch, blank_grey, letter_white, letter_grey, corner
    }'
}

# The screen is drawn soon after the start; until then, and if the colours are wrong, the
# counts stay short.
for _ in $(seq 60); do
  kill -0 "$xterm_pid" 2>/dev/null || fail "the xterm window closed: pinaxel ended"
  read -r cells blank_grey letter_white letter_grey corner < <(menu_bar_colours)
  cells=${cells:-0} blank_grey=${blank_grey:-0} corner=${corner:-none}
  letter_white=${letter_white:-0} letter_grey=${letter_grey:-0}
  if [ "$cells" -gt 0 ] && [ "$blank_grey" = "$cells" ] && [ "$letter_white" -ge 3 ] &&
     [ $((letter_white + letter_grey)) = "$cells" ]; then
    echo "menu bar: grey background and white access letter (cells of $cells pixels)"
    exit 0
  fi
  sleep 0.25
done
fail "menu bar colours: $blank_grey of $cells background pixels near (170,170,170)" \
  "(first: $corner), the F has $letter_white pixels near (255,255,255) and" \
  "$letter_grey near the grey"

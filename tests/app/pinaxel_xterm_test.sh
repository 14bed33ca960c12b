#!/usr/bin/env bash
# Runs the real pinaxel in Debian's xterm with its default settings (TERM=xterm, whose
# terminfo entry has 8 colours) on a virtual X display, takes a screenshot of the window and
# checks the colours a person sees on the menu bar: the background is the VGA light grey
# (170, 170, 170) and the access letter F of File the VGA white (255, 255, 255), each channel
# within 10. xterm's own colour 7 is (229, 229, 229), against which white letters vanish.
#
#   pinaxel_xterm_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed, 77 skipped (Xvfb, xterm, xwd or netpbm is missing;
# scripts/deps.sh installs them).
set -uo pipefail

for tool in Xvfb xterm xwd xwdtopnm pnmtoplainpnm; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed, so pinaxel cannot be shown in xterm"
    exit 77
  fi
done

program=$(readlink -f "$1")
work=$(mktemp -d)
xvfb_pid=""
xterm_pid=""
cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null && wait "$xterm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# Waits at most 10 s for a file to be written; else shows the log and fails.
wait_for_file() {
  local file=$1 log=$2 what=$3
  for _ in $(seq 100); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  cat "$log"
  fail "$what did not start"
}

# The server picks a display number nobody uses and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for_file "$work/display" "$work/xvfb.log" Xvfb
export DISPLAY=":$(head -1 "$work/display")"

# Default settings: no resources of this user (HOME), nothing in the environment that
# tells the colours other than what xterm itself sets. 80 x 25 is the screen's size.
# The shell in the window tells the window's id and the terminal type, then runs pinaxel.
HOME="$work" LC_ALL=C.UTF-8 env -u COLORTERM -u VTE_VERSION -u XTERM_VERSION \
  xterm -geometry 80x25+0+0 -e sh -c \
  'echo "$WINDOWID $TERM" > "$1.tmp" && mv "$1.tmp" "$1"; exec "$0"' \
  "$program" "$work/window" 2>"$work/xterm.log" &
xterm_pid=$!
wait_for_file "$work/window" "$work/xterm.log" xterm
read -r window term < "$work/window"
[ "$term" = xterm ] || fail "xterm ran with TERM=$term instead of its default xterm"

# From a screenshot of the window (without its border) as plain-text pixels: the colours of
# the menu bar's first cell (a blank) and of its third (the F of File). The grid fills the
# window but for xterm's inner border, the same on every side.
menu_bar_colours() {
  { xwd -id "$window" -nobdrs -silent | xwdtopnm | pnmtoplainpnm; } 2>/dev/null | awk '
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

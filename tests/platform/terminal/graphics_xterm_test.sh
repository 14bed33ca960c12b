#!/usr/bin/env bash
# A plot in a real sixel terminal: xterm started as a VT340 on an X server of our own
# (Xvfb), screenshots of the X display taken with xwd. Before the plot the window shows the
# light grey character screen; during it the generated gear's pixels in gear 1's colour
# (12, light red) fill the middle of the window; after a key they are gone, the character
# screen is back and still takes keys (q ends the program with status 0).
#
#   graphics_xterm_test.sh <program>
# The program shows "FORMS READY", plots a generated gear on p, has the same screen back
# after the plot and ends on q. Exit status 0 passed, 1 failed, 77 skipped (a tool is missing; scripts/deps.sh
# installs xvfb, xterm, x11-apps, netpbm, xdotool and fonts-dejavu-core).
set -uo pipefail
source "$(dirname "$(readlink -f "$0")")/../../app/exit_status.sh"

for tool in Xvfb xterm xwd xwdtopnm pnmtoplainpnm pnmtopng xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done

program=$(readlink -f "$1")
work=$(mktemp -d)
x_pid=""
xterm_pid=""
cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A screenshot of the whole X display: the number of pixels within 8 of the colour RRGGBB in
# every channel, and their bounding box x1 y1 x2 y2.
shot() {
  { xwd -root -silent -display "$display" | xwdtopnm | pnmtoplainpnm; } 2>/dev/null |
    awk -v r0=$((16#${1:0:2})) -v g0=$((16#${1:2:2})) -v b0=$((16#${1:4:2})) '
      BEGIN { x1 = y1 = 1e9; x2 = y2 = -1 }
      function off(a, b) { return a - b > 8 || b - a > 8 }
      {
        for (i = 1; i <= NF; ++i) {
          if (++t == 2) w = $i
          if (t <= 4) continue
          c[k++] = $i
          if (k < 3) continue
          k = 0
          if (!(off(c[0], r0) || off(c[1], g0) || off(c[2], b0))) {
            x = p % w; y = int(p / w); ++count
            if (x < x1) x1 = x; if (y < y1) y1 = y; if (x > x2) x2 = x; if (y > y2) y2 = y
          }
          ++p
        }
      }
      END { print count + 0, x1, y1, x2, y2 }'
}
fail() {
  echo "FAIL: $*"
  local keep="${TMPDIR:-/tmp}/graphics_xterm_failed.png"
  { xwd -root -silent -display "$display" | xwdtopnm | pnmtopng > "$keep"; } 2>/dev/null &&
    echo "screenshot: $keep"
  exit 1
}
# Waits (at most 15 s) until the count of pixels of a colour passes a test, e.g. "-gt 1000".
wait_pixels() {
  local colour=$1 test=$2 what=$3 count=0
  for _ in $(seq 30); do
    read -r count _ < <(shot "$colour")
    [ "$count" $test ] && return 0
    sleep 0.5
  done
  fail "$what: $count pixels of $colour"
}

# An X server on a display number it finds free itself (and tells on descriptor 3).
Xvfb -displayfd 3 -nolisten tcp -screen 0 700x500x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=":$(head -1 "$work/display")"

cd "$work"
DISPLAY=$display LANG=C.UTF-8 LC_ALL=C.UTF-8 xterm -ti vt340 -fa 'DejaVu Sans Mono' -fs 10 \
  -geometry 80x25+0+0 -e sh -c '"$0"; echo $? > "$1"' "$program" "$work/status" \
  >"$work/xterm.log" 2>&1 &
xterm_pid=$!
window=$(DISPLAY=$display timeout 15 xdotool search --sync --class xterm | head -1)
[ -n "$window" ] || fail "no xterm window: $(cat "$work/xterm.log")"
DISPLAY=$display xdotool windowfocus "$window"
key() { DISPLAY=$display xdotool key "$1"; }

# The screen's background, palette colour 7, is the 256-colour grey (168, 168, 168) nearest
# to the VGA light grey; gear 1's colour 12 a sixel register of 100, 33, 33 percent.
light_grey=A8A8A8
gear_colour=FF5555
wait_pixels $light_grey "-gt 100000" "the character screen"

key p
wait_pixels $gear_colour "-gt 1000" "the gear"
read -r _ x1 y1 x2 y2 < <(shot $gear_colour)
# A gear about as tall as the picture, in the middle of the 80 x 25 window.
[ $((x2 - x1)) -gt 200 ] && [ $((y2 - y1)) -gt 200 ] && [ "$x2" -lt 660 ] && [ "$y2" -lt 440 ] ||
  fail "the gear's pixels lie at $x1,$y1 - $x2,$y2"
read -r grey _ < <(shot $light_grey)
[ "$grey" -lt 50000 ] || fail "the character screen should be hidden by the plot ($grey grey pixels)"

key x
wait_pixels $gear_colour "-eq 0" "the picture should be gone after a key"
wait_pixels $light_grey "-gt 100000" "the character screen after the plot"

key q
expect_exit_status "$work/status" 0 "the program should end with status 0 on q"
echo "sixel plot end-to-end checks passed"

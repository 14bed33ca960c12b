# Helpers of the end-to-end tests that show the real pinaxel in Debian's xterm on a virtual X
# display of the test's own (Xvfb), sourced by each test script with the program's path as
# its first argument: the display and the xterm window started and ended, keys typed into
# the window, screenshots of it (xwd) as plain-text pixels, counts of a colour's pixels,
# and the program's exit status. A missing tool skips the test (status 77; scripts/deps.sh
# installs xvfb, xterm, x11-apps, netpbm, xdotool and fonts-dejavu-core).
#
#   start_display 700x500
#   start_xterm -ti vt340     # options of xterm; pinaxel runs in the window
#   wait_pixels A8A8A8 "-gt 100000" "the character screen"
#   key alt+f

for tool in Xvfb xterm xwd xwdtopnm pnmtoplainpnm pnmtopng pngtopnm xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed, so pinaxel cannot be shown in xterm"
    exit 77
  fi
done

source "$(dirname "${BASH_SOURCE[0]}")/exit_status.sh"

program=$(readlink -f "$1")
work=$(mktemp -d)
display=""
window=""
x_pid=""
xterm_pid=""
cleanup() {
  [ -n "$xterm_pid" ] && end_process_tree $(ps -o pid= --ppid "$xterm_pid" 2>/dev/null)
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null && wait "$xterm_pid" 2>/dev/null
  [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The first failed check ends the test; a screenshot of the display is kept for a person.
fail() {
  echo "FAIL: $*"
  local keep="${TMPDIR:-/tmp}/$(basename "$0" .sh)_failed.png"
  [ -n "$display" ] &&
    { xwd -root -silent -display "$display" | xwdtopnm | pnmtopng > "$keep"; } 2>/dev/null &&
    echo "screenshot: $keep"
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

# An X server of the given size on a display number it finds free itself (and tells on
# descriptor 3).
start_display() {
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "$1x24" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  x_pid=$!
  wait_for_file "$work/display" "$work/xvfb.log" Xvfb
  display=":$(head -1 "$work/display")"
  export DISPLAY=$display
}

# xterm of 80 x 25 at the display's top left with the given options, with no resources of
# this user (HOME) and nothing in the environment that tells the colours other than what
# xterm itself sets, in the test's scratch directory. The shell in the window tells the
# window's id and the terminal type (read into window and term), then runs pinaxel, whose
# exit status lands in $work/status.
start_xterm() {
  cd "$work"
  HOME="$work" LANG=C.UTF-8 LC_ALL=C.UTF-8 env -u COLORTERM -u VTE_VERSION -u XTERM_VERSION \
    xterm "$@" -geometry 80x25+0+0 -e sh -c \
    'echo "$WINDOWID $TERM" > "$1.tmp" && mv "$1.tmp" "$1"; "$0"; echo $? > "$2"' \
    "$program" "$work/window" "$work/status" 2>"$work/xterm.log" &
  xterm_pid=$!
  wait_for_file "$work/window" "$work/xterm.log" xterm
  read -r window term < "$work/window"
  xdotool windowfocus "$window"
}

# Keys as xdotool names them (x, Return, Tab, ctrl+s, alt+f), typed into the window.
key() {
  kill -0 "$xterm_pid" 2>/dev/null || fail "the xterm window closed: pinaxel ended"
  xdotool key --delay 30 "$@"
}

# A screenshot of the window without its border, as a plain PNM (P3) text.
window_pixels() {
  { xwd -id "$window" -nobdrs -silent | xwdtopnm | pnmtoplainpnm; } 2>/dev/null
}

# The window's pixels within 8 of the colour RRGGBB in every channel: their count and their
# bounding box x1 y1 x2 y2, then the window's width and height.
shot() {
  window_pixels |
    awk -v r0=$((16#${1:0:2})) -v g0=$((16#${1:2:2})) -v b0=$((16#${1:4:2})) '
      BEGIN { x1 = y1 = 1e9; x2 = y2 = -1 }
      function off(a, b) { return a - b > 8 || b - a > 8 }
      {
        for (i = 1; i <= NF; ++i) {
          if (++t == 2) w = $i
          if (t == 3) h = $i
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
      END { print count + 0, x1, y1, x2, y2, w, h }'
}

# The number of pixels that differ by more than 8 in a channel between two screenshots of
# the same size (window_pixels); every pixel when the sizes differ.
differing_pixels() {
  awk '
    FNR == 1 { ++file; t = 0 }
    {
      for (i = 1; i <= NF; ++i) {
        if (++t <= 4) { size[file] = size[file] " " $i; continue }
        if (file == 1) a[t] = $i
        else if (a[t] - $i > 8 || $i - a[t] > 8) changed[int((t - 5) / 3)] = 1
      }
    }
    END {
      if (size[1] != size[2]) { print 1e9; exit }
      print length(changed)
    }' "$1" "$2"
}

# Waits (at most 15 s) until the count of pixels of a colour passes a test, e.g. "-gt 1000".
wait_pixels() {
  local colour=$1 test=$2 what=$3 count=0
  for _ in $(seq 30); do
    read -r count _ < <(shot "$colour")
    # The test is an operator and a number, split on purpose.
    [ "${count:-0}" $test ] && return 0
    sleep 0.5
  done
  fail "$what: $count pixels of $colour"
}

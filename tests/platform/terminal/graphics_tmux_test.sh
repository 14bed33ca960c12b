#!/usr/bin/env bash
# A plot in a real terminal without sixel graphics: tmux (which answers the device
# attributes request without sixels) shows the picture in braille characters over the whole
# pane; Ctrl+S saves plot-001.png and shows its name; the next key brings the character
# screen back, which still takes keys.
#
#   graphics_tmux_test.sh <program>
# The program shows "FORMS READY", plots a generated gear on p, has the same screen back
# after the plot and ends on q. Exit status 0 passed, 1 failed, 77 skipped (tmux is missing).
set -uo pipefail
source "$(dirname "$(readlink -f "$0")")/exit_status.sh"

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIPPED: tmux is not installed (scripts/deps.sh installs it)"
  exit 77
fi

program=$(readlink -f "$1")
work=$(mktemp -d)
socket="pinaxel-plot-$$-$RANDOM"  # a tmux server of our own
session=plot

tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tm capture-pane -p -t "$session"; }
fail() {
  echo "FAIL: $*"
  echo "--- screen:"; screen; echo "---"
  exit 1
}
# Waits until the screen matches (grep -E, bytes) within 10 s.
wait_for() {
  for _ in $(seq 100); do
    screen | LC_ALL=C grep -qE -- "$1" && return 0
    sleep 0.1
  done
  fail "$2: nothing matches '$1'"
}
braille_cells() { screen | LC_ALL=C grep -o $'\xe2[\xa0-\xa3][\x80-\xbf]' | LC_ALL=C grep -vc $'\xe2\xa0\x80'; }

cd "$work"
tm -u new-session -d -s "$session" -x 80 -y 25 \
  sh -c 'TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$0"; echo $? > "$1"' "$program" "$work/status"

wait_for 'FORMS READY' "the character screen"
before=$(screen)
tm send-keys -t "$session" p
# The gear outline: braille cells with dots on, in many rows, and the screen text gone.
for _ in $(seq 100); do
  [ "$(braille_cells)" -gt 100 ] && break
  sleep 0.1
done
[ "$(braille_cells)" -gt 100 ] || fail "the plot should show as braille cells"
rows=$(screen | LC_ALL=C grep -c $'\xe2[\xa0-\xa3][\x81-\xbf]')
[ "$rows" -ge 15 ] || fail "the gear should span most rows, not $rows"
screen | grep -q 'FORMS READY' && fail "the character screen should be hidden while the plot shows"

tm send-keys -t "$session" C-s
wait_for 'plot-001\.png' "the name of the saved picture"
[ -s "$work/plot-001.png" ] || fail "Ctrl+S should write plot-001.png"
[ "$(head -c 4 "$work/plot-001.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] || fail "plot-001.png is no PNG"
screen | grep -q 'FORMS' && fail "the plot should still wait after Ctrl+S"

tm send-keys -t "$session" x
wait_for 'FORMS READY' "the character screen as it was, after the key"
[ "$(screen)" = "$before" ] || fail "the character screen should come back exactly as it was"
[ "$(braille_cells)" -eq 0 ] || fail "no braille should be left on the character screen"

tm send-keys -t "$session" q
expect_exit_status "$work/status" 0 "the program should end with status 0 on q"
echo "braille plot end-to-end checks passed"

#!/usr/bin/env bash
# The help window of the real pinaxel in a detached tmux session of 80x25: Help opens on
# Contents, Tab and Enter follow a link, a mouse click follows another, Back returns,
# Search shows a topic chosen from the sorted list, and Esc closes the window.
#
#   pinaxel_help_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (no tmux).
set -uo pipefail
export LC_ALL=C.UTF-8  # ${#text} counts the screen's characters, not its bytes

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIPPED: tmux is not installed, so the help window cannot be tested"
  exit 77
fi

program=$(readlink -f "$1")
work=$(mktemp -d)  # no help.pxh here: the program finds the copy beside itself
socket="pinaxel-help-$$-$RANDOM"
session=pinaxel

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
# Waits until a line of the screen matches the regular expression (at most 10 s).
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qE -- "$1" && return 0
    sleep 0.1
  done
  fail "$2: no line matches '$1'"
}
keys() { tm send-keys -t "$session" "$@"; }

# A left click as an X10 mouse report: ESC [ M, button + 32, column + 33, row + 33.
click() {
  local column=$1 row=$2 b
  for b in 0 3; do
    tm send-keys -t "$session" -l "$(printf '\033[M%b%b%b' "\\$(printf '%03o' $((b + 32)))" \
      "\\$(printf '%03o' $((column + 33)))" "\\$(printf '%03o' $((row + 33)))")"
  done
}

cd "$work"
tm -u new-session -d -s "$session" -x 80 -y 25 \
  sh -c 'TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$0"' "$program"
wait_for '^ *File +Run +Plot +Options +About +Help *$' "menu bar"

keys M-h
wait_for 'Help: Contents' "Help opens on Contents"
wait_for 'Start here: +◄Working with Pinaxel►' "the Contents text with its links"

# Tab selects the first link, Enter follows it.
keys Tab
sleep 0.3
keys Enter
wait_for 'Help: Working with Pinaxel' "Tab and Enter follow the first link"

# A click on the middle of another link follows it.
row=$(screen | grep -n '◄Gear Data Form►' | head -1 | cut -d: -f1)
[ -n "$row" ] || fail "the link to the gear data form is not on the screen"
line=$(screen | sed -n "${row}p")
before=${line%%◄Gear Data Form►*}
click $((${#before} + 5)) $((row - 1))
wait_for 'Help: Gear Data Form' "a mouse click follows a link"

keys b
wait_for 'Help: Working with Pinaxel' "Back returns to the topic before"

# Search lists every topic sorted: the third is Calculate Values.
keys s
wait_for 'Select topic to display:' "the Search dialog"
wait_for '│ About +↑' "the sorted topic list, About first"
keys Down Down Enter
wait_for 'Help: Calculate Values' "a topic chosen in Search"

keys Escape
wait_for '^ *File +Run +Plot +Options +About +Help *$' "Esc closes the help window"
screen | grep -q 'Help:' && fail "the help window is still shown after Esc"

echo "all help window checks passed"

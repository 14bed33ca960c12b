#!/usr/bin/env bash
# Starts the real pinaxel in a tmux pane with terminals it cannot use (TERM=dumb, which can
# neither position the cursor nor clear the screen, and a TERM that terminfo does not know)
# and checks what a person sees: one line saying what is missing, exit status 1, and the
# pane as it was before (the line written before the start is still there, nothing else).
#
#   pinaxel_refused_terminal_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing;
# scripts/deps.sh installs it).
set -uo pipefail

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIPPED: tmux is not installed, so the end-to-end test of pinaxel cannot run"
  exit 77
fi

program=$(readlink -f "$1")
socket="pinaxel-refused-$$-$RANDOM"  # a server of our own: nothing else runs on it

tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tm kill-server 2>/dev/null; }
trap cleanup EXIT

# One TERM and the lines the pane must show afterwards, nothing more.
check_refused() {
  local term=$1 message=$2 session="refused-$3"
  tm -u new-session -d -s "$session" -x 80 -y 25 \
    sh -c 'echo "before pinaxel"; TERM="$1" LANG=C.UTF-8 "$0"; echo "status $?"; sleep 60' \
    "$program" "$term"
  local expected seen=""
  expected=$(printf '%s\n' "before pinaxel" "pinaxel: $message" "status 1")
  for _ in $(seq 100); do
    seen=$(tm capture-pane -p -J -t "$session" | sed -e '/^$/d')
    [ "$seen" = "$expected" ] && break
    sleep 0.1
  done
  tm kill-session -t "$session" 2>/dev/null
  if [ "$seen" != "$expected" ]; then
    echo "FAIL: TERM=$term"
    echo "--- expected:"; echo "$expected"
    echo "--- screen:"; echo "$seen"; echo "---"
    exit 1
  fi
}

check_refused dumb 'TERM=dumb: the terminal cannot position the cursor or clear the screen' 1
check_refused pinaxel-no-such-terminal \
  'TERM=pinaxel-no-such-terminal: terminfo does not know this terminal' 2

echo "refused terminals: message, status 1, pane untouched"

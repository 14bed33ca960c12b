#!/usr/bin/env bash
# Starts the real pinaxel in a tmux pane where it must not take the screen, and checks what
# a person sees: the pane as it was before (the line written before the start is still
# there), what the program printed and its exit status, nothing else. With terminals it
# cannot use (TERM=dumb, which can neither position the cursor nor clear the screen, and a
# TERM that terminfo does not know): one line saying what is missing, exit status 1. With
# --help and --version: the usage or the version, status 0; with an argument it does not
# know: the error and the usage, a status above 100.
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

# The program run in a pane with a TERM and arguments, and the lines (blank ones left out)
# the pane must show afterwards, nothing more.
#   check_pane <session> <expected lines> <TERM> [<arguments>...]
check_pane() {
  local session=$1 expected=$2 term=$3
  shift 3
  tm -u new-session -d -s "$session" -x 80 -y 25 \
    sh -c 'echo "before pinaxel"; p=$0; t=$1; shift; TERM="$t" LANG=C.UTF-8 "$p" "$@"; echo "status $?"; sleep 60' \
    "$program" "$term" "$@"
  local seen=""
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

# One TERM the program refuses and its message.
check_refused() {
  check_pane "refused-$3" "$(printf '%s\n' "before pinaxel" "pinaxel: $2" "status 1")" "$1"
}

check_refused dumb 'TERM=dumb: the terminal cannot position the cursor or clear the screen' 1
check_refused pinaxel-no-such-terminal \
  'TERM=pinaxel-no-such-terminal: terminfo does not know this terminal' 2

# The usage as the program prints it without a terminal (and so without trying one).
usage=$("$program" --help < /dev/null 2>&1) || { echo "FAIL: --help without a terminal"; exit 1; }
grep -q '^Usage: pinaxel' <<< "$usage" || { echo "FAIL: --help printed no usage: $usage"; exit 1; }
without_blanks() { sed -e '/^$/d'; }
check_pane help "$(printf '%s\n' "before pinaxel" "$usage" "status 0" | without_blanks)" \
  xterm-256color --help
version=$("$program" --version < /dev/null)
[[ "$version" == "pinaxel "[0-9]* ]] || { echo "FAIL: --version printed '$version'"; exit 1; }
check_pane version "$(printf '%s\n' "before pinaxel" "$version" "status 0")" xterm-256color --version
"$program" --no-such-option < /dev/null > /dev/null 2>&1
refused=$?
((refused > 100)) || { echo "FAIL: --no-such-option ended with $refused, not above 100"; exit 1; }
check_pane unknown "$(printf '%s\n' "before pinaxel" \
  "ERROR: pinaxel: The following argument was not expected: --no-such-option" "$usage" \
  "status $refused" | without_blanks)" xterm-256color --no-such-option

echo "refused terminals and the command line: message, usage or version, status, pane untouched"

#!/usr/bin/env bash
# The README's way to start the program, `bash scripts/run.sh`, in a tmux pane as a person
# sees it: with the build up to date it builds quietly, says where the program works
# (~/pinaxel-designs, made when missing), and after File, Exit the pane shows only the
# lines before the start, that line and the exit status: no build output. A file the
# program writes (File, Save Configuration's px112.cfg) lands in that directory, not in
# the source tree.
#
#   pinaxel_run_script_tmux_test.sh <path of pinaxel> <source tree>
# Exit status 0 passed, 1 failed, 77 skipped (tmux is missing, or the program is not the
# release build run.sh builds).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"
source_tree=$(readlink -f "$2")
[ "$program" = "$source_tree/build/release/src/app/pinaxel" ] || {
  echo "SKIPPED: run.sh builds build/release, and this test runs another build ($program)"
  exit 77
}
[ ! -e "$source_tree/px112.cfg" ] || {
  echo "SKIPPED: the source tree holds a px112.cfg already, so a new one would not show"
  exit 77
}

mkdir -p "$work/home"
tm -u new-session -d -s "$session" -x 80 -y 25 \
  sh -c 'cd "$1"; echo "before run.sh"; HOME="$2" TERM=xterm-256color LC_ALL=C.UTF-8 \
    bash scripts/run.sh; echo "status $?"; sleep 60' x "$source_tree" "$work/home"
pass_intro "started by run.sh"

keys M-f
wait_for 'Save Configuration' "File menu"
keys c
for _ in $(seq 100); do [ -s "$work/home/pinaxel-designs/px112.cfg" ] && break; sleep 0.1; done
[ -s "$work/home/pinaxel-designs/px112.cfg" ] ||
  fail "File, Save Configuration wrote no px112.cfg in ~/pinaxel-designs"
[ ! -e "$source_tree/px112.cfg" ] || fail "File, Save Configuration wrote px112.cfg in the source tree"
keys M-f
wait_for 'Exit' "File menu"
keys x

expected=$(printf '%s\n' "before run.sh" "Pinaxel works in $work/home/pinaxel-designs" "status 0")
for _ in $(seq 100); do
  [ "$(screen | sed -e '/^$/d')" = "$expected" ] && break
  sleep 0.1
done
[ "$(screen | sed -e '/^$/d')" = "$expected" ] ||
  fail "after File, Exit the pane should show only: $expected"
echo "run.sh: quiet build, the program in ~/pinaxel-designs, the pane clean after File, Exit"

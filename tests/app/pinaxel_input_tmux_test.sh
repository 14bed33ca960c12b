#!/usr/bin/env bash
# What the keyboard, the mouse and pastes send, taken by the real pinaxel in tmux without
# losing the design: a quick click (press and release in one write) on the About form's Ok;
# E6 alone, xterm's 8-bit Alt+f, opens the File menu; in Save Data's name box, a burst with
# one malformed byte (a E9 .dat) saves a.dat, 歯車 (not in code page 437) is refused with a
# message naming U+6B6F U+8ECA, a burst of 600 malformed bytes (41 ff c3 28 e2 82, 100
# times) and a 100 kB paste of random bytes leave the program running with the design as
# it was saved, so that File, Exit ends it without a question.
#
#   pinaxel_input_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

running() { [ ! -s "$work/status" ] || fail "pinaxel ended (status $(cat "$work/status")) $1"; }
hex_keys() { tm send-keys -t "$session" -H "$@"; }
# File, Save Data with the name box emptied.
save_dialog() {
  keys M-f s
  wait_for 'Save File' "file name form for saving $1"
  keys End
  for _ in $(seq 40); do keys BSpace; done
}

start_pinaxel
pass_intro
wait_for '►    Ok    ◄' "About form at start-up"
click_text 'Ok' "the About form's Ok" quick
wait_gone 'Pinaxel 1\.12' "a quick click on Ok closes the About form"

type_gear_1

hex_keys e6
wait_for 'Save Configuration' "E6 alone (8-bit Alt+f) opens the File menu"
keys Escape
wait_gone 'Save Configuration' "Escape closes the File menu"

save_dialog "with a malformed byte"
hex_keys 61 e9 2e 64 61 74
wait_for 'a\.dat' "a, E9, .dat typed: the bad byte alone dropped"
keys Enter
wait_file "$work/a.dat" "Save Data of the name typed with a bad byte"
wait_gone 'Save File' "Save Data done"

save_dialog "for characters the screen lacks"
keys -l '歯車.dat'
wait_for 'Not typed: U\+6B6F U\+8ECA' "歯車 typed: a message names the characters"
keys Enter
wait_gone 'Not typed' "Enter closes the message"
keys Escape
wait_gone 'Save File' "Escape cancels Save Data after the message"

save_dialog "for a malformed burst"
burst=()
for _ in $(seq 100); do burst+=(41 ff c3 28 e2 82); done
hex_keys "${burst[@]}"
wait_for '(A\(){10}' "the burst's valid characters typed"
running "after 600 malformed bytes"
keys Escape
wait_gone 'Save File' "Escape cancels Save Data after the burst"

save_dialog "for a random paste"
# The same bytes on every run (seed 25), pasted as a terminal pastes when asked to mark it.
python3 -c 'import random, sys; random.seed(25); sys.stdout.buffer.write(random.randbytes(100000))' \
  > "$work/random.bin"
tm load-buffer -b random "$work/random.bin"
tm paste-buffer -p -d -b random -t "$session"
# Escape closes the message about characters the screen lacks (random UTF-8 holds some),
# then Save Data.
for _ in $(seq 5); do
  keys Escape
  sleep 0.3
  shows 'Save File|Not typed' || break
done
wait_gone 'Save File|Not typed' "Escape closes the message and cancels Save Data after the paste"
running "after the paste and Escape"
wait_for '^ +Outside Dia\. +2\.2 *$' "Gear 1's values after the bursts"

exit_pinaxel
echo "quick click, 8-bit Alt, malformed bursts and a random paste: the design kept"

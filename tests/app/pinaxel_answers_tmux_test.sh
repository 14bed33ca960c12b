#!/usr/bin/env bash
# Runs the real pinaxel in a detached tmux session of 80x25 and checks that every action
# answers and that what is typed is checked where it is used: Calc. Values names a pitch
# typed as a word or below 0; F1 opens Help on the field's topic and Search finds a topic
# by a word of its text; Generate All with one gear says "Gear 1 generated" and nothing of
# the empty columns; Save Data, Save Configuration and Load Data say what they did, the
# design's name shows over the form, Load Data over an edit asks its own question; in the
# file plot dialog Enter in the name box writes the file and the dialog names it with its
# size.
#
#   pinaxel_answers_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

# The message box of a refused command, put away with Enter.
expect_message() {
  wait_for "$1" "$2"
  keys Enter
  wait_gone "$1" "Enter closes the message of $2"
}

start_pinaxel
pass_intro
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"

# Gear 1 with the pitch typed as a word, then below 0: Calc. Values names it and computes
# nothing; the focus stays on its button, two fields after the pitch.
keys Tab Tab Tab Tab Tab
keys -l 20
keys Tab
keys -l ten
keys Tab
keys -l 20
keys Tab Enter
expect_message "Gear 1: diametral pitch 'ten' is not a number" "a word for the pitch"
screen | grep -qE '^ +Pitch Dia\. *$' || fail "a refused Calc. Values wrote the pitch diameter"
keys BTab BTab
keys -l -- -10
keys Tab Tab Enter
expect_message "Gear 1: diametral pitch -10 must be above 0" "a pitch below 0"
keys BTab BTab
keys -l 10
keys Tab Tab Enter
wait_for '^ +Outside Dia\. +2\.2 *$' "Calc. Values of Gear 1 once the pitch is a number"

# F1 in the pitch field: Help on its topic. Search's Word box finds a topic by a word of
# its text alone.
keys BTab BTab
keys F1
wait_for 'Help: Diametral Pitch' "F1 in the pitch field"
keys s
wait_for 'Select topic to display:' "the Search dialog"
keys M-w
keys -l shrinkage
wait_gone '│ About ' "the Word box keeps only the topics that hold the word"
wait_for '│ Cavity Expansion ' "the topic whose text holds the word"
keys Enter
wait_for 'Help: Cavity Expansion' "Enter shows the topic found"
keys Escape
wait_for "$menu_bar" "Esc closes the help window"

# Generate All with Gears 2 and 3 empty, as start-up leaves them: one status line, no
# message.
click_text 'Generate All' "the Generate All button"
wait_for '^ +Gear 1 generated *$' "the status line of Generate All"
screen | grep -q 'Must generate' && fail "Generate All spoke of an empty column"

# Save Data: the status line and the design's name; Save Configuration.
keys M-f s
wait_for 'Save File' "the file name form"
keys -l first.dat
keys Enter
wait_for '^ +Saved first\.dat +first\.dat *$' "the status line and the name of the design saved"
keys M-f c
wait_for '^ +Saved px112\.cfg +first\.dat *$' "the status line of Save Configuration"
[ -s "$work/px112.cfg" ] || fail "Save Configuration wrote no px112.cfg"

# An edit, then Load Data: its own question, then what it loaded.
retry_until "a click on Gear 1's teeth field" "caret_on_row 8" click 20 8
keys -l 30
wait_for '^ +No\. of Teeth +30 *$' "the teeth edited"
wait_gone 'Saved px112' "a key clears the status line"
keys M-f l
wait_for 'Load File' "the file name form for loading"
keys Enter
discard_design "Load Data over the edit" first.dat
wait_for '^ +Loaded first\.dat +first\.dat *$' "the status line of Load Data"
wait_for '^ +No\. of Teeth +20 *$' "the teeth back from the file"

# Plot, To File: .DXF File, a name typed, Enter in the name box plots.
keys M-p f
wait_for 'File Plot' "the file plot dialog"
click_text '.DXF File' "the DXF format"
wait_for '\*\.dxf' "the DXF name pattern"
click_text '*.dxf' "the file name box"
keys -l cavity.dxf
keys Enter
wait_file "$work/cavity.dxf" "Enter in the name box"
kilobytes=$(awk -v b="$(stat -c %s "$work/cavity.dxf")" 'BEGIN { printf "%.1f", b / 1000 }')
wait_for "Wrote cavity\\.dxf \\(${kilobytes//./\\.} kB\\)" "the status line names the file and its size"
keys Escape
wait_gone 'File Plot' "Esc closes the file plot dialog"

exit_pinaxel
echo "PASS: every action of pinaxel answers in tmux"

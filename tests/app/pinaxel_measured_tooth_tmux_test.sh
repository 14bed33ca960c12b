#!/usr/bin/env bash
# Runs the real pinaxel in a detached tmux session of 80x25 and inspects the standard gear
# as a shop does after cutting it: Gear 1 generated, Run, Inspect, Gear 1, M 2.2350 over
# a .1728 wire typed with the NCTT limits .155 and .158, Enter; the results below name the
# actual tooth (about .0017 thin), PASS, the corrections and the wire's contact on the
# involute, and Esc closes the dialog.
#
#   pinaxel_measured_tooth_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing;
# scripts/deps.sh installs it).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

start_pinaxel
pass_intro
wait_for "$menu_bar" "menu bar"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"

type_gear_1
run_gear_1 g "Generate Gear"
wait_gone 'Generate Gear' "Generate Gear, Gear 1 chosen"
run_gear_1 i "Inspect"
wait_for 'Inspect Gear 1' "the Inspect dialog"
wait_for 'Gear 1:  20 teeth, pitch diameter 2, 20 degrees, generated' "the gear it inspects"

# Tab from the method (Over wires) to Measured, Wire size, k, height, NCTT min. and max.
keys Tab
keys -l 2.2350
keys Tab
keys -l .1728
keys Tab Tab Tab
keys -l .155
keys Tab
keys -l .158
keys Enter
wait_for 'Actual NCTT  \.1553[0-9]{2}  deviation -\.0017[0-9]{2}' "the actual tooth"
wait_for 'PASS  NCTT limits \.155000 to \.158000' "judged by the limits"
wait_for 'Hob or shaper: feed in -\.002' "the hob's correction"
wait_for 'Wire contact at radius [0-9]*\.[0-9]{6} on the involute' "the wire on the involute"
keys Escape
wait_gone 'Inspect Gear 1' "Esc closes the dialog"

exit_pinaxel discard  # the design typed above was never saved
echo "PASS: the Inspect dialog of pinaxel in tmux"

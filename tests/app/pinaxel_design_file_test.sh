#!/usr/bin/env bash
# Runs the real pinaxel in tmux and takes a design through its data file the way a person
# does: Gear 1 typed, calculated, generated and listed over wires; File, Save Data; the
# number of teeth edited, which takes the wire list away; File, Load Data of the same name
# (the name typed for saving is still in the box), which brings the field and the wire
# list back. The file holds the tag, CR LF line ends and the generated flag of Gear 1.
#
#   pinaxel_design_file_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"

start_pinaxel
pass_intro
wait_for 'Pinaxel 1\.12' "About form at start-up"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"

# Gear 1: pressure angle, pitch and teeth, Calc. Values, Generate Gear, Wire List.
type_gear_1
run_gear_1 g "Generate Gear"
wait_gone 'Generate Gear' "Generate Gear, Gear 1 chosen"
run_gear_1 w "Wire List"
wait_for '^ +\.1508  1\.0046 ' "first wire line of Gear 1"

# File, Save Data: the name box holds "*.*" at first.
keys M-f s
wait_for 'Save File' "file name form for saving"
keys Right Right Right BSpace BSpace BSpace
keys -l gear.dat
keys Enter
wait_gone 'Save File' "a successful save hides the file name form"
[ -f "$work/gear.dat" ] || fail "Save Data wrote no gear.dat"
head -c 9 "$work/gear.dat" | od -c | grep -q '"   p   x   1   1   2   "  \\r  \\n' ||
  fail "gear.dat does not start with the tag line \"px112\" and CR LF"
[ "$(sed -n 93p "$work/gear.dat" | tr -d '\r')" = -1 ] || fail "Gear 1 is not saved as generated"

# An edit of the number of teeth takes Gear 1's wire list away.
retry_until "a click on Gear 1's teeth field" "caret_on_row 8" click 20 8
keys Right Right BSpace BSpace
keys -l 25
wait_for '^ +No\. of Teeth +25 *$' "the number of teeth edited"
wait_gone '\.1508  1\.0046' "the edit removes the wire list"

# File, Load Data offers the name used for saving; loading brings the design back.
keys M-f l
wait_for 'Load File' "file name form for loading"
wait_for 'gear\.dat' "the name typed for saving is still there"
keys Enter
discard_design "Load Data over the edit" gear.dat
wait_gone 'Load File' "a successful load hides the file name form"
wait_for '^ +No\. of Teeth +20 *$' "the number of teeth back from the file"
wait_for '^ +\.1508  1\.0046 ' "the wire list back from the file"
wait_for '^ +Wire  Wire Cen\.to' "the wire list heading back from the file"

exit_pinaxel
echo "design file end-to-end checks passed"

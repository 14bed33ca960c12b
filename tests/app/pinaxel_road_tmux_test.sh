#!/usr/bin/env bash
# The road of a typical design in the real pinaxel, as a newcomer walks it from an empty
# directory, in a detached tmux session of 80x25: start-up with the intro and the About
# form; Gear 1 of pressure angle "20" picked from its list, pitch 10 and 20 teeth, Calc.
# Values; a cavity
# expansion and an electrode overburn typed, Mold, Generate All; the wire list of Gear 2
# and a line of it selected; Plot, To Screen of its space alone and with the measuring
# wire, on the braille presenter; Plot, To File as a DXF drawing and as a G-code tool path of
# Gear 1 (each the batch tool's file for the same gear, read back by ezdxf and by LinuxCNC's
# interpreter); File, Save Data; a field edited; File, Load Data, which brings the field,
# the generated gears and the selected wire line back (saved again under another name,
# after the overwrite question answered No, it is the same file); the Video mode and the
# plot screen prompt changed and File, Save Configuration; a restart with those settings
# back; Help and back; File, Exit. The data and configuration files are checked on disk.
#
#   pinaxel_road_tmux_test.sh <path of pinaxel> <path of pinaxel-batch>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux is missing).
set -uo pipefail

batch=$(readlink -f "$2")
readers=$(readlink -f "$(dirname "$0")/../plotfile")  # check_dxf.py, the DXF reader's checks
source "$(dirname "$0")/tmux_driver.sh"

# Line n of a file written with CR LF line ends, without its CR.
line_of() { sed -n "$2p" "$1" | tr -d '\r'; }

# Replaces the text of the text box that has the caret: the caret moved past the old text
# (up to 16 characters), that deleted, the new text typed.
replace_text() {
  keys $(printf 'Right %.0s' $(seq 16)) $(printf 'BSpace %.0s' $(seq 16))
  keys -l "$1"
}
# ... of the text box clicked at a place:       retype <column> <row> <new text>
retype() { click "$1" "$2"; replace_text "$3"; }
# ... of the text box that shows a text:        retype_text <shown text> <new text> <what>
retype_text() { click_text "$1" "$3"; replace_text "$2"; }

# A screen (the current one, or the one given) of braille cells on every cell of every
# line but those the screen's text (the prompt, the intro's banner and title) shows as
# characters: a plot (or the intro) on the braille presenter.
all_braille() {
  local lines
  lines=$( (if [ $# -gt 0 ]; then printf '%s\n' "$1"; else screen; fi) |
           grep -cP '^(?=.*[\x{2800}-\x{28FF}]).{80}$')
  [ "$lines" = 25 ]
}

# Plots with the screen plot dialog as it stands (Plot clicked), keeps the braille screen
# in the file, ends the plot with a key and waits for the forms.
#   plot_to <file> <what>
plot_to() {
  click_text '     Plot     ' "the Plot button of the screen plot dialog"
  for _ in $(seq 100); do all_braille && break; sleep 0.1; done
  all_braille || fail "$2 is not drawn in braille over the whole screen"
  # The picture is kept once two captures a moment apart agree: it is drawn whole.
  local before=""
  for _ in $(seq 50); do
    sleep 0.2
    screen > "$1"
    [ "$(cat "$1")" = "$before" ] && break
    before=$(cat "$1")
  done
  keys Space
  wait_for "$menu_bar" "a key ends $2"
}

# --- Start-up in an empty directory: the menu bar, the About form over the gear form.
[ -z "$(ls -A "$work")" ] || fail "the scratch directory is not empty"
start_pinaxel
pass_intro "at start-up"
all_braille "$intro_screen" || fail "the intro at start-up is not drawn in braille"
wait_for "$menu_bar" "menu bar at start-up"
wait_for 'Pinaxel 1\.12' "About form at start-up"
wait_for 'Press\. Ang\. +14\.5 +14\.5 +14\.5' "gear data form at start-up"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"
wait_for 'Generate All. +1\. +\. *$' "cavity expansion 1. and overburn . without a configuration file"

# --- Gear 1: "20" picked in the pressure-angle list (the second item below 14.5), pitch
# 10 and 20 teeth typed, then its Calc. Values button.
keys Tab Tab Tab Tab Tab Down Down
wait_for '^ {19}20 *$' "20 picked in Gear 1's pressure-angle list"
keys Tab
keys -l 10
keys Tab
keys -l 20
keys Tab Enter
wait_for '^ +Pitch Dia\. +2\. *$' "pitch diameter of Gear 1"
wait_for '^ +Outside Dia\. +2\.2 *$' "outside diameter of Gear 1"
wait_for '^ +Root Dia\. +1\.75 *$' "root diameter of Gear 1"
wait_for '^ +NCTT +\.15707963267949 *$' "NCTT of Gear 1"

# --- The mould allowances, then Mold: Gear 2 the cavity, Gear 3 its electrode.
retype 39 17 1.02
retype 59 17 .01
wait_for 'Generate All. +1\.02 +\.01 *$' "cavity expansion and overburn typed"
click_text 'Mold' "Mold button"
wait_for '^ +Outside Dia\. +2\.2 +2\.244 +2\.234 *$' "outside diameters after Mold"
wait_for '^ +Pitch Dia\. +2\. +2\.04 +2\.04 *$' "pitch diameters after Mold"

# --- Generate All, then Run, Wire List, Gear 2 (enabled once the gear is generated).
click_text 'Generate All' "Generate All button"
retry_until "Run, Wire List after Generate All" "shows 'Gear 2  │'" keys M-r w
keys Down Enter
wait_for '^ +Wire  Wire Cen\.to *$' "wire list heading of Gear 2 alone"
# Gear 2's list shows six lines just above its heading; a click on the fourth selects it.
heading=$(screen | grep -n 'Wire  Wire Cen\.to' | head -1 | cut -d: -f1)
# (The focused button's marks are three bytes each, which cut -c would count as three.)
shown_line() { screen | sed -n "$((heading - 6 + $1))p" | sed 's/►/>/g; s/◄/</g' | cut -c38-50; }
[[ "$(shown_line 0)" =~ ^\.[0-9]{4}\ \ [0-9]\.[0-9]{4}$ ]] || fail "no wire line at the top of Gear 2's list"
fourth_wire=$(shown_line 3)
# The click lands once the line's colours show the selection (the wire list's covering
# button, on the Calc. Values row, may take it first).
fourth_row=$((heading - 1 - 3))
fourth_colours() { screen -e | sed -n "$((fourth_row + 1))p"; }
unselected=$(fourth_colours)
retry_until "a click on Gear 2's fourth wire line" '[ "$(fourth_colours)" != "$unselected" ]' \
  click 40 "$fourth_row"

# --- Plot, To Screen: the one space of Gear 2 centred on Y+, once alone and once with the
# measuring wire of its selected wire line. The wire only adds dots to the drawing.
keys M-p s
wait_for 'Screen Plot Options' "the screen plot dialog"
click_text '1 Space centered on Y+ axis' "the one-space view"
wait_for 'Gear 2 +\[ \] with wire' "the wire box of Gear 2, which has a wire list"
screen | grep -q 'Gear [13] .*with wire' && fail "a wire box for a gear without a wire list"
click_text 'Gear 2' "Gear 2 to plot"
plot_to "$work/space.txt" "the plot of Gear 2's space"
retry_until "Plot, To Screen after the plot" "shows 'Gear 2 +\[ \] with wire'" keys M-p s
click_text 'with wire' "the wire box of Gear 2"
plot_to "$work/space-wire.txt" "the plot of Gear 2's space with the wire"
# Braille cells are U+2800 plus one bit a dot: the wire's plot holds every dot of the plain
# one, and more.
compared=$(/usr/bin/python3 -c '
import sys
plain, wire = (open(f, encoding="utf-8").read().split() for f in sys.argv[1:3])
bits = lambda rows: [ord(c) - 0x2800 for row in rows for c in row]
p, w = bits(plain), bits(wire)
lit = lambda cells: sum(bin(c).count("1") for c in cells)
if len(p) != len(w) or any(a & ~b for a, b in zip(p, w)): print("a dot of the plain plot is missing")
elif lit(w) - lit(p) < 50: print("the wire adds only %d dots" % (lit(w) - lit(p)))
elif lit(p) < 200: print("the plain plot has only %d dots" % lit(p))
else: print("ok")' "$work/space.txt" "$work/space-wire.txt")
[ "$compared" = ok ] || fail "the plots of Gear 2's space: $compared"

# --- Plot, To File: Gear 1 as a DXF drawing of the whole gear with a tooth on Y+, then as
# a G-code tool path of the whole gear from the outside diameter. Each file is the one the
# batch tool writes for the same gear and choices, and is read by a real reader: ezdxf for
# the drawing, LinuxCNC's G-code interpreter for the tool path.
retry_until "Plot, To File after the plot" "shows 'File Plot'" keys M-p f
click_text '.DXF File' "the DXF format"
wait_for '\.DXF File Plot' "the DXF plot types"
wait_for '\*\.dxf' "the file name follows the format"
click_text 'Whole gear, tooth on axis' "the whole-gear DXF plot type"
click_text 'Y+ Axis' "the Y+ axis"
click_text 'Gear 1' "Gear 1 to plot"
retype_text '*.dxf' road.dxf "the file name box"
click_text '     Plot     ' "the Plot button"
wait_file "$work/road.dxf" "the DXF drawing"
click_text 'G01X#####Y#####' "the G01 format"
wait_for 'Plot Type' "the tool-path plot types"
click_text 'Whole Gear (OD Start)' "the whole-gear tool path from the outside diameter"
click_text 'X+ Axis' "the X+ axis"
retype_text 'road.dxf' road.ngc "the file name box"
click_text '     Plot     ' "the Plot button"
wait_file "$work/road.ngc" "the tool path"
keys Escape
wait_gone 'File Plot' "Esc closes the file plot dialog"

"$batch" -n 20 -p 10 -a 20 -c --dxf "$work/batch.dxf" --dxf-plot whole-tooth --axis Y+ \
  > "$work/gear1.json" || fail "the batch tool did not write Gear 1's drawing"
"$batch" -n 20 -p 10 -a 20 -c --tool-path "$work/batch.ngc" --path-plot whole-od --axis X+ \
  --format g01 > /dev/null || fail "the batch tool did not write Gear 1's tool path"
cmp -s "$work/road.dxf" "$work/batch.dxf" || fail "road.dxf is not the batch tool's drawing of Gear 1"
cmp -s "$work/road.ngc" "$work/batch.ngc" || fail "road.ngc is not the batch tool's tool path of Gear 1"
# A whole gear of 20 teeth: two half-arcs of each land and two flanks per tooth.
/usr/bin/python3 -c 'import json, sys; json.dump({"arcs": 80, "polylines": 40,
  "form": json.load(sys.stdin)["tooth_form"]}, sys.stdout)' < "$work/gear1.json" > "$work/expected.json"
read_back=$(/usr/bin/python3 "$readers/check_dxf.py" "$work/road.dxf" "$work/expected.json" 2>&1) ||
  fail "ezdxf on road.dxf: $read_back"
{ printf 'G20 G90 G17 F10\r\n'; cat "$work/road.ngc"; printf 'M2\r\n'; } > "$work/road-program.ngc"
# rs274 keeps its tool table in $HOME/.tool.mmap, truncated at every start: a private HOME
# keeps runs of the other tests from sharing it.
read_back=$(HOME="$work" rs274 -g "$work/road-program.ngc" "$work/road.canon" </dev/null 2>&1) ||
  fail "rs274 on road.ngc: $read_back"

# --- File, Save Data as road.dat.
keys M-f s
wait_for 'Save File' "file name form for saving"
keys Right Right Right BSpace BSpace BSpace
keys -l road.dat
keys Enter
wait_gone 'Save File' "a successful save hides the file name form"
data="$work/road.dat"
[ -f "$data" ] || fail "Save Data wrote no road.dat"
[ "$(line_of "$data" 1)" = '"px112"' ] || fail "road.dat does not start with the tag \"px112\""
[ "$(line_of "$data" 9)" = .01 ] || fail "road.dat does not hold the overburn .01"
[ "$(line_of "$data" 10)" = 1.02 ] || fail "road.dat does not hold the expansion 1.02"
[ "$(line_of "$data" 30)" = '"20"' ] || fail "road.dat does not hold Gear 1's pressure angle text"
for k in 93 94 95; do
  [ "$(line_of "$data" $k)" = -1 ] || fail "line $k of road.dat: every gear is generated"
done
# After the three tooth forms: the wire-list flags 0 -1 0, then Gear 2's section (m, the
# m + 1 lines, the selected index 3).
at=96
for k in 0 1 2; do at=$((at + 1 + 2 * ($(line_of "$data" $at) + 1))); done
[ "$(line_of "$data" $at),$(line_of "$data" $((at + 1))),$(line_of "$data" $((at + 2)))" = \
  "0,-1,0" ] || fail "road.dat: the wire-list flags of the gears are not 0, -1, 0"
last=$(line_of "$data" $((at + 3)))
[ "$(line_of "$data" $((at + 4)))" = "\"$(shown_line 0)\"" ] ||
  fail "road.dat: Gear 2's first wire line is not the one shown"
[ "$(line_of "$data" $((at + 7)))" = "\"$fourth_wire\"" ] ||
  fail "road.dat: Gear 2's fourth wire line is not the one shown"
[ "$(line_of "$data" $((at + 5 + last)))" = 3 ] || fail "road.dat: the fourth wire line is not selected"
[ "$(wc -l < "$data")" -eq $((at + 5 + last)) ] || fail "road.dat goes on after Gear 2's wire list"

# --- An edit of Gear 1's number of teeth voids Gear 1, not Gear 2's list.
retry_until "a click on Gear 1's teeth field" "caret_on_row 8" click 19 8
replace_text 25
wait_for '^ +No\. of Teeth +25 +20\. +20\. *$' "the number of teeth of Gear 1 edited"
wait_for '^ +Wire  Wire Cen\.to *$' "Gear 2 keeps its list after an edit of Gear 1"

# --- File, Load Data: the name used for saving is offered; the design comes back.
keys M-f l
wait_for 'Load File' "file name form for loading"
wait_for 'road\.dat' "the name typed for saving is still in the box"
keys Enter
discard_design "Load Data over the edit" road.dat
wait_gone 'Load File' "a successful load hides the file name form"
wait_for '^ +No\. of Teeth +20 +20\. +20\. *$' "the number of teeth back from the file"
[ "$(shown_line 3)" = "$fourth_wire" ] || fail "Gear 2's wire list is not back from the file"
wait_for 'Generate All. .*  \.01 *$' "the overburn back from the file (Gear 2's list covers the expansion)"
# Saved again, the loaded design is the file it came from, byte for byte: every text,
# value, tooth form and the selected wire line came back. Saving over road.dat asks first,
# and Enter (No) keeps it.
inode=$(stat -c %i "$data")  # a file written anew is a new file renamed over the old one
keys M-f s
wait_for 'Save File' "file name form for saving again"
wait_for 'road\.dat' "the name used last is still in the box"
keys Enter
wait_for 'File already exists\. Overwrite\?' "the question before road.dat is replaced"
keys Enter
wait_gone 'Overwrite\?' "Enter answers No"
wait_for 'Save File' "the file name form stays after No"
[ "$(stat -c %i "$data")" = "$inode" ] || fail "road.dat was replaced although the answer was No"
retype_text 'road.dat ' again.dat "the file name box"  # not the design name over the form
keys Enter
wait_gone 'Save File' "the save as again.dat hides the file name form"
cmp -s "$data" "$work/again.dat" || fail "the loaded design saved again differs from road.dat"

# Gear 1 is generated again: its Wire List item works.
retry_until "Run, Wire List after the load" "shows 'Gear 1  │'" keys M-r w
keys Enter
wait_for '^ +\.1508  1\.0046 ' "Gear 1's wire list from its loaded tooth form"
wait_for 'Wire  Wire Cen\.to +Wire  Wire Cen\.to' "the lists of Gears 1 and 2"

# --- Settings: Video EGA and the plot screen prompt off, then File, Save Configuration.
keys M-o v
wait_for 'MONOCHROME' "Video submenu"
keys e
wait_gone 'MONOCHROME' "EGA chosen"
keys M-o
wait_for 'Plot screen prompt' "Options menu"
menu_row 'Plot screen prompt' | grep -q '√' || fail "the plot screen prompt is ticked at first"
keys Down Down Down Enter  # the fourth item: its access letter P is also that of Plot Colors
wait_gone 'Plot screen prompt' "the plot screen prompt switched"
keys M-o
wait_for 'Plot screen prompt' "Options menu again"
menu_row 'Plot screen prompt' | grep -q '√' && fail "the plot screen prompt is still ticked"
keys Escape
wait_gone 'Plot screen prompt' "Escape closes the Options menu"
[ -e "$work/px112.cfg" ] && fail "px112.cfg was written before Save Configuration"
keys M-f c
wait_gone 'Save Data\.\.\.' "Save Configuration closes the File menu"
cfg="$work/px112.cfg"
wait_file "$cfg" "Save Configuration"
[ "$(wc -l < "$cfg")" -eq 28 ] || fail "px112.cfg is not 28 lines"
[ "$(line_of "$cfg" 1),$(line_of "$cfg" 2)" = "0,9" ] ||
  fail "px112.cfg does not hold the prompt off and EGA (9)"
[ "$(line_of "$cfg" 8),$(line_of "$cfg" 9)" = ".01,1.02" ] ||
  fail "px112.cfg does not hold the overburn .01 and the expansion 1.02"
exit_pinaxel discard  # Gear 1's wire list came after the last save

# --- A restart in the same directory: the settings come back, the design does not.
start_pinaxel
pass_intro "after the restart"
wait_for 'Pinaxel 1\.12' "About form after the restart"
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"
wait_for 'Generate All. +1\.02 +\.01 *$' "the mould allowances back from px112.cfg"
screen | grep -qE 'No\. of Teeth +[0-9]' && fail "a gear field kept a value over the restart"
keys M-o
wait_for 'Plot screen prompt' "Options menu after the restart"
menu_row 'Plot screen prompt' | grep -q '√' && fail "the plot screen prompt is ticked again"
keys v
wait_for 'MONOCHROME' "Video submenu after the restart"
menu_row 'EGA' | grep -q '√' || fail "EGA is not the ticked Video mode after the restart"
menu_row 'VGA +' | grep -q '√' && fail "VGA is still ticked after the restart"
keys Escape Escape
wait_gone 'MONOCHROME' "Escape closes the menus"

# --- Help and back.
keys M-h
wait_for 'Help: Contents' "Help opens on its Contents"
keys Escape
wait_gone 'Help: Contents' "Esc closes the help window"
wait_for "$menu_bar" "menu bar after Help"
wait_for 'Cavity Expansion +Electrode Overburn' "gear data form after Help"

exit_pinaxel
echo "all checks of the road passed"

#!/usr/bin/env bash
# The batch tool as a script sees it: the JSON document alone on standard output, the
# program's messages on standard error, and the exit code: 0 done, 1 a computation stopped
# or a file was not written or read, above 100 a command line refused; and its --help.
#
#   batch_exit_codes_test.sh <path of pinaxel-batch>
set -uo pipefail
batch=$(readlink -f "$1")
readme=$(dirname "$(readlink -f "$0")")/../../README.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

failed=0
# check <exit code: 0, 1 or refused> <first line of standard error, or empty> <arguments...>
check() {
  local want=$1 message=$2
  shift 2
  "$batch" "$@" > out.json 2> err.txt
  local code=$? got
  got=$(head -1 err.txt)
  if [ "$want" = refused ]; then
    ((code > 100)) || { echo "FAIL: $* ended with $code, not a refusal above 100"; failed=1; }
    return
  fi
  [ "$code" = "$want" ] || { echo "FAIL: $* ended with $code, not $want"; failed=1; }
  [ "$got" = "$message" ] || { echo "FAIL: $* said '$got', not '$message'"; failed=1; }
  # Standard output holds the document (after a stopped computation too) or nothing.
  if [ "$want" = 0 ] || [ -s out.json ]; then
    local start='{"format":"pinaxel-batch/1",'
    [ "$(head -c ${#start} out.json)" = "$start" ] ||
      { echo "FAIL: $* printed no document of its format"; failed=1; }
  fi
}

check 0 "" -n 20 -p 10 -c -w --save gear.dat
check 0 "" --load gear.dat --dxf gear.dxf --png gear.png --screen-plot space --wire-line 3
check 1 "missing.dat not found" --load missing.dat
check 1 "not a Pinaxel version 1.12 data file" --load gear.dxf
check 1 " 64 Bad file name" -n 20 -p 10 -c --tool-path '*.txt'
check 1 "Gear 3 is not generated in gear.dat" --load gear.dat --gear 3 --svg g.svg
check 1 "Must generate at least 3 teeth" -n 2 -p 10 -c
check 0 "" --load gear.dat --wire-list
check 1 "Gear 2 is not generated in gear.dat" --load gear.dat --gear 2 --wire-list
check 1 "Output resolution must not be coarser than the whole depth of the teeth" \
  -n 20 -p 10 -c --tool-path p.ngc --resolution 1e308
check 1 "A complete program needs a G-code format" -n 20 -p 10 -c --tool-path p.ngc --program
check refused "--tolerance: must be a number above 0" -n 20 -p 10 -c --dxf t.dxf --tolerance 0
# A number too large for a double is refused in the reader's words, not an escaped
# overflow that aborts (which would end above 100 as well).
check refused "" -n 20 -p 10 -c --dxf t.dxf --tolerance 1e400
[ "$(head -1 err.txt)" = "--tolerance:  6 Overflow" ] || { echo "FAIL: --tolerance 1e400: $(head -1 err.txt)"; failed=1; }
check refused "" -n 20 -p 10 -c --tool-path p.ngc --program --feed 1e400
[ "$(head -1 err.txt)" = "--feed:  6 Overflow" ] || { echo "FAIL: --feed 1e400: $(head -1 err.txt)"; failed=1; }
# A value text that is not wholly a number is refused with its option and text (a decimal
# comma would read as the number before it); the presets and a fractional tooth count stay.
while IFS='|' read -r option text said; do
  check refused "" -n 20 -c "$option" "$text"
  [ "$(head -1 err.txt)" = "$said" ] || { echo "FAIL: $option $text said '$(head -1 err.txt)'"; failed=1; }
done <<'EOF2'
-p|2,5|--diametral-pitch: '2,5' is not a number
-p|ten|--diametral-pitch: 'ten' is not a number
-p|-10|--diametral-pitch: -10 must be above 0
--module|2,5|--module: '2,5' is not a number
-a|20 stub|--pressure-angle: '20 stub' is not a number
--outside-diameter|2.2in|--outside-diameter: '2.2in' is not a number
--electrode-overburn|.01,|--electrode-overburn: '.01,' is not a number
-i|0,001|--increment: '0,001' is not a number
EOF2
check 0 "" -n 20.5 -p 10 -c -a "20 Stub"
check refused "--fit requires --tolerance" -n 20 -p 10 -c --dxf t.dxf --fit arcs
# Options that would do nothing, and one name for two files, are refused naming what they
# need; nothing is written.
while IFS='|' read -r options said; do
  eval check refused '""' -n 20 -p 10 -c "$options"
  [ "$(head -1 err.txt)" = "$said" ] || { echo "FAIL: $options said '$(head -1 err.txt)'"; failed=1; }
done <<'EOF2'
--program|--program requires --tool-path
--tolerance .001|--tolerance requires --dxf, --svg or --tool-path
--closed|--closed requires --dxf or --svg
--closed --tool-path idle.nc|--closed requires --dxf or --svg
--dxf-units --svg idle.svg|--dxf-units requires --dxf
--units mm|--units requires --dxf, --svg or --tool-path
--reference-lines pitch|--reference-lines requires --png
--native-pixels --dxf idle.dxf|--native-pixels requires --png
--dxf same --svg same --tool-path same|--svg: names the file of --dxf; each file needs a name of its own
--dxf idle.dxf --png ./idle.dxf|--png: names the file of --dxf; each file needs a name of its own
--tool-path idle.nc --feed 5|--feed requires --program, --offset or --passes
--tool-path idle.nc --format g01 --offset .0065 --path-plot whole-rd|--path-plot does nothing with --offset: an offset program cuts the whole gear, from beside the land --start names
--tool-path idle.nc --format g01 --passes .0085,.0065 --arcs linear|--arcs does nothing with --passes: an offset program writes its arcs as G02/G03 moves
--tool-path idle.nc --format g01 --offset .0065 --program|--program does nothing with --offset: an offset program is always a complete program
EOF2
ls idle.* same 2>/dev/null && { echo "FAIL: a refused command line wrote a file"; failed=1; }
check refused "--dxf-version requires --dxf" -n 20 -p 10 -c --svg t.svg --dxf-version r2000
check refused "--module excludes --diametral-pitch" -n 20 -p 10 --module 2.54 -c
# The options of an offset program: refused without an offset, or where they cannot make
# one (a message, exit 1 and no file).
check refused "--tab requires --offset or --passes" -n 20 -p 10 -c --tool-path p.ngc --tab .05
check refused "--alternate requires --passes" -n 20 -p 10 -c --tool-path p.ngc --offset .0065 --alternate
check refused "--passes excludes --offset" -n 20 -p 10 -c --tool-path p.ngc --offset .0065 --passes .0065
check refused "--offset requires --tool-path" -n 20 -p 10 -c --offset .0065
while IFS='|' read -r message options; do
  # shellcheck disable=SC2086
  check 1 "$message" -n 20 -p 10 -c --tool-path p.ngc $options
done <<'EOF2'
Each offset must be a positive number|--format g01 --passes .0085,,.0065
Each offset must be a positive number|--format g01 --offset -1
Lead-in must be more than three times the largest offset|--format g01 --offset .0065 --lead-in .0195
Tab must be shorter than the contour|--format g01 --offset .0065 --tab 20
The lead-in runs into the part beside the start: give a shorter --lead-in or the other --start|--format g01 --offset .0065 --start root --lead-in .5
An offset program needs a G-code format|--format xy --offset .0065
EOF2
# Inspection: a measurement with what it is taken over, one at a time; a measurement no
# tooth of the gear gives is a computation that stopped.
check refused "--inspect-wires requires --wire" -n 20 -p 10 -c --inspect-wires 2.3
check refused "--inspect-span requires --span-teeth" -n 20 -p 10 -c --inspect-span .77
check refused "" -n 20 -p 10 -c --wire .17 --inspect-wires 2.3 --inspect-chordal .157
check refused "" -n 20 -p 10 -c --wire .17 --nctt-limits .15
check 1 " 5 Illegal function call" -n 20 -p 10 -c --wire .17 --inspect-wires 1.5
check 0 "" -n 20 -p 10 -c --inspect-chordal .157 --nctt-limits .155,.158
check refused "" --teeth 20 --no-such-option
check refused "" --diametral-pitch 10
# The JSON indent is bounded, and a number option given as '' is refused, not read as 0.
for bad in "--indent 33" "--indent 100000" "--indent -2" "--indent ''" "--video-mode ''" \
           "--wire-line ''"; do
  eval check refused '""' -n 20 -p 10 -c "$bad"
done
[ -e missing.dat ] && { echo "FAIL: a failed load made a file"; failed=1; }
[ -s gear.dxf ] && [ -s gear.png ] || { echo "FAIL: the loaded design's files were not written"; failed=1; }

[ -e p.ngc ] && { echo "FAIL: a refused resolution or program wrote a tool path"; failed=1; }
[ -e t.dxf ] && { echo "FAIL: a refused tolerance wrote a drawing"; failed=1; }

# --version of the batch tool (and of the program, when it is built beside it).
for program in "$batch" "$(dirname "$batch")/pinaxel"; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  version=$("$program" --version 2>&1) || { echo "FAIL: $name --version ended with $?"; failed=1; }
  [[ $version =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "FAIL: $name --version said '$version'"; failed=1; }
done

# --help, and the manual page made from it, fit a terminal of 80 columns.
"$batch" --help > help.txt || { echo "FAIL: --help ended with $?"; failed=1; }
if awk 'length > 79' help.txt | grep -q .; then
  echo "FAIL: --help has lines over 79 columns:"; awk 'length > 79' help.txt; failed=1
fi

# Every option of --help is named in the README's table of the batch tool.
table=$(sed -n '/^## The batch tool/,/^## /p' "$readme" | grep '^|')
for option in $(grep -oE -- '(^|[ ,])--[a-z][a-z0-9-]*' help.txt | grep -oE -- '--[a-z0-9-]+' | sort -u); do
  grep -qE -- "$option([^a-z0-9-]|$)" <<< "$table" || { echo "FAIL: $option is not in the README's batch table"; failed=1; }
done

if ((failed)); then exit 1; fi
echo "all exit code checks passed"

#!/usr/bin/env bash
# The batch tool as a script sees it: the JSON document alone on standard output, the
# program's messages on standard error, and the exit code: 0 done, 1 a computation stopped
# or a file was not written or read, above 100 a command line refused; and its --help.
#
#   batch_exit_codes_test.sh <path of pinaxel-batch>
set -uo pipefail
batch=$(readlink -f "$1")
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
    [ "$(head -c 8 out.json)" = '{"gear":' ] || { echo "FAIL: $* printed no document"; failed=1; }
  fi
}

check 0 "" -n 20 -p 10 -c -w --save gear.dat
check 0 "" --load gear.dat --dxf gear.dxf --png gear.png --screen-plot space --wire-line 3
check 1 "missing.dat not found" --load missing.dat
check 1 "not a Pinaxel version 1.12 data file" --load gear.dxf
check 1 " 64 Bad file name" -n 20 -p 10 -c --tool-path '*.txt'
check 1 "Gear 3 is not generated in gear.dat" --load gear.dat --gear 3 --svg g.svg
check 1 "Must generate at least 3 teeth" -n 2 -p 10 -c
check refused "" --teeth 20 --no-such-option
check refused "" --diametral-pitch 10
# The JSON indent is bounded, and a number option given as '' is refused, not read as 0.
for bad in "--indent 33" "--indent 100000" "--indent -2" "--indent ''" "--video-mode ''" \
           "--wire-line ''"; do
  eval check refused '""' -n 20 -p 10 -c "$bad"
done
[ -e missing.dat ] && { echo "FAIL: a failed load made a file"; failed=1; }
[ -s gear.dxf ] && [ -s gear.png ] || { echo "FAIL: the loaded design's files were not written"; failed=1; }

# --help, and the manual page made from it, fit a terminal of 80 columns.
"$batch" --help > help.txt || { echo "FAIL: --help ended with $?"; failed=1; }
if awk 'length > 79' help.txt | grep -q .; then
  echo "FAIL: --help has lines over 79 columns:"; awk 'length > 79' help.txt; failed=1
fi

if ((failed)); then exit 1; fi
echo "all exit code checks passed"

#!/usr/bin/env bash
# Builds the optimised configuration and starts the interactive program in this terminal
# (at least 80 x 25 characters). The build is quiet: its output goes to a log beside it,
# shown only when the build fails, so nothing of it is left on the screen when the program
# ends. The program runs in the directory its files go to (designs, plots, px112.cfg):
# $PINAXEL_DESIGNS when set, else ~/pinaxel-designs, made when missing; never the source
# tree. Arguments go to the program.
#
#   bash scripts/run.sh
#   PINAXEL_DESIGNS=. bash scripts/run.sh     # in the current directory
set -euo pipefail
designs=${PINAXEL_DESIGNS:-${HOME:?}/pinaxel-designs}
mkdir -p "$designs"
designs=$(cd "$designs" && pwd)
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=build/release
log=$build/run-build.log
mkdir -p "$build"
# Configured once; the build itself configures again when a CMakeLists.txt changed.
if ! { [ -f "$build/CMakeCache.txt" ] || cmake --preset release; } > "$log" 2>&1 ||
   ! cmake --build "$build" -j "$(nproc)" --target pinaxel pinaxel-batch >> "$log" 2>&1; then
  cat "$log"
  echo "run.sh: the build failed (its output is in $PWD/$log)" >&2
  exit 1
fi
program=$PWD/$build/src/app/pinaxel
cd "$designs"
echo "Pinaxel works in $designs"
exec "$program" "$@"

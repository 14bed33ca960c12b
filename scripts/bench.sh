#!/usr/bin/env bash
# Builds the optimised configuration and runs every benchmark in bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release
cmake --build build/release -j "$(nproc)" --target pinaxel_bench
for b in build/release/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $b"
  "$b" "$@"
done

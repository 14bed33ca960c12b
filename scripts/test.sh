#!/usr/bin/env bash
# Builds everything twice (optimised, and with AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs every test in both builds; a compiler warning or a source off its format fails
# the run. The builds are the presets of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

# The sources as .clang-format lays them out.
bash scripts/format.sh --check

export PINAXEL_WERROR=ON

cmake --preset release -DPINAXEL_WERROR=ON
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

cmake --preset sanitize -DPINAXEL_WERROR=ON
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# Every fuzzer briefly (scripts/fuzz.sh with no argument runs each for a minute).
bash scripts/fuzz.sh 5

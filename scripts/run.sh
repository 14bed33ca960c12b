#!/usr/bin/env bash
# Builds the optimised configuration and starts the interactive program in this terminal
# (at least 80 x 25 characters).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)" --target pinaxel pinaxel-batch
exec ./build/release/src/app/pinaxel "$@"

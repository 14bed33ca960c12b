#!/usr/bin/env bash
# Builds the optimised configuration and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target pinaxel-batch
exec ./build/release/src/app/pinaxel-batch "$@"

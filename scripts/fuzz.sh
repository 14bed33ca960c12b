#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for the given number of seconds (default 60)
# on a copy of its seed corpus. A crash, leak or sanitizer report fails the run.
#   bash scripts/fuzz.sh          # a minute each
#   bash scripts/fuzz.sh 10       # ten seconds each
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh
# PINAXEL_WERROR=ON in the environment (the test command sets it) fails the build on a warning.
cmake --preset fuzz -DPINAXEL_WERROR="${PINAXEL_WERROR:-OFF}" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
for fuzzer in build/fuzz/fuzz/*_fuzzer; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  work=build/fuzz/corpus/$name
  mkdir -p "$work"
  seeds=fuzz/corpus/${name%_fuzzer}   # number_text_fuzzer: fuzz/corpus/number_text/
  [ -d "$seeds" ] && cp -r "$seeds/." "$work/"
  echo "== $name for ${seconds}s"
  log=build/fuzz/$name.log
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build/fuzz/$name-" -print_final_stats=1 "$work" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name failed; the input that failed is in build/fuzz/$name-*"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$log" || true
done

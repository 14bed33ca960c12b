#!/usr/bin/env bash
# Formats the C++ sources of src/ tests/ bench/ fuzz/ in place by .clang-format.
#   bash scripts/format.sh           # rewrite every file that differs
#   bash scripts/format.sh --check   # change nothing; show each difference and fail if any
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
case "${1:-}" in
  "") ;;
  --check) mode=(--dry-run -Werror) ;;
  *) echo "usage: bash scripts/format.sh [--check]" >&2; exit 2 ;;
esac
if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: bash scripts/deps.sh installs it" >&2
  exit 1
fi
if ! find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) \
    -print0 | sort -z | xargs -0 -P "$(nproc)" -n 16 clang-format --style=file "${mode[@]}"; then
  [ "${mode[0]}" = -i ] || echo "the format differs from .clang-format: run bash scripts/format.sh" >&2
  exit 1
fi

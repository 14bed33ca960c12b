#!/usr/bin/env bash
# Measures the figures of the README's performance table on this machine and prints them as
# Markdown tables: each row runs one Google Benchmark of bench/ alone, five times, and
# shows the median wall-clock time of one iteration; then the growth of the generation
# time with the rows of the tooth form (20 teeth, with the wire list, at 236 to 235 225
# rows), each time against the one before.
#
#   bash scripts/figures.sh        # builds the optimised configuration first
#   PINAXEL_JOBS=4 bash scripts/figures.sh   # with fewer build jobs than cores
#
# The build's own output goes to standard error, the tables to standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
# The file benchmarks write hundreds of megabytes to the temporary directory; on a disk the
# writeback of one row's files slows the next row (a one-write figure swung from 90 to
# 520 ms), so they write to memory where the machine has it.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi

# One row per figure: what it measures | benchmark executable | benchmark name (with the
# "/real_time" of one timed in real time).
rows=(
  "generation of the standard gear (20 teeth, P 10, 20°) at .0001, with its wire list|generation_bench|BM_StandardGear20TeethP10/real_time"
  "Generate All of its mould set (the gear, cavity and electrode), each with its wire list|generation_bench|BM_GenerateAllMouldSet/real_time"
  "the program's Generate All command on the same mould set (no wire lists)|generation_bench|BM_GenerateAllCommandMouldSet/real_time"
  "generation of 20 teeth at P 1 at .0001 (23 522 rows), with its wire list|generation_bench|BM_RowGrowth/2/real_time"
  "generation of 20 teeth at P .1 at .0001 (235 225 rows), with its wire list|generation_bench|BM_RowGrowth/3/real_time"
  "generation of 100 teeth at P 1 (20°) at .0001, with its wire list|generation_bench|BM_LargeGear100TeethP1/real_time"
  "whole-gear DXF drawing of 100 teeth (P 1, generated at .0001), written to a file|plotfile_bench|BM_WholeGearDxf/real_time"
  "one write of the same bytes|plotfile_bench|BM_WholeGearDxfBytesAtOnce"
  "the same drawing as an R2000 DXF (handles, LWPOLYLINE), written to a file|plotfile_bench|BM_WholeGearR2000Dxf/real_time"
  "one write of the same bytes|plotfile_bench|BM_WholeGearR2000DxfBytesAtOnce"
  "whole-gear SVG outline of the same gear, written to a file|plotfile_bench|BM_WholeGearSvg/real_time"
  "one write of the same bytes|plotfile_bench|BM_WholeGearSvgBytesAtOnce"
  "save of a design of three gears generated at .0001 (about 15 000 tooth-form rows)|persistence_bench|save_three_gears"
  "load of the same design|persistence_bench|load_three_gears"
  "full redraw of the 80 x 25 screen, presented|toolkit_bench|BM_FullRedrawAndPresent"
  "whole-gear screen plot of 100 teeth (P 1, generated at .0001) into the framebuffer|screen_plot_bench|whole_gear_plot"
)
# The growth table: rows of the tooth form | benchmark name, of generation_bench.
growth=(
  "236|BM_RowGrowth/0/real_time"
  "2 353|BM_RowGrowth/1/real_time"
  "23 522|BM_RowGrowth/2/real_time"
  "235 225|BM_RowGrowth/3/real_time"
)

executables=()
for row in "${rows[@]}"; do
  IFS='|' read -r _ exe _ <<<"$row"
  [[ " ${executables[*]} " == *" $exe "* ]] || executables+=("$exe")
done

{
  bash scripts/deps.sh
  cmake --preset release
  cmake --build build/release -j "${PINAXEL_JOBS:-$(nproc)}" --target "${executables[@]}"
} >&2

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
# The load says whether the machine was busy with other work while it measured.
echo "Measured on ${cpu:-an unknown processor}, $(nproc) cores, $(date -u +%Y-%m-%d)," \
  "optimised build, median of 5 runs, load average $(cut -d' ' -f1 /proc/loadavg) at the start:"
echo
# The median seconds of one iteration of benchmark $2 of executable $1, from the CSV
# report's aggregate line "<name>_median",iterations,real_time,cpu_time,unit,...
median_seconds() {
  local csv
  csv=$("build/release/bench/$1" --benchmark_filter="^${2}\$" --benchmark_repetitions=5 \
          --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
  awk -F, -v want="\"${2}_median\"" '$1 == want {
         printf "%.9g", $3 * ($5 == "ns" ? 1e-9 : $5 == "us" ? 1e-6 : $5 == "ms" ? 1e-3 : 1) }' \
    <<<"$csv"
}

# Shown in µs below a millisecond, in ms below a second, else in s.
shown() {
  awk -v t="$1" 'BEGIN {
    if (t < 1e-3) printf "%.1f µs", t * 1e6
    else if (t < 1) printf "%.2f ms", t * 1e3
    else printf "%.2f s", t }'
}

echo "| figure | benchmark | time |"
echo "|---|---|---|"
for row in "${rows[@]}"; do
  IFS='|' read -r what exe name <<<"$row"
  t=$(median_seconds "$exe" "$name")
  [ -n "$t" ] || { echo "figures.sh: $exe gave no median for $name" >&2; exit 1; }
  echo "| $what | \`$exe\` ${name%/real_time} | $(shown "$t") |"
done

echo
echo "| rows (20 teeth, with the wire list) | \`generation_bench\` | time | against ten times fewer rows |"
echo "|---|---|---|---|"
before=
for row in "${growth[@]}"; do
  IFS='|' read -r count name <<<"$row"
  t=$(median_seconds generation_bench "$name")
  [ -n "$t" ] || { echo "figures.sh: generation_bench gave no median for $name" >&2; exit 1; }
  ratio=
  if [ -n "$before" ]; then ratio=$(awk -v a="$t" -v b="$before" 'BEGIN { printf "x %.1f", a / b }'); fi
  echo "| $count | ${name%/real_time} | $(shown "$t") | $ratio |"
  before=$t
done

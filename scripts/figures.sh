#!/usr/bin/env bash
# Measures the figures of the README's performance table on this machine and prints them as
# a Markdown table: each row runs one Google Benchmark of bench/ alone, five times, and
# shows the median wall-clock time of one iteration.
#
#   bash scripts/figures.sh        # builds the optimised configuration first
#   PINAXEL_JOBS=4 bash scripts/figures.sh   # with fewer build jobs than cores
#
# The build's own output goes to standard error, the table to standard output.
set -euo pipefail
cd "$(dirname "$0")/.."

# One row per figure: what it measures | benchmark executable | benchmark name.
rows=(
  "generation of the standard gear (20 teeth, P 10, 20°) at .0001, with its wire list|generation_bench|BM_StandardGear20TeethP10"
  "generation of 100 teeth at P 1 (20°) at .0001, with its wire list|generation_bench|BM_LargeGear100TeethP1"
  "whole-gear DXF drawing of 100 teeth (P 1, generated at .0001), written to a file|plotfile_bench|BM_WholeGearDxf"
  "save of a design of three gears generated at .0001 (about 15 000 tooth-form rows)|persistence_bench|save_three_gears"
  "load of the same design|persistence_bench|load_three_gears"
  "full redraw of the 80 x 25 screen, presented|toolkit_bench|BM_FullRedrawAndPresent"
  "whole-gear screen plot of 100 teeth (P 1, generated at .0001) into the framebuffer|screen_plot_bench|whole_gear_plot"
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
echo "Measured on ${cpu:-an unknown processor}, $(nproc) cores, $(date -u +%Y-%m-%d)," \
  "optimised build, median of 5 runs:"
echo
echo "| figure | benchmark | time |"
echo "|---|---|---|"
for row in "${rows[@]}"; do
  IFS='|' read -r what exe name <<<"$row"
  # The CSV report's aggregate line "<name>_median",iterations,real_time,cpu_time,unit,...
  csv=$("build/release/bench/$exe" --benchmark_filter="^${name}\$" --benchmark_repetitions=5 \
          --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
  # Shown in µs below a millisecond, in ms below a second, else in s.
  time=$(awk -F, -v want="\"${name}_median\"" '$1 == want {
           t = $3 * ($5 == "ns" ? 1e-9 : $5 == "us" ? 1e-6 : $5 == "ms" ? 1e-3 : 1)
           if (t < 1e-3) printf "%.1f µs", t * 1e6
           else if (t < 1) printf "%.2f ms", t * 1e3
           else printf "%.2f s", t }' <<<"$csv")
  [ -n "$time" ] || { echo "figures.sh: $exe gave no median for $name" >&2; exit 1; }
  echo "| $what | \`$exe\` $name | $time |"
done

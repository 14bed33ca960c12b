#include "generation/sweep_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/run_time_error.h"

// The row loops are built for the baseline processor (two doubles per SSE2 instruction on
// x86-64) and, with GCC on x86-64, once more for AVX (four); the processor's abilities
// choose between them at run time. Other processors get the baseline build, which the
// compiler lowers to what they have. Either way the operations are the same, and so are
// the doubles.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PINAXEL_AVX_ROW_LOOPS 1
#endif

namespace pinaxel {

namespace {

row_loop_build selected_build = row_loop_build::best;

#define PINAXEL_ROW_LOOPS_AVX 0
namespace baseline {
#include "generation/sweep_row_loops.inc"
}  // namespace baseline
#undef PINAXEL_ROW_LOOPS_AVX

#if PINAXEL_AVX_ROW_LOOPS
#pragma GCC push_options
#pragma GCC target("avx")
#define PINAXEL_ROW_LOOPS_AVX 1
namespace avx {
#include "generation/sweep_row_loops.inc"
}  // namespace avx
#undef PINAXEL_ROW_LOOPS_AVX
#pragma GCC pop_options

bool use_avx() {
    static const bool has_avx = __builtin_cpu_supports("avx");
    return has_avx && selected_build == row_loop_build::best;
}
#endif

}  // namespace

block_bounds::block_bounds(const tooth_form& form)
    : largest_(form.rows.size() / static_cast<std::size_t>(sweep_block)),
      stale_(largest_.size(), 1) {}

double block_bounds::largest_x(const form_point* rows, std::int64_t block) {
    if (stale_[block]) {
        double largest = -std::numeric_limits<double>::infinity();
        for (std::int64_t j = block * sweep_block; j < (block + 1) * sweep_block; ++j) {
            if (rows[j].x > largest)
                largest = rows[j].x;
        }
        largest_[block] = largest;
        stale_[block] = 0;
    }
    return largest_[block];
}

void block_bounds::cut(std::int64_t first, std::int64_t last) {
    const std::int64_t blocks = static_cast<std::int64_t>(stale_.size());
    for (std::int64_t b = first / sweep_block; b <= last / sweep_block && b < blocks; ++b) {
        stale_[b] = 1;
    }
}

void select_row_loops(row_loop_build build) {
    selected_build = build;
}

row_pass scan_edge_arc(const edge_arc_cut& arc, form_point* rows, const double* offsets,
                       std::int64_t first, std::int64_t last, block_bounds& bounds,
                       std::int32_t& fillet_top_row) {
#if PINAXEL_AVX_ROW_LOOPS
    if (use_avx()) {
        return avx::scan_edge_arc(arc, rows, offsets, first, last, bounds, fillet_top_row);
    }
#endif
    return baseline::scan_edge_arc(arc, rows, offsets, first, last, bounds, fillet_top_row);
}

row_pass scan_rack_flank(const rack_flank_cut& flank, form_point* rows, const double* offsets,
                         std::int64_t k_t, std::int64_t first, std::int64_t last, bool arc_cut,
                         block_bounds& bounds, std::int32_t& fillet_top_row) {
#if PINAXEL_AVX_ROW_LOOPS
    if (use_avx()) {
        return avx::scan_rack_flank(flank, rows, offsets, k_t, first, last, arc_cut, bounds,
                                    fillet_top_row);
    }
#endif
    return baseline::scan_rack_flank(flank, rows, offsets, k_t, first, last, arc_cut, bounds,
                                     fillet_top_row);
}

}  // namespace pinaxel

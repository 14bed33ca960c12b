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
// x86-64) and, with GCC on x86-64, twice more: for AVX (four) and AVX-512 (eight); the
// processor's abilities choose between them at run time. Other processors get the baseline
// build, which the compiler lowers to what they have. Either way the operations are the
// same, and so are the doubles.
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

#pragma GCC push_options
#pragma GCC target("avx512f,avx512dq")
#define PINAXEL_ROW_LOOPS_AVX 2
namespace avx512 {
#include "generation/sweep_row_loops.inc"
}  // namespace avx512
#undef PINAXEL_ROW_LOOPS_AVX
#pragma GCC pop_options

enum class vector_width { baseline, avx, avx512 };

// The widest build that both the processor and the selection allow.
vector_width row_loop_width() {
    static const bool has_avx = __builtin_cpu_supports("avx");
    static const bool has_avx512 =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
    if (selected_build == row_loop_build::baseline || !has_avx) return vector_width::baseline;
    if (selected_build == row_loop_build::avx || !has_avx512) return vector_width::avx;
    return vector_width::avx512;
}
#endif

}  // namespace

sweep_table::sweep_table(tooth_form& form, const double* offsets)
    : form_(form),
      offsets_(offsets),
      x_(form.rows.size()),
      cut_by_(form.rows.size(), -1),
      largest_(form.rows.size() / static_cast<std::size_t>(sweep_block)),
      stale_(largest_.size(), 1) {
    for (std::size_t j = 0; j < x_.size(); ++j) x_[j] = form.rows[j].x;
    // A sweep has about one position for every three rows, each with an arc pass and a
    // flank pass; room for more than that spares the copies (and fresh pages) of a list
    // that grows by doubling. Tables far beyond any normal gear's grow as they need.
    passes_.reserve(std::min<std::size_t>(x_.size(), 65536) + 64);
}

double sweep_table::exact_x(std::int64_t j) const {
    return cut_by_[j] < 0 ? x_[j]
                          : passes_[static_cast<std::size_t>(cut_by_[j])].point(offsets_, j).x;
}

double sweep_table::largest_x(std::int64_t block) {
    if (stale_[block]) {
        double largest = -std::numeric_limits<double>::infinity();
        for (std::int64_t j = block * sweep_block; j < (block + 1) * sweep_block; ++j) {
            if (x_[j] > largest) largest = x_[j];
        }
        // Widened by the estimates' error and by more than the rounding of the widening.
        if (error_bound_ > 0) largest = largest + 2 * error_bound_ + std::fabs(largest) * 0x1p-40;
        largest_[block] = largest;
        stale_[block] = 0;
    }
    return largest_[block];
}

std::int32_t sweep_table::add_pass(const cut_shape& shape, double error) {
    // Passes whose rows were all cut again are not reclaimed one by one: the whole list is
    // settled and begun again when it grows past a few passes per row.
    if (passes_.size() >= 4 * x_.size() + 1024) settle();
    passes_.push_back(shape);
    error_bound_ = std::max(error_bound_, error);
    return static_cast<std::int32_t>(passes_.size() - 1);
}

void sweep_table::cut(std::int64_t first, std::int64_t last) {
    const std::int64_t blocks = static_cast<std::int64_t>(stale_.size());
    for (std::int64_t b = first / sweep_block; b <= last / sweep_block && b < blocks; ++b) {
        stale_[b] = 1;
    }
}

void sweep_table::settle() {
    for (std::size_t j = 0; j < x_.size(); ++j) {
        if (cut_by_[j] < 0) continue;
        form_.rows[j] =
            passes_[static_cast<std::size_t>(cut_by_[j])].point(offsets_,
                                                                static_cast<std::int64_t>(j));
        x_[j] = form_.rows[j].x;
        cut_by_[j] = -1;
    }
    passes_.clear();
    error_bound_ = 0;
    std::fill(stale_.begin(), stale_.end(), 1);
}

void select_row_loops(row_loop_build build) { selected_build = build; }

row_pass scan_edge_arc(const edge_arc_cut& arc, sweep_table& table, std::int64_t first,
                       std::int64_t last, std::int32_t& fillet_top_row) {
#if PINAXEL_AVX_ROW_LOOPS
    switch (row_loop_width()) {
    case vector_width::avx512:
        return avx512::scan_edge_arc(arc, table, first, last, fillet_top_row);
    case vector_width::avx: return avx::scan_edge_arc(arc, table, first, last, fillet_top_row);
    case vector_width::baseline: break;
    }
#endif
    return baseline::scan_edge_arc(arc, table, first, last, fillet_top_row);
}

row_pass scan_rack_flank(const rack_flank_cut& flank, sweep_table& table, std::int64_t k_t,
                         std::int64_t first, std::int64_t last, bool arc_cut,
                         std::int32_t& fillet_top_row) {
#if PINAXEL_AVX_ROW_LOOPS
    switch (row_loop_width()) {
    case vector_width::avx512:
        return avx512::scan_rack_flank(flank, table, k_t, first, last, arc_cut, fillet_top_row);
    case vector_width::avx:
        return avx::scan_rack_flank(flank, table, k_t, first, last, arc_cut, fillet_top_row);
    case vector_width::baseline: break;
    }
#endif
    return baseline::scan_rack_flank(flank, table, k_t, first, last, arc_cut, fillet_top_row);
}

}  // namespace pinaxel

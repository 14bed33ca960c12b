#include "generation/sweep_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/run_time_error.h"

// The row loops are built twice on x86-64, for the baseline (two doubles per SSE2
// instruction) and for AVX (four), and the loader picks the one the processor runs; other
// processors get the baseline build, which the compiler may lower to scalar code. Either
// way the operations are the same, and so are the doubles.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define PINAXEL_ROW_LOOP __attribute__((target_clones("avx", "default")))
#endif
#endif
#ifndef PINAXEL_ROW_LOOP
#define PINAXEL_ROW_LOOP
#endif

namespace pinaxel {

namespace {

constexpr std::int64_t lane_count = 4;
using lanes = double __attribute__((vector_size(lane_count * sizeof(double))));

// Every helper of the row loops is inlined into both builds of them and takes its vectors
// by reference, so no vector crosses a call between code built for different processors.
#define PINAXEL_INLINE [[gnu::always_inline]] inline

PINAXEL_INLINE void load(const double* p, lanes& v) {
    std::memcpy(&v, p, sizeof v);
}

// Rows p[0 .. 3] = (x[i], y[i]).
PINAXEL_INLINE void store_points(const lanes& x, const lanes& y, form_point* p) {
    const lanes low = __builtin_shufflevector(x, y, 0, 4, 1, 5);
    const lanes high = __builtin_shufflevector(x, y, 2, 6, 3, 7);
    static_assert(sizeof(form_point) == 2 * sizeof(double));
    std::memcpy(static_cast<void*>(p), &low, sizeof low);
    std::memcpy(static_cast<void*>(p + 2), &high, sizeof high);
}

// Bit i set where lane i of a comparison holds.
template <typename Mask>
PINAXEL_INLINE unsigned lane_bits(const Mask& m) {
    return static_cast<unsigned>((m[0] & 1) | (m[1] & 2) | (m[2] & 4) | (m[3] & 8));
}

struct arc_rows {
    static constexpr bool checks_finite = false;
    const edge_arc_cut& arc;
    const double* offsets;

    PINAXEL_INLINE const double* offset_at(std::int64_t j) const { return offsets + j; }

    PINAXEL_INLINE void point(double offset, double& x, double& y) const {
        y = offset + arc.base_height;
        const double d = arc.centre_y - y;
        const double q = arc.radius_squared - d * d;
        x = q > 0 ? arc.centre_x - std::sqrt(q) : arc.centre_x;
    }

    PINAXEL_INLINE void points(const lanes& offset, lanes& x, lanes& y) const {
        y = offset + arc.base_height;
        const lanes d = arc.centre_y - y;
        const lanes q = arc.radius_squared - d * d;
        const lanes root = {std::sqrt(q[0]), std::sqrt(q[1]), std::sqrt(q[2]), std::sqrt(q[3])};
        const lanes centre_x = {arc.centre_x, arc.centre_x, arc.centre_x, arc.centre_x};
        x = q > 0 ? arc.centre_x - root : centre_x;
    }

    // Rows j0 .. j1 all on one side of the arc centre: (centre_y - y)^2 and with it x move
    // one way along the block, so the least x is at an end. Across the centre x is never
    // below centre_x - sqrt(radius_squared), the value at q = radius_squared.
    PINAXEL_INLINE bool cannot_cut(double largest_table_x, std::int64_t j0, std::int64_t j1) const {
        double xa, ya, xb, yb;
        point(offsets[j0], xa, ya);
        point(offsets[j1], xb, yb);
        const double da = arc.centre_y - ya;
        const double db = arc.centre_y - yb;
        if ((da >= 0 && db >= 0) || (da <= 0 && db <= 0)) {
            return largest_table_x <= xa && largest_table_x <= xb;
        }
        const double q = arc.radius_squared;
        return largest_table_x <= (q > 0 ? arc.centre_x - std::sqrt(q) : arc.centre_x);
    }
};

struct flank_rows {
    static constexpr bool checks_finite = true;
    const rack_flank_cut& flank;
    const double* offsets;  // offsets[j - k_t] is row j's
    std::int64_t k_t;

    PINAXEL_INLINE const double* offset_at(std::int64_t j) const { return offsets + (j - k_t); }

    PINAXEL_INLINE void point(double v, double& x, double& y) const {
        x = v / flank.flank_tan + flank.contact_x;
        y = v + flank.contact_y;
    }

    PINAXEL_INLINE void points(const lanes& v, lanes& x, lanes& y) const {
        x = v / flank.flank_tan + flank.contact_x;
        y = v + flank.contact_y;
    }

    // The offsets grow with the row, so x moves one way along the block: the least x is at
    // an end, and ends that are finite hold every x between them finite as well.
    PINAXEL_INLINE bool cannot_cut(double largest_table_x, std::int64_t j0, std::int64_t j1) const {
        double xa, ya, xb, yb;
        point(*offset_at(j0), xa, ya);
        point(*offset_at(j1), xb, yb);
        if (!std::isfinite(xa) || !std::isfinite(xb))
            return false;
        return largest_table_x <= xa && largest_table_x <= xb;
    }
};

template <typename Rack>
PINAXEL_INLINE row_pass scan(const Rack& rack, form_point* rows, std::int64_t first,
                             std::int64_t last, bool cut_before, block_bounds& bounds,
                             std::int32_t& fillet_top_row) {
    row_pass pass;
    if (first > last)
        return pass;
    std::int64_t first_cut = -1;
    std::int64_t last_cut = -1;
    const auto cut_row = [&](std::int64_t j, double x, double y) {
        rows[j] = {x, y};
        if (first_cut < 0)
            first_cut = j;
        last_cut = j;
    };
    const auto finish = [&](std::int64_t end_row, bool left_early) {
        pass.cut = first_cut >= 0;
        pass.left_early = left_early;
        pass.visited = end_row - first + 1;
        if (pass.cut) {
            fillet_top_row = static_cast<std::int32_t>(last_cut);
            bounds.cut(first_cut, last_cut);
        }
        return pass;
    };

    std::int64_t j = first;
    while (j <= last) {
        const bool cutting = cut_before || first_cut >= 0;
        if (!cutting && j % sweep_block == 0 && last - j >= sweep_block - 1 &&
            rack.cannot_cut(bounds.largest_x(rows, j / sweep_block), j, j + sweep_block - 1)) {
            j += sweep_block;
            continue;
        }
        if (last - j >= lane_count - 1) {
            lanes offset, x, y;
            load(rack.offset_at(j), offset);
            rack.points(offset, x, y);
            // A group with a rack x that is not finite goes row by row, which raises the
            // error at that row if the pass gets there.
            if (!Rack::checks_finite || lane_bits(x - x == 0) == 15) {
                const lanes table_x = {rows[j].x, rows[j + 1].x, rows[j + 2].x, rows[j + 3].x};
                const unsigned cuts = lane_bits(table_x > x);
                if (cuts == 15 && cutting) {  // inside a cut run: four rows at once
                    store_points(x, y, rows + j);
                    last_cut = j + lane_count - 1;
                    j += lane_count;
                    continue;
                }
                unsigned k = 0;
                if (!cutting) {
                    if (cuts == 0) {
                        j += lane_count;
                        continue;
                    }
                    k = static_cast<unsigned>(__builtin_ctz(cuts));
                }
                for (; k < lane_count && ((cuts >> k) & 1); ++k) cut_row(j + k, x[k], y[k]);
                if (k < lane_count)
                    return finish(j + k, true);
                j += lane_count;
                continue;
            }
        }
        double x, y;
        rack.point(*rack.offset_at(j), x, y);
        if (Rack::checks_finite && !std::isfinite(x))
            throw run_time_error(error::overflow);
        if (rows[j].x > x) {
            cut_row(j, x, y);
        } else if (cutting) {
            return finish(j, true);
        }
        ++j;
    }
    return finish(last, false);
}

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

PINAXEL_ROW_LOOP
row_pass scan_edge_arc(const edge_arc_cut& arc, form_point* rows, const double* offsets,
                       std::int64_t first, std::int64_t last, block_bounds& bounds,
                       std::int32_t& fillet_top_row) {
    return scan(arc_rows{arc, offsets}, rows, first, last, false, bounds, fillet_top_row);
}

PINAXEL_ROW_LOOP
row_pass scan_rack_flank(const rack_flank_cut& flank, form_point* rows, const double* offsets,
                         std::int64_t k_t, std::int64_t first, std::int64_t last, bool arc_cut,
                         block_bounds& bounds, std::int32_t& fillet_top_row) {
    return scan(flank_rows{flank, offsets, k_t}, rows, first, last, arc_cut, bounds,
                fillet_top_row);
}

}  // namespace pinaxel

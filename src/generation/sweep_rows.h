#pragma once
// The row loops of one undercut-sweep position.
//
// At one rack position the edge arc, and after it the straight rack flank, pass upwards
// over a range of rows. Each row whose table x lies beyond the rack (is greater than the
// rack's x at that height) is replaced by the rack point; after the first cut the pass
// leaves the range at the first row it does not cut. The loops here leave exactly the
// table, fillet_top_row, visit count and errors of that row-by-row pass, faster in four
// ways:
//   - rows are evaluated four (eight with AVX-512) at a time in vector registers: the same
//     IEEE operations (division and square root are correctly rounded there as well, and
//     the build does not contract into fused multiply-adds), so every exact value is the
//     same double. The first cut and the end of the cut run are found inside the group.
//   - the flank's x is first estimated with a multiplication by the reciprocal of its slope
//     instead of the division. A row whose table x and rack x are further apart than both
//     estimates' error bounds is decided by the estimates; only the few rows near a
//     crossing of the two are decided by their exact values. A cut row keeps the estimate
//     and the pass that cut it, and its exact point is worked out once, when the sweep is
//     over (sweep_table::settle): most rows are cut again by the next positions, so most
//     estimates are never needed exactly.
//   - before the arc's first cut, a group of rows whose table x lies clearly left of the
//     arc is passed over by comparing squares, without the square roots.
//   - before the first cut, a block of sweep_block rows is passed over unevaluated when no
//     row of it can be cut: the rack's x is monotonic over the block (the flank always; the
//     arc on either side of its centre), so its least value there is the exact value at
//     one end of the block, and a block whose largest table x does not exceed that least
//     value has nothing to cut.
// Example: scan_rack_flank(flank, table, k_t, k_t + 1, last_row, arc_cut,
//          record.fillet_top_row).cut.

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/gear_record.h"

namespace pinaxel {

inline constexpr std::int64_t sweep_block = 32;

// The edge arc of radius sqrt(radius_squared) about (centre_x, centre_y); row j stands at
// height offsets[j] + base_height and is cut at x = centre_x - sqrt(q), q = radius_squared -
// (centre_y - y)^2 (at centre_x where q is not positive).
struct edge_arc_cut {
    double centre_x;
    double centre_y;
    double radius_squared;
    double base_height;

    form_point point(double offset) const {
        const double y = offset + base_height;
        const double d = centre_y - y;
        const double q = radius_squared - d * d;
        return {q > 0 ? centre_x - std::sqrt(q) : centre_x, y};
    }
};

// The rack flank through its contact point with the arc: row j, v = offsets[j - k_t] above
// the contact, is cut at x = v / flank_tan + contact_x, height v + contact_y.
struct rack_flank_cut {
    double flank_tan;
    double contact_x;
    double contact_y;

    form_point point(double v) const { return {v / flank_tan + contact_x, v + contact_y}; }
};

// The rack outline of one pass that cut, kept so its exact points can be worked out later.
struct cut_shape {
    bool arc;
    edge_arc_cut edge;
    rack_flank_cut flank;
    std::int64_t k_t;

    form_point point(const double* offsets, std::int64_t j) const {
        return arc ? edge.point(offsets[j]) : flank.point(offsets[j - k_t]);
    }
};

// The tooth form while the sweep cuts it. Each row holds an x (exact, or an estimate
// within error_bound() of the exact x) and the pass that last cut it, if any; the form's
// own rows are brought up to date by settle().
class sweep_table {
public:
    // offsets[j] = j / 10^e, the row offsets of the form's grid, for every row and one more.
    sweep_table(tooth_form& form, const double* offsets);

    const double* offsets() const { return offsets_; }
    std::int64_t last_row() const { return static_cast<std::int64_t>(x_.size()) - 1; }
    double* x() { return x_.data(); }
    std::int32_t* cut_by() { return cut_by_.data(); }

    // The largest distance of any row's x from its exact x.
    double error_bound() const { return error_bound_; }
    // Row j's exact x.
    double exact_x(std::int64_t j) const;

    // A bound on the exact x of every row of a block (NaN rows, which no rack cuts, left
    // out), taken when first asked for and again after a cut in the block.
    double largest_x(std::int64_t block);

    // Makes `shape` a pass that rows can name as cut_by; estimates it stores are within
    // `error` of its exact points.
    std::int32_t add_pass(const cut_shape& shape, double error);
    // Rows first .. last were cut.
    void cut(std::int64_t first, std::int64_t last);

    // Every cut row's exact point into the form; the rows' x become exact.
    void settle();

private:
    tooth_form& form_;
    const double* offsets_;
    std::vector<double> x_;
    std::vector<std::int32_t> cut_by_;  // -1: the form's own row
    std::vector<cut_shape> passes_;
    double error_bound_ = 0;
    std::vector<double> largest_;
    std::vector<char> stale_;
};

// Which build of the row loops runs: the best the processor runs (the default), the AVX
// build (where the processor has AVX), or the baseline build that every processor runs, so
// the tests can hold them against each other.
enum class row_loop_build { best, avx, baseline };
void select_row_loops(row_loop_build build);

struct row_pass {
    bool cut = false;          // some row was cut
    bool left_early = false;   // stopped at a row it did not cut after a cut
    std::int64_t visited = 0;  // rows looked at, the stopping row included
};

// The arc over rows first .. last.
row_pass scan_edge_arc(const edge_arc_cut& arc, sweep_table& table, std::int64_t first,
                       std::int64_t last, std::int32_t& fillet_top_row);

// The flank over rows first .. last, offsets[j - k_t] being row j's offset. When the arc
// has cut at this position the flank leaves at its first row it does not cut. A rack x
// that is not finite at a row the pass reaches raises 6 (Overflow).
row_pass scan_rack_flank(const rack_flank_cut& flank, sweep_table& table, std::int64_t k_t,
                         std::int64_t first, std::int64_t last, bool arc_cut,
                         std::int32_t& fillet_top_row);

}  // namespace pinaxel

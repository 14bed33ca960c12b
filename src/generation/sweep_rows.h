#pragma once
// The row loops of one undercut-sweep position.
//
// At one rack position the edge arc, and after it the straight rack flank, pass upwards
// over a range of rows. Each row whose table x lies beyond the rack (is greater than the
// rack's x at that height) is replaced by the rack point; after the first cut the pass
// leaves the range at the first row it does not cut. The loops here leave exactly the
// table, fillet_top_row, visit count and errors of that row-by-row pass, faster in two ways:
//   - rows are evaluated four at a time in vector registers: the same IEEE operations
//     (division and square root are correctly rounded there as well, and the build does
//     not contract into fused multiply-adds), so every value is the same double. The first
//     cut and the end of the cut run are found inside the group.
//   - before the first cut, a block of sweep_block rows is passed over unevaluated when no
//     row of it can be cut: the rack's x is monotonic over the block (the flank always; the
//     arc on either side of its centre), so its least value there is the exact value at
//     one end of the block, and a block whose largest table x does not exceed that least
//     value has nothing to cut. A block's largest x is taken again, when next asked for,
//     after a cut in it.
// Example: scan_rack_flank(flank, rows, offsets, k_t, k_t + 1, last_row, arc_cut, bounds,
//          record.fillet_top_row).cut.

#include <cstdint>
#include <vector>

#include "geometry/gear_record.h"

namespace pinaxel {

inline constexpr std::int64_t sweep_block = 32;

// The largest table x of every whole block of sweep_block rows (NaN rows, which no rack
// cuts, left out), taken when first asked for and again after a cut in the block.
class block_bounds {
  public:
    explicit block_bounds(const tooth_form& form);
    double largest_x(const form_point* rows, std::int64_t block);
    // Rows first .. last were cut.
    void cut(std::int64_t first, std::int64_t last);

  private:
    std::vector<double> largest_;
    std::vector<char> stale_;
};

// The edge arc of radius sqrt(radius_squared) about (centre_x, centre_y); row j stands at
// height offsets[j] + base_height and is cut at x = centre_x - sqrt(q), q = radius_squared -
// (centre_y - y)^2 (at centre_x where q is not positive).
struct edge_arc_cut {
    double centre_x;
    double centre_y;
    double radius_squared;
    double base_height;
};

// The rack flank through its contact point with the arc: row j, v = offsets[j - k_t] above
// the contact, is cut at x = v / flank_tan + contact_x, height v + contact_y.
struct rack_flank_cut {
    double flank_tan;
    double contact_x;
    double contact_y;
};

// Which build of the row loops runs: the best the processor runs (the default), or the
// baseline build that every processor runs, so the tests can hold the two against each other.
enum class row_loop_build { best, baseline };
void select_row_loops(row_loop_build build);

struct row_pass {
    bool cut = false;          // some row was cut
    bool left_early = false;   // stopped at a row it did not cut after a cut
    std::int64_t visited = 0;  // rows looked at, the stopping row included
};

// The arc over rows first .. last, offsets[j] being row j's offset.
row_pass scan_edge_arc(const edge_arc_cut& arc, form_point* rows, const double* offsets,
                       std::int64_t first, std::int64_t last, block_bounds& bounds,
                       std::int32_t& fillet_top_row);

// The flank over rows first .. last, offsets[j - k_t] being row j's offset. When the arc
// has cut at this position the flank leaves at its first row it does not cut. A rack x
// that is not finite at a row the pass reaches raises 6 (Overflow).
row_pass scan_rack_flank(const rack_flank_cut& flank, form_point* rows, const double* offsets,
                         std::int64_t k_t, std::int64_t first, std::int64_t last, bool arc_cut,
                         block_bounds& bounds, std::int32_t& fillet_top_row);

}  // namespace pinaxel

#pragma once
// The undercut sweep by runs of rows: the table, fillet_top_row, visit counts and errors of
// the row-by-row passes of sweep_rows.h, without visiting most of the rows a pass cuts.
//
// Each pass cuts one run of consecutive rows, and most of a run was cut by the pass just
// before. So the table is kept as runs: row j's x is that of the last pass whose run holds
// j (or the form's own row), and a pass that cuts rows first .. last only records that it
// now owns them. Where a pass goes, whole stretches of rows of one owner are decided at
// once by bounds on the difference of the two outlines there, each a straight flank or
// an edge arc of the same radius:
//   - two flanks: the difference is linear in the row, so it lies between its values at
//     the ends of the stretch;
//   - two arcs: x = cx - h(cy - y) with h(t) = sqrt(r^2 - t^2) concave, so the difference
//     lies between the first-order terms taken about either arc, which are monotonic in
//     the row (t / h(t) grows with t);
//   - a flank owning rows that an arc passes: the difference (line minus convex arc) is
//     concave, so it is above its smaller end value; an arc owning rows that a flank
//     passes: convex, below its larger end value;
//   - the form's own rows: the least and largest x of the stretch (per block of rows,
//     kept once) against the rack's, which is monotonic on either side of an arc's centre.
// A bound decides only where it clears the rounding of both outlines by a wide margin
// (sweep_rows.h: the same relative error), so the rows next to where the two outlines
// cross are decided by their exact values, as the row-by-row pass decides them. A stretch
// is first tried whole; where it is not decided, the crossing is found on the computed
// differences (a few steps of regula falsi over the rows, nearly straight as the outlines
// are there) and the stretch is tried to end a few rows short of it, then ever further
// short; where the outlines only come close at the stretch's first rows (two passes' runs
// beginning together) the rows from a few on are tried; and only when none of that decides
// is the stretch halved. The form's own rows that a pass goes on cutting are taken by
// their exact values (each is cut that way once). Before a pass's first cut, blocks of rows
// are passed over by their largest x, as the row loops do.
//
// The runs are two flat lists split where the last pass changed them (most passes change
// the runs beside those the pass before changed), and the run holding a row is looked for
// next to the one found last, then outwards from the split.
//
//   run_table table(form, offsets);
//   scan_edge_arc(arc, table, k_p, arc_end, record.fillet_top_row);
//   scan_rack_flank(flank, table, k_t, k_t + 1, last_row, arc_cut, record.fillet_top_row);
//   table.settle();

#include <cstdint>
#include <vector>

#include "generation/sweep_rows.h"
#include "geometry/gear_record.h"

namespace pinaxel {

class run_table {
public:
    // offsets[j] = j / 10^e for every row and one more, as for sweep_table.
    run_table(tooth_form& form, const double* offsets);

    std::int64_t last_row() const { return static_cast<std::int64_t>(initial_.size()) - 1; }

    // One pass of a rack outline over rows first .. last, as scan_edge_arc and
    // scan_rack_flank of sweep_rows.h.
    row_pass scan(const cut_shape& rack, std::int64_t first, std::int64_t last, bool cut_before,
                  std::int32_t& fillet_top_row);

    // Every cut row's exact point into the form.
    void settle();  // the runs stay: their points are the ones the form now holds

private:
    enum class verdict { all_cut, none_cut, undecided };
    struct stretch {
        std::int64_t last;   // the last row of the owner's run from the row asked for
        std::int32_t owner;  // the pass, or -1 for the form's own row
    };

    // The form's rows as they are now, owned by no pass.
    void take_form_rows();
    stretch owner_of(std::int64_t j) const;
    double x_of(std::int32_t owner, std::int64_t j) const;
    verdict decide(const cut_shape& rack, std::int32_t owner, std::int64_t u, std::int64_t v) const;
    verdict decide(const cut_shape& rack, const cut_shape& own, std::int64_t u,
                   std::int64_t v) const;
    verdict decide_own_rows(const cut_shape& rack, std::int64_t u, std::int64_t v) const;
    // The least and largest x of the rack over rows u .. v (false: not finite).
    bool rack_range(const cut_shape& rack, std::int64_t u, std::int64_t v, double& least,
                    double& largest) const;
    double largest_x(std::int64_t block);
    void own(std::int64_t first, std::int64_t last, std::int32_t pass);

    tooth_form& form_;
    const double* offsets_;
    std::vector<double> initial_;  // the form's rows' x
    // Per run of 2^k blocks from each block: the least and largest x (NaN rows left out),
    // and whether it holds a NaN row.
    std::vector<std::vector<double>> initial_least_, initial_largest_;
    std::vector<std::vector<char>> initial_nan_;
    std::vector<cut_shape> passes_;
    // The runs in order of their first rows, split where the last pass changed them: most
    // passes change the runs next to those the pass before changed, so the split moves by
    // a few runs a pass, and the runs beside it are found first.
    struct run {
        std::int64_t first;  // its first row
        std::int32_t owner;
    };
    std::vector<run> below_;  // the runs before the split, first rows ascending
    std::vector<run> above_;  // the runs after it, first rows descending (the nearest last)
    // The place in row order (below_, then above_ from its back) of the run owner_of found
    // last.
    mutable std::ptrdiff_t hint_ = 0;
    std::vector<double> largest_;      // per block, while kept
    std::vector<std::uint64_t> kept_;  // one bit per block: its largest x is up to date
    // The rows first .. last that the last arc and the last flank outline looked at before
    // their first cut (and did not cut): they are at or left of it.
    struct witness {
        bool valid = false;
        cut_shape shape{};
        std::int64_t first = 0, last = -1;
    };
    witness arc_witness_, flank_witness_;
};

row_pass scan_edge_arc(const edge_arc_cut& arc, run_table& table, std::int64_t first,
                       std::int64_t last, std::int32_t& fillet_top_row);
row_pass scan_rack_flank(const rack_flank_cut& flank, run_table& table, std::int64_t k_t,
                         std::int64_t first, std::int64_t last, bool arc_cut,
                         std::int32_t& fillet_top_row);

// Which sweep ucut runs: by runs of rows, row by row (sweep_rows.h), or (the default) by
// runs for a table of more than runs_sweep_rows rows and row by row for a smaller one, so
// that the tests can hold the two against each other. Row by row is the faster below: its
// vector loops take a row in a fraction of a nanosecond, and a pass of a small table cuts
// few rows; by runs a pass costs a few bounds and exact rows wherever its runs lie. Measured
// side by side (BM_SweepCrossover) the standard gear takes a tenth longer by runs at 1 176
// rows and a tenth less at 1 569, a third less at 4 705; 20 teeth P 1 at 23 522 rows takes
// a quarter of the time by runs, P .1 at 235 225 rows a fifth.
enum class sweep_build { by_size, runs, rows };
inline constexpr std::int64_t runs_sweep_rows = 1400;
void select_sweep(sweep_build build);
// Whether a table of `rows` rows is swept by runs.
bool sweeps_by_runs(std::int64_t rows);

}  // namespace pinaxel

#include "generation/sweep_runs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "generation/safety_limits.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

sweep_build chosen_sweep = sweep_build::by_size;

// A bound on the relative error of an outline's x as computed, far above the few units in
// the last place it can be off (the margin of sweep_rows.h).
constexpr double relative_error = 0x1p-40;
// A stretch of at most this many rows is decided row by row.
constexpr std::int64_t exact_rows = 4;

constexpr double infinity = std::numeric_limits<double>::infinity();

double height(const edge_arc_cut& arc, const double* offsets, std::int64_t j) {
    return offsets[j] + arc.base_height;
}

// t / h(t) of the arc at rows u and v (t = centre_y - y, h(t) = sqrt(r^2 - t^2)) and the
// steepest slope |dx / dy| over the rows between, at one of the ends (it grows with |t|);
// the slope is infinite where t^2 comes within 1/4096 of r^2 at either end: below a slope
// of 64 the arc's x, and t / h(t), are well conditioned (their rounding stays far inside
// outline_error and the margin of decide).
struct arc_gradients {
    double at_u = 0, at_v = 0, steepest = 0;
};
arc_gradients gradients(const edge_arc_cut& arc, const double* offsets, std::int64_t u,
                        std::int64_t v) {
    const double room = arc.radius_squared / 4096;
    const double t_u = arc.centre_y - height(arc, offsets, u);
    const double t_v = arc.centre_y - height(arc, offsets, v);
    const double q_u = arc.radius_squared - t_u * t_u;
    const double q_v = arc.radius_squared - t_v * t_v;
    if (!(q_u >= room && q_v >= room)) return {0, 0, infinity};
    const double g_u = t_u / std::sqrt(q_u);
    const double g_v = t_v / std::sqrt(q_v);
    return {g_u, g_v, std::max(std::fabs(g_u), std::fabs(g_v))};
}

// An error bound of the outline's computed x over rows u .. v against its exact x there.
double outline_error(const cut_shape& s, const double* offsets, std::int64_t u, std::int64_t v) {
    if (s.arc) {
        const double y =
            std::max(std::fabs(height(s.edge, offsets, u)), std::fabs(height(s.edge, offsets, v)));
        return relative_error * (std::fabs(s.edge.centre_x) +
                                 std::sqrt(std::fabs(s.edge.radius_squared)) + 8 * (y + 1));
    }
    const double v_most = std::max(std::fabs(offsets[u - s.k_t]), std::fabs(offsets[v - s.k_t]));
    return relative_error * (v_most / std::fabs(s.flank.flank_tan) + std::fabs(s.flank.contact_x) +
                             std::fabs(s.flank.contact_y)) +
           1e-300;
}

// The first row after u, up to v, whose computed difference `diff` is positive where that
// at u is not (or the reverse), found by regula falsi (the Illinois variant, with a halving
// now and then) on the rows, fu and fv being the differences at u and v; -1 when those are
// alike or not finite. Only a guess where to look: rows between u and it may change sign
// as well.
template <class Diff>
std::int64_t sign_change(std::int64_t u, std::int64_t v, double fu, double fv, const Diff& diff) {
    if (!std::isfinite(fu) || !std::isfinite(fv)) return -1;
    const bool positive = fu > 0;
    if ((fv > 0) == positive) return -1;
    int side = 0;  // which end moved last: -1 u, 1 v
    for (int step = 0; v - u > 1 && step < 64; ++step) {
        std::int64_t m = u + (v - u) / 2;
        if (step % 4 != 3 && fu != fv) {
            const double t = static_cast<double>(v - u) * (fu / (fu - fv));
            if (t >= 1 && t <= static_cast<double>(v - u - 1)) m = u + static_cast<std::int64_t>(t);
            else m = t < 1 ? u + 1 : v - 1;
        }
        const double fm = diff(m);
        if (!std::isfinite(fm)) return -1;
        if ((fm > 0) == positive) {
            u = m;
            fu = fm;
            if (side == -1) fv /= 2;
            side = -1;
        } else {
            v = m;
            fv = fm;
            if (side == 1) fu /= 2;
            side = 1;
        }
    }
    return v - u > 1 ? -1 : v;
}

}  // namespace

void select_sweep(sweep_build build) { chosen_sweep = build; }
bool sweeps_by_runs(std::int64_t rows) {
    return chosen_sweep == sweep_build::runs ||
           (chosen_sweep == sweep_build::by_size && rows > runs_sweep_rows);
}

run_table::run_table(tooth_form& form, const double* offsets)
    : form_(form),
      offsets_(offsets),
      largest_((form.rows.size() + sweep_block - 1) / sweep_block),
      kept_(largest_.size() / 64 + 1, 0) {
    take_form_rows();
    // A sweep cuts with about three passes for every five rows; room for that spares the
    // copies (and fresh pages) of a list that grows by doubling; far larger tables grow as
    // they need.
    passes_.reserve(std::min<std::size_t>(initial_.size() * 3 / 4, std::size_t{1} << 20) + 64);
}

void run_table::take_form_rows() {
    initial_.resize(form_.rows.size());
    for (std::size_t j = 0; j < initial_.size(); ++j) initial_[j] = form_.rows[j].x;
    // Level k of the block tables holds, for each block b, the least and largest x and the
    // NaN mark of blocks b .. b + 2^k - 1: any run of blocks is two such, overlapping.
    const std::size_t blocks = largest_.size();
    initial_least_.assign(1, std::vector<double>(blocks, infinity));
    initial_largest_.assign(1, std::vector<double>(blocks, -infinity));
    initial_nan_.assign(1, std::vector<char>(blocks, 0));
    for (std::size_t j = 0; j < initial_.size(); ++j) {
        const std::size_t b = j / sweep_block;
        const double x = initial_[j];
        if (std::isnan(x)) {
            initial_nan_[0][b] = 1;
            continue;
        }
        initial_least_[0][b] = std::min(initial_least_[0][b], x);
        initial_largest_[0][b] = std::max(initial_largest_[0][b], x);
    }
    for (std::size_t span = 1; 2 * span <= blocks; span *= 2) {
        const std::size_t k = initial_least_.size() - 1;
        const std::size_t n = blocks - 2 * span + 1;
        std::vector<double> least(n), largest(n);
        std::vector<char> nan(n);
        for (std::size_t b = 0; b < n; ++b) {
            least[b] = std::min(initial_least_[k][b], initial_least_[k][b + span]);
            largest[b] = std::max(initial_largest_[k][b], initial_largest_[k][b + span]);
            nan[b] = initial_nan_[k][b] || initial_nan_[k][b + span];
        }
        initial_least_.push_back(std::move(least));
        initial_largest_.push_back(std::move(largest));
        initial_nan_.push_back(std::move(nan));
    }
    below_.assign(1, {0, -1});
    above_.clear();
    passes_.clear();
    std::fill(kept_.begin(), kept_.end(), 0);
}

run_table::stretch run_table::owner_of(std::int64_t j) const {
    const auto runs_before_split = static_cast<std::ptrdiff_t>(below_.size());
    const auto runs_after_split = static_cast<std::ptrdiff_t>(above_.size());
    // The run found last and the one after it first: a pass goes up through the runs in
    // their order.
    for (std::ptrdiff_t k = hint_; k <= hint_ + 1; ++k) {
        if (k < runs_before_split) {
            const std::int64_t next = k + 1 < runs_before_split ? below_[k + 1].first
                                      : runs_after_split > 0    ? above_.back().first
                                                                : last_row() + 1;
            if (below_[k].first <= j && j < next) {
                hint_ = k;
                return {next - 1, below_[k].owner};
            }
        } else if (k < runs_before_split + runs_after_split) {
            const std::ptrdiff_t a = runs_before_split + runs_after_split - 1 - k;
            const std::int64_t next = a > 0 ? above_[a - 1].first : last_row() + 1;
            if (above_[a].first <= j && j < next) {
                hint_ = k;
                return {next - 1, above_[a].owner};
            }
        }
    }
    // Searched from the split outwards with ever longer steps, then by halving: most rows
    // asked for lie in the runs the last passes changed.
    if (runs_after_split > 0 && above_.back().first <= j) {
        // The run holding j is the earliest of above_ (the last in row order) starting at
        // or before j: between lo (after j) and hi (at or before j).
        std::ptrdiff_t hi = runs_after_split - 1;
        std::ptrdiff_t lo = -1;
        for (std::ptrdiff_t step = 1; hi > 0; step *= 2) {
            const std::ptrdiff_t k = std::max<std::ptrdiff_t>(hi - step, 0);
            if (above_[k].first > j) {
                lo = k;
                break;
            }
            hi = k;
        }
        while (hi - lo > 1) {
            const std::ptrdiff_t mid = lo + (hi - lo) / 2;
            (above_[mid].first <= j ? hi : lo) = mid;
        }
        const std::int64_t next = hi > 0 ? above_[hi - 1].first : last_row() + 1;
        hint_ = runs_before_split + runs_after_split - 1 - hi;
        return {next - 1, above_[hi].owner};
    }
    // The run holding j is the last of below_ starting at or before j (the first starts at
    // row 0): between lo (at or before j) and hi (after j).
    std::ptrdiff_t hi = runs_before_split;
    std::ptrdiff_t lo = runs_before_split - 1;
    for (std::ptrdiff_t step = 1; below_[lo].first > j; step *= 2) {
        hi = lo;
        lo = std::max<std::ptrdiff_t>(lo - step, 0);
    }
    while (hi - lo > 1) {
        const std::ptrdiff_t mid = lo + (hi - lo) / 2;
        (below_[mid].first <= j ? lo : hi) = mid;
    }
    const std::int64_t next = lo + 1 < runs_before_split ? below_[lo + 1].first
                              : runs_after_split > 0     ? above_.back().first
                                                         : last_row() + 1;
    hint_ = lo;
    return {next - 1, below_[lo].owner};
}

double run_table::x_of(std::int32_t owner, std::int64_t j) const {
    return owner < 0 ? initial_[j] : passes_[static_cast<std::size_t>(owner)].point(offsets_, j).x;
}

bool run_table::rack_range(const cut_shape& rack, std::int64_t u, std::int64_t v, double& least,
                           double& largest) const {
    const double a = rack.point(offsets_, u).x;
    const double b = rack.point(offsets_, v).x;
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    least = std::min(a, b);
    largest = std::max(a, b);
    if (rack.arc) {
        // Across the arc's centre its x is never below its value at the centre.
        const double da = rack.edge.centre_y - height(rack.edge, offsets_, u);
        const double db = rack.edge.centre_y - height(rack.edge, offsets_, v);
        if (!((da >= 0 && db >= 0) || (da <= 0 && db <= 0))) {
            const double q = rack.edge.radius_squared;
            least = q > 0 ? rack.edge.centre_x - std::sqrt(q) : rack.edge.centre_x;
        }
    }
    return true;
}

double run_table::largest_x(std::int64_t block) {
    const auto b = static_cast<std::size_t>(block);
    if (!((kept_[b / 64] >> (b % 64)) & 1)) {
        double largest = -infinity;
        const std::int64_t end = std::min(last_row(), (block + 1) * sweep_block - 1);
        for (std::int64_t j = block * sweep_block; j <= end;) {
            const stretch s = owner_of(j);
            for (; j <= std::min(s.last, end); ++j) {
                const double x = x_of(s.owner, j);
                if (x > largest) largest = x;
            }
        }
        largest_[b] = largest;
        kept_[b / 64] |= std::uint64_t{1} << (b % 64);
    }
    return largest_[b];
}

run_table::verdict run_table::decide_own_rows(const cut_shape& rack, std::int64_t u,
                                              std::int64_t v) const {
    double rack_least = 0, rack_largest = 0;
    if (!rack_range(rack, u, v, rack_least, rack_largest)) return verdict::undecided;
    double least = infinity, largest = -infinity;
    bool nan = false;
    const auto add_row = [&](std::int64_t j) {
        const double x = initial_[j];
        if (std::isnan(x)) {
            nan = true;
        } else {
            least = std::min(least, x);
            largest = std::max(largest, x);
        }
    };
    // The whole blocks by the tables, the rows beside them one by one.
    const std::int64_t first_block = (u + sweep_block - 1) / sweep_block;
    const std::int64_t end_block = (v + 1) / sweep_block;  // past the last whole block
    if (first_block >= end_block) {
        for (std::int64_t j = u; j <= v; ++j) add_row(j);
    } else {
        for (std::int64_t j = u; j < first_block * sweep_block; ++j) add_row(j);
        for (std::int64_t j = end_block * sweep_block; j <= v; ++j) add_row(j);
        const auto count = static_cast<std::size_t>(end_block - first_block);
        const std::size_t k = static_cast<std::size_t>(std::bit_width(count) - 1);
        const auto b0 = static_cast<std::size_t>(first_block);
        const std::size_t b1 = static_cast<std::size_t>(end_block) - (std::size_t{1} << k);
        least = std::min({least, initial_least_[k][b0], initial_least_[k][b1]});
        largest = std::max({largest, initial_largest_[k][b0], initial_largest_[k][b1]});
        nan = nan || initial_nan_[k][b0] || initial_nan_[k][b1];
    }
    if (!nan && least > rack_largest) return verdict::all_cut;
    if (largest <= rack_least) return verdict::none_cut;
    return verdict::undecided;
}

run_table::verdict run_table::decide(const cut_shape& rack, std::int32_t owner, std::int64_t u,
                                     std::int64_t v) const {
    if (owner < 0) return decide_own_rows(rack, u, v);
    return decide(rack, passes_[static_cast<std::size_t>(owner)], u, v);
}

run_table::verdict run_table::decide(const cut_shape& rack, const cut_shape& own, std::int64_t u,
                                     std::int64_t v) const {
    const arc_gradients rack_arc =
        rack.arc ? gradients(rack.edge, offsets_, u, v) : arc_gradients{};
    const arc_gradients own_arc = own.arc ? gradients(own.edge, offsets_, u, v) : arc_gradients{};
    if (rack_arc.steepest == infinity || own_arc.steepest == infinity) return verdict::undecided;

    // Bounds on the exact (own x - rack x) over the rows: above `low`, below `high`.
    double low = -infinity, high = infinity;
    double margin = 4 * (outline_error(own, offsets_, u, v) + outline_error(rack, offsets_, u, v));
    if (own.arc && rack.arc) {
        const double dx = own.edge.centre_x - rack.edge.centre_x;
        const double dy = own.edge.centre_y - rack.edge.centre_y;
        low = dx + std::min(dy * rack_arc.at_u, dy * rack_arc.at_v);
        high = dx + std::max(dy * own_arc.at_u, dy * own_arc.at_v);
        // t / h(t) is as good as h(t) is, whose relative error grows with 1 + slope^2.
        const double steepest = 1 + std::max(rack_arc.steepest, own_arc.steepest);
        margin += relative_error * std::fabs(dy) * steepest * steepest * steepest / 64;
    } else {
        const double rack_u = rack.point(offsets_, u).x;
        const double rack_v = rack.point(offsets_, v).x;
        if (!std::isfinite(rack_u) || !std::isfinite(rack_v)) return verdict::undecided;
        const double du = own.point(offsets_, u).x - rack_u;
        const double dv = own.point(offsets_, v).x - rack_v;
        if (!own.arc) low = std::min(du, dv);    // linear or concave
        if (!rack.arc) high = std::max(du, dv);  // linear or convex
    }
    if (low > margin) return verdict::all_cut;
    if (high < -margin) return verdict::none_cut;
    return verdict::undecided;
}

void run_table::own(std::int64_t first, std::int64_t last, std::int32_t pass) {
    // The split moved to `first`: the runs starting before it below, the others above.
    while (!below_.empty() && below_.back().first >= first) {
        above_.push_back(below_.back());
        below_.pop_back();
    }
    while (!above_.empty() && above_.back().first < first) {
        below_.push_back(above_.back());
        above_.pop_back();
    }
    // The runs starting in first .. last + 1 give way; row last + 1 keeps its owner.
    std::int32_t after = below_.empty() ? -1 : below_.back().owner;
    while (!above_.empty() && above_.back().first <= last + 1) {
        after = above_.back().owner;
        above_.pop_back();
    }
    below_.push_back({first, pass});
    if (last < last_row()) above_.push_back({last + 1, after});
    // The blocks' largest x no longer kept, a word of 64 blocks at a time.
    const auto b0 = static_cast<std::size_t>(first / sweep_block);
    const auto b1 = static_cast<std::size_t>(last / sweep_block);
    for (std::size_t w = b0 / 64; w <= b1 / 64; ++w) {
        const std::size_t from = std::max(b0, w * 64) - w * 64;
        const std::size_t to = std::min(b1, w * 64 + 63) - w * 64;
        const std::uint64_t span =
            (to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1) &
            ~((std::uint64_t{1} << from) - 1);
        kept_[w] &= ~span;
    }
}

row_pass run_table::scan(const cut_shape& rack, std::int64_t first, std::int64_t last,
                         bool cut_before, std::int32_t& fillet_top_row) {
    row_pass pass;
    if (first > last) return pass;
    std::int64_t first_cut = -1;
    std::int64_t last_cut = -1;
    const auto finish = [&](std::int64_t end_row, bool left_early) {
        if (!cut_before) {
            witness& w = rack.arc ? arc_witness_ : flank_witness_;
            const std::int64_t kept = first_cut >= 0 ? first_cut - 1 : end_row;
            w = {kept >= first, rack, first, kept};
        }
        pass.cut = first_cut >= 0;
        pass.left_early = left_early;
        pass.visited = end_row - first + 1;
        if (pass.cut) {
            fillet_top_row = static_cast<std::int32_t>(last_cut);
            passes_.push_back(rack);
            own(first_cut, last_cut, static_cast<std::int32_t>(passes_.size() - 1));
        }
        return pass;
    };
    const auto cut_rows = [&](std::int64_t u, std::int64_t v) {
        if (first_cut < 0) first_cut = u;
        last_cut = v;
    };

    std::int64_t j = first;
    // The verdict on the longest stretch of rows j .. e, e at most `end`, that `verdict_of`
    // settles, and (exact_to) the last row the exact values are to decide after it or, when
    // it is undecided, from j. `diff` is the computed difference of the two outlines at a
    // row (positive: cut). The stretch ends where the outlines cross, found on the computed
    // differences by sign_change, or just past `end` where they do not change sign there
    // (the owner's run ends where its own pass met another); it is tried to end a few rows
    // short of the crossing, then ever further short. Where the outlines come closer at j
    // than at `end` (the two passes' runs begin together), the rows a few beyond j are tried
    // first. Failing that the end is searched by halving.
    const auto longest = [&](std::int64_t end, const auto& verdict_of, const auto& diff,
                             std::int64_t& e, std::int64_t& exact_to) {
        e = end;
        exact_to = j + exact_rows - 1;
        if (end - j < exact_rows) return verdict::undecided;
        verdict v = verdict_of(j, end);
        if (v != verdict::undecided) return v;
        const double at_j = diff(j);
        const double at_end = diff(end);
        const std::int64_t flip = sign_change(j, end, at_j, at_end, diff);
        if (flip < 0 && std::fabs(at_j) < std::fabs(at_end)) {
            for (std::int64_t ahead = exact_rows; end - (j + ahead) >= exact_rows; ahead *= 4) {
                if (verdict_of(j + ahead, end) != verdict::undecided) {
                    exact_to = j + ahead - 1;
                    return verdict::undecided;
                }
                if (ahead >= exact_rows * 16) break;
            }
        }
        const std::int64_t crossing = flip >= 0 ? flip : end + 1;
        for (std::int64_t back = exact_rows / 2; back <= exact_rows * 64; back *= 2) {
            e = crossing - back;
            if (e - j < exact_rows) {
                exact_to = crossing;
                return verdict::undecided;
            }
            v = verdict_of(j, e);
            if (v != verdict::undecided) {
                exact_to = crossing;
                return v;
            }
        }
        std::int64_t failed = e;  // the shortest stretch tried that was not settled
        do {
            e = j + (e - j) / 2;
            if (e - j < exact_rows) return verdict::undecided;
            v = verdict_of(j, e);
            if (v == verdict::undecided) failed = e;
        } while (v == verdict::undecided);
        while (failed - e > exact_rows) {  // towards the first row not settled
            const std::int64_t further = e + (failed - e) / 2;
            if (verdict_of(e + 1, further) == v) {
                e = further;
            } else {
                failed = further;
            }
        }
        return v;
    };

    // Rows the same kind of outline passed over before its first cut at the position before
    // are still at or left of it (rows are only ever cut further): where this outline lies
    // clearly right of that one, it cuts none of them either.
    const witness& before = rack.arc ? arc_witness_ : flank_witness_;
    const bool witnessed = !cut_before && before.valid;
    std::int64_t witness_from = first;  // where the witness is tried next
    std::int64_t exact_until = -1;      // rows up to this one are decided by their exact values
    // Each round passes at least one row or leaves.
    for (std::int64_t rounds = 0; j <= last; ++rounds) {
        if (rounds > last - first + 1) {
            finish(j, false);
            throw run_time_error(runaway_loop_error);
        }
        bool cutting = cut_before || first_cut >= 0;
        if (witnessed && !cutting && witness_from <= j && before.first <= j && j <= before.last) {
            std::int64_t e = 0, exact_to = 0;
            const verdict w = longest(
                std::min(before.last, last),
                [&](std::int64_t u, std::int64_t v) {
                    return decide(rack, before.shape, u, v) == verdict::none_cut
                               ? verdict::none_cut
                               : verdict::undecided;
                },
                [&](std::int64_t r) {
                    return before.shape.point(offsets_, r).x - rack.point(offsets_, r).x;
                },
                e, exact_to);
            if (w == verdict::none_cut) {
                j = e + 1;
                witness_from = exact_to + 1;
                continue;
            }
            witness_from = j + sweep_block;  // not here: the rows below decide for a while
        }
        if (!cutting && j % sweep_block == 0 && last - j >= sweep_block - 1) {
            double least = 0, largest = 0;
            if (rack_range(rack, j, j + sweep_block - 1, least, largest) &&
                largest_x(j / sweep_block) <= least) {
                j += sweep_block;
                continue;
            }
        }
        const stretch s = owner_of(j);
        verdict v = verdict::undecided;
        std::int64_t e = j - 1;
        if (j > exact_until && s.owner < 0 && cutting) {
            // The form's own rows a pass goes on cutting: each is cut this way once, and
            // their bounds seldom settle many, so all but a stretch the bounds settle at
            // once go by their exact values.
            e = std::min(s.last, last);
            v = decide_own_rows(rack, j, e);
            if (v == verdict::undecided) exact_until = e;
        } else if (j > exact_until) {
            v = longest(
                std::min(s.last, last),
                [&](std::int64_t u, std::int64_t w) { return decide(rack, s.owner, u, w); },
                [&](std::int64_t r) { return x_of(s.owner, r) - rack.point(offsets_, r).x; }, e,
                exact_until);
        }
        if (v == verdict::all_cut) {
            cut_rows(j, e);
            j = e + 1;
            continue;
        }
        if (v == verdict::none_cut) {
            if (cutting) return finish(j, true);
            j = e + 1;
            continue;
        }
        // A few rows by their exact values.
        for (const std::int64_t stop = std::min({s.last, last, exact_until}); j <= stop; ++j) {
            const double x = rack.point(offsets_, j).x;
            if (!rack.arc && !std::isfinite(x)) {
                finish(j, false);  // the cuts so far stand, fillet_top_row with them
                throw run_time_error(error::overflow);
            }
            if (x_of(s.owner, j) > x) {
                cut_rows(j, j);
                cutting = true;
            } else if (cutting) {
                return finish(j, true);
            }
        }
    }
    return finish(last, false);
}

void run_table::settle() {
    std::vector<run> runs(below_);
    runs.insert(runs.end(), above_.rbegin(), above_.rend());
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::int64_t last = k + 1 < runs.size() ? runs[k + 1].first - 1 : last_row();
        if (runs[k].owner < 0) continue;
        const cut_shape& s = passes_[static_cast<std::size_t>(runs[k].owner)];
        for (std::int64_t j = runs[k].first; j <= last; ++j) {
            form_.rows[static_cast<std::size_t>(j)] = s.point(offsets_, j);
        }
    }
}

row_pass scan_edge_arc(const edge_arc_cut& arc, run_table& table, std::int64_t first,
                       std::int64_t last, std::int32_t& fillet_top_row) {
    return table.scan({true, arc, {}, 0}, first, last, false, fillet_top_row);
}

row_pass scan_rack_flank(const rack_flank_cut& flank, run_table& table, std::int64_t k_t,
                         std::int64_t first, std::int64_t last, bool arc_cut,
                         std::int32_t& fillet_top_row) {
    return table.scan({false, {}, flank, k_t}, first, last, arc_cut, fillet_top_row);
}

}  // namespace pinaxel

#include "contour/offset_chain.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// A piece of the raw offset. `fake` marks what is no offset at all: the straight stand-in
// for a collapsed arc, and a connector closing a concave corner whose raw offsets do not
// cross. They lie nearer than D to the chain, so the slices holding them are dropped.
struct raw_piece {
    piece p;
    std::int64_t source = -1;
    bool fake = false;
};

// Loops of the slice stitching: far beyond the slices a chain can give.
constexpr std::size_t stitch_limit = 100'000'000;

piece moved(const piece& p, double s, bool& collapsed) {
    collapsed = false;
    if (!p.is_arc()) {
        const point n = s * left_of(direction_at(p, 0));
        return make_line(p.start + n, p.end + n);
    }
    // The left of a counter-clockwise arc is towards its centre.
    const double r = p.radius - s * (p.sweep > 0 ? 1 : -1);
    if (!(r > 1e-12 * p.radius)) {
        collapsed = true;
        return make_line(p.start + s * left_of(direction_at(p, 0)),
                         p.end + s * left_of(direction_at(p, 1)));
    }
    return make_arc(p.centre, r, p.start_angle, p.sweep);
}

// The scale of the coordinates, for the tolerances of "the same point".
double scale_of(std::span<const piece> chain) {
    double m = 0;
    for (const piece& p : chain)
        m = std::max({m, std::abs(p.start.x), std::abs(p.start.y), std::abs(p.end.x),
                      std::abs(p.end.y)});
    return std::max(m, 1e-6);
}

class raw_offset {
public:
    raw_offset(std::span<const piece> chain, bool closed, double s, double same)
        : chain_(chain), closed_(closed), s_(s), same_(same) {}

    std::vector<raw_piece> make() {
        std::int64_t previous = -1;  // the chain piece before, skipping points
        std::size_t first = 0;       // where the offset of the first piece is
        for (std::size_t k = 0; k < chain_.size(); ++k) {
            if (length_of(chain_[k]) <= same_) continue;
            bool collapsed = false;
            raw_piece next{moved(chain_[k], s_, collapsed), std::int64_t(k), collapsed};
            if (previous >= 0) {
                corner(chain_[std::size_t(previous)], chain_[k], out_.size() - 1, next);
            }
            if (previous < 0) first = out_.size();
            out_.push_back(next);
            previous = std::int64_t(k);
        }
        if (closed_ && out_.size() > 1) {
            raw_piece head = out_[first];
            corner(chain_[std::size_t(previous)], chain_[std::size_t(head.source)], out_.size() - 1,
                   head);
            out_[first] = head;
        }
        return std::move(out_);
    }

private:
    // The corner between the offset of a (out_[at]) and that of b (`next`, not yet placed).
    void corner(const piece& a, const piece& b, std::size_t at, raw_piece& next) {
        raw_piece& before = out_[at];
        const point e = before.p.end, st = next.p.start;
        if (distance(e, st) <= same_) return;
        const point ta = direction_at(a, 1), tb = direction_at(b, 0);
        const double turn = std::atan2(cross(ta, tb), dot(ta, tb));
        const point v = b.start;
        // Pieces that meet all but tangentially (a fillet on the root circle, turning by
        // a ten-millionth of a radian): their offsets' crossing is lost in the rounding of
        // two nearly tangent circles, and a straight step of D times the turn, a few
        // billionths of an inch, joins them instead.
        if (std::abs(turn) < 1e-6) {
            out_.push_back({make_line(e, st), -1, false});
            return;
        }
        if (turn * s_ < 0) {  // convex seen from the tool: roll round the corner
            const double from = std::atan2(e.y - v.y, e.x - v.x);
            piece roll = make_arc(v, std::abs(s_), from, turn);
            roll.start = e;
            roll.end = st;
            out_.push_back({roll, -1, false});
            return;
        }
        if (!before.fake && !next.fake) {
            const std::vector<crossing> cs = crossings_of(before.p, next.p);
            const crossing* best = nullptr;
            for (const crossing& c : cs)
                if (!best || distance(c.at, e) + distance(c.at, st) <
                                 distance(best->at, e) + distance(best->at, st))
                    best = &c;
            if (best && best->ta > 1e-12 && best->tb < 1 - 1e-12) {
                const point at_point = best->at;
                const double ta_cut = best->ta, tb_cut = best->tb;
                before.p = part_of(before.p, 0, ta_cut);
                before.p.end = at_point;
                next.p = part_of(next.p, tb_cut, 1);
                next.p.start = at_point;
                return;
            }
        }
        out_.push_back({make_line(e, st), -1, true});
    }

    std::span<const piece> chain_;
    bool closed_;
    double s_;
    double same_;
    std::vector<raw_piece> out_;
};

// Node numbers joined where crossings meet at one point.
class node_sets {
public:
    std::size_t add() {
        parent_.push_back(parent_.size());
        return parent_.size() - 1;
    }
    std::size_t find(std::size_t a) {
        while (parent_[a] != a) a = parent_[a] = parent_[parent_[a]];
        return a;
    }
    void join(std::size_t a, std::size_t b) { parent_[find(a)] = find(b); }
    std::size_t size() const { return parent_.size(); }

private:
    std::vector<std::size_t> parent_;
};

constexpr std::size_t no_node = std::size_t(-1);

struct sub_piece {
    raw_piece raw;
    std::size_t start_node = no_node;
};

struct slice {
    std::size_t first = 0, count = 0;  // into the sub-pieces, wrapping round
    std::size_t start_node = no_node, end_node = no_node;
    bool valid = true;
};

}  // namespace

namespace {

// The square of the distance from q to a box: 0 inside it.
double box_distance_squared(const box& b, point q) {
    const double dx = std::max({b.x0 - q.x, 0.0, q.x - b.x1});
    const double dy = std::max({b.y0 - q.y, 0.0, q.y - b.y1});
    return dx * dx + dy * dy;
}

// The distance from q to p, or something not below `bound` when it is not below it.
double distance_below(const piece& p, point q, double bound) {
    if (p.is_arc()) return nearest_on(p, q).distance;
    const point d = p.end - p.start, w = q - p.start;
    const double dd = dot(d, d);
    const double t = dd > 0 ? std::clamp(dot(w, d) / dd, 0.0, 1.0) : 0;
    const point off = w - t * d;
    const double squared = dot(off, off);
    return squared >= bound * bound ? bound : std::sqrt(squared);
}

}  // namespace

double distance_within(const piece_index& index, std::span<const piece> pieces, point q,
                       double reach) {
    double best = reach;
    index.near(box{q.x, q.y, q.x, q.y}, reach, [&](std::size_t k) {
        if (box_distance_squared(index.bounds(k), q) >= best * best) return;
        best = std::min(best, distance_below(pieces[k], q, best));
    });
    return best;
}

bool any_nearer(const piece_index& index, std::span<const piece> pieces, point q, double limit) {
    bool found = false;
    index.near(box{q.x, q.y, q.x, q.y}, limit, [&](std::size_t k) {
        if (found || box_distance_squared(index.bounds(k), q) >= limit * limit) return;
        found = distance_below(pieces[k], q, limit) < limit;
    });
    return found;
}

chain_offset offset_chain(std::span<const piece> chain, bool closed, double s) {
    chain_offset result;
    result.reached.assign(chain.size(), false);
    if (chain.empty() || s == 0) return result;
    const double scale = scale_of(chain);
    const double same = 1e-12 * scale;
    std::vector<raw_piece> raw = raw_offset(chain, closed, s, same).make();
    if (raw.empty()) return result;

    // Where the raw offset crosses itself: pieces that meet only at their common end are
    // neighbours, not a crossing.
    std::vector<piece> raw_pieces;
    raw_pieces.reserve(raw.size());
    for (const raw_piece& r : raw) raw_pieces.push_back(r.p);
    const piece_index raw_index(raw_pieces);
    const std::size_t n = raw.size();
    node_sets nodes;
    std::vector<std::vector<std::pair<double, std::size_t>>> cuts(n);
    for (std::size_t k = 0; k < n; ++k) {
        raw_index.near(bounds_of(raw[k].p), same, [&](std::size_t j) {
            if (j <= k) return;
            const bool after = j == k + 1;
            const bool wrap = closed && k == 0 && j == n - 1;
            // Two arcs that meet tangentially cross, in rounding, within about
            // sqrt(epsilon) times their radius of the point they share.
            const double shared_slack =
                same * 1e3 + 1e-7 * std::max(raw[k].p.radius, raw[j].p.radius);
            for (const crossing& c : crossings_of(raw[k].p, raw[j].p)) {
                if (after && distance(c.at, raw[k].p.end) <= shared_slack) continue;
                if (wrap && distance(c.at, raw[k].p.start) <= shared_slack) continue;
                const std::size_t node = nodes.add();
                cuts[k].push_back({c.ta, node});
                cuts[j].push_back({c.tb, node});
            }
        });
    }

    // The raw offset cut at every crossing, each cut a node at the start of a sub-piece.
    // A cut at a piece's very end is one at the start of the next.
    const auto joined = [&](std::size_t a, std::size_t b) {
        if (a == no_node) return b;
        if (b != no_node) nodes.join(b, a);
        return a;
    };
    std::vector<sub_piece> subs;
    std::size_t carried = no_node;  // a cut at the end of the piece before
    for (std::size_t k = 0; k < n; ++k) {
        auto& c = cuts[k];
        std::sort(c.begin(), c.end());
        const double step = same * 1e3 / std::max(length_of(raw[k].p), same);
        double from = 0;
        std::size_t from_node = carried;
        carried = no_node;
        double last_cut = -1;
        for (const auto& [t, node] : c) {
            if (t <= step) {
                from_node = joined(from_node, node);
            } else if (t >= 1 - step) {
                carried = joined(carried, node);
            } else if (t - last_cut <= step) {
                from_node = joined(from_node, node);  // the same cut again
            } else {
                sub_piece sp{raw[k], from_node};
                sp.raw.p = part_of(raw[k].p, from, t);
                subs.push_back(sp);
                from = t;
                from_node = node;
                last_cut = t;
            }
        }
        sub_piece sp{raw[k], from_node};
        if (from > 0) sp.raw.p = part_of(raw[k].p, from, 1);
        subs.push_back(sp);
    }
    if (closed) subs.front().start_node = joined(subs.front().start_node, carried);
    bool any_node = false;
    for (sub_piece& sp : subs)
        if (sp.start_node != no_node) {
            sp.start_node = nodes.find(sp.start_node);
            any_node = true;
        }

    // Slices between nodes; an open chain's ends are nodes of their own, and a closed
    // chain that never crosses itself is one slice from a node of its own.
    const std::size_t m = subs.size();
    const std::size_t chain_start = nodes.add(), chain_end = nodes.add();
    std::size_t begin = 0;
    if (closed && !any_node) subs.front().start_node = chain_start;
    if (closed)
        while (subs[begin].start_node == no_node) ++begin;
    std::vector<slice> slices;
    slice current{begin, 0, closed ? subs[begin].start_node : chain_start, no_node, true};
    for (std::size_t i = 0; i < m; ++i) {
        const std::size_t at = (begin + i) % m;
        if (current.count > 0 && subs[at].start_node != no_node) {
            current.end_node = subs[at].start_node;
            slices.push_back(current);
            current = {at, 0, subs[at].start_node, no_node, true};
        }
        ++current.count;
    }
    current.end_node = closed ? subs[begin].start_node : chain_end;
    slices.push_back(current);

    // A slice that comes nearer than D to the chain is dropped. Between two crossings the
    // raw offset is near the chain all along or nowhere, so a long slice is judged by its
    // ends and points spread over it rather than by every piece.
    const piece_index chain_index(chain);
    const double d = std::abs(s);
    // Rounding in a distance from an arc grows with its radius (a fitted piece that is
    // nearly straight has a very large one).
    double widest = 0;
    for (const piece& p : chain) widest = std::max(widest, p.radius);
    const double near_limit = d * (1 - 1e-9) - same - 1e-14 * widest;
    constexpr std::size_t judged_ends = 8, judged_between = 48;
    for (slice& sl : slices) {
        const std::size_t stride =
            sl.count <= 2 * judged_ends + judged_between ? 1 : sl.count / judged_between;
        for (std::size_t i = 0; i < sl.count && sl.valid; ++i) {
            const sub_piece& sp = subs[(sl.first + i) % m];
            if (sp.raw.fake) {
                sl.valid = false;
                break;
            }
            const bool end = i < judged_ends || i + judged_ends >= sl.count;
            if (!end && i % stride != 0) continue;
            for (double t : {.25, .5, .75}) {
                if (any_nearer(chain_index, chain, point_at(sp.raw.p, t), near_limit)) {
                    sl.valid = false;
                    break;
                }
            }
        }
    }

    // The valid slices joined end to start.
    std::vector<std::vector<std::size_t>> starting(nodes.size());
    for (std::size_t k = 0; k < slices.size(); ++k)
        if (slices[k].valid) starting[slices[k].start_node].push_back(k);
    std::vector<bool> used(slices.size(), false);
    std::vector<std::vector<std::size_t>> loops;
    std::size_t steps = 0;
    for (std::size_t k = 0; k < slices.size(); ++k) {
        if (!slices[k].valid || used[k]) continue;
        if (!closed && slices[k].start_node != chain_start) continue;
        std::vector<std::size_t> loop{k};
        used[k] = true;
        std::size_t node = slices[k].end_node;
        const std::size_t goal = closed ? slices[k].start_node : chain_end;
        bool complete = node == goal;
        while (!complete) {
            if (++steps > stitch_limit) throw run_time_error(error::overflow);
            std::size_t next = slices.size();
            for (std::size_t c : starting[node])
                if (!used[c]) {
                    next = c;
                    break;
                }
            if (next == slices.size()) break;
            used[next] = true;
            loop.push_back(next);
            node = slices[next].end_node;
            complete = node == goal;
        }
        if (complete) loops.push_back(std::move(loop));
    }
    if (loops.empty()) return result;

    // The loop to keep: a closed chain's largest of its own turning sense.
    const auto pieces_of_loop = [&](const std::vector<std::size_t>& loop) {
        std::vector<std::pair<piece, raw_piece>> out;
        for (std::size_t k : loop)
            for (std::size_t i = 0; i < slices[k].count; ++i) {
                const sub_piece& sp = subs[(slices[k].first + i) % m];
                out.push_back({sp.raw.p, sp.raw});
            }
        return out;
    };
    std::size_t keep = 0;
    if (closed) {
        const double sense = signed_area(chain);
        double best = -1;
        for (std::size_t k = 0; k < loops.size(); ++k) {
            std::vector<piece> ps;
            for (const auto& [p, r] : pieces_of_loop(loops[k])) ps.push_back(p);
            const double a = signed_area(ps);
            if (a * sense > 0 && std::abs(a) > best) {
                best = std::abs(a);
                keep = k;
            }
        }
        if (best < 0) return result;
    }
    for (const auto& [p, r] : pieces_of_loop(loops[keep])) {
        result.path.push_back(p);
        result.sources.push_back(r.source);
        if (r.source >= 0 && !r.fake && length_of(p) > same * 1e3)
            result.reached[std::size_t(r.source)] = true;
    }
    // Pieces joined end to start exactly.
    for (std::size_t k = 0; k + 1 < result.path.size(); ++k)
        result.path[k + 1].start = result.path[k].end;
    if (closed && !result.path.empty()) result.path.front().start = result.path.back().end;
    return result;
}

}  // namespace pinaxel

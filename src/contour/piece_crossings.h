#pragma once
// Where two pieces of a chain cross, and an index that finds the pieces near a box
// without trying every pair: a uniform grid over the chain's bounds, each cell listing the
// pieces whose bounds meet it (cells and lists packed in two arrays).
//
//   for (const crossing& c : crossings_of(a, b)) ... // c.ta on a, c.tb on b, c.at

#include <cstdint>
#include <span>
#include <vector>

#include "contour/bulge_polyline.h"

namespace pinaxel {

struct crossing {
    double ta = 0;  // parameter on the first piece
    double tb = 0;  // parameter on the second
    point at;
};

// The points where a and b meet: a line and a line once, a line and an arc or two arcs at
// most twice. Parallel lines and concentric arcs, which meet nowhere or along a stretch,
// give none. Parameters are clamped to [0, 1]; a point within a few units in the last place
// of a piece's end counts as on it.
std::vector<crossing> crossings_of(const piece& a, const piece& b);

class piece_index {
public:
    explicit piece_index(std::span<const piece> pieces);
    // Calls visit(k) once for each piece k whose bounds meet `b` grown by `margin`.
    template <class Visit>
    void near(const box& b, double margin, Visit&& visit) const {
        const cell_range r = cells_of(b, margin);
        ++stamp_;
        for (std::int64_t j = r.j0; j <= r.j1; ++j)
            for (std::int64_t i = r.i0; i <= r.i1; ++i) {
                const std::size_t cell = std::size_t(j * columns_ + i);
                for (std::uint32_t e = starts_[cell]; e < starts_[cell + 1]; ++e) {
                    const std::uint32_t k = entries_[e];
                    if (seen_[k] == stamp_) continue;
                    seen_[k] = stamp_;
                    visit(std::size_t(k));
                }
            }
    }

    // The bounds of piece k, as indexed.
    const box& bounds(std::size_t k) const { return boxes_[k]; }

private:
    struct cell_range {
        std::int64_t i0, j0, i1, j1;
    };
    cell_range cells_of(const box& b, double margin) const;

    std::vector<box> boxes_;
    box all_;
    double cell_ = 1;
    std::int64_t columns_ = 1, rows_ = 1;
    std::vector<std::uint32_t> starts_;   // per cell, into entries_; one more at the end
    std::vector<std::uint32_t> entries_;  // piece numbers
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t stamp_ = 0;
};

}  // namespace pinaxel

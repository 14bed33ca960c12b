#pragma once
// The offset of a chain of lines and arcs: the path whose every point lies at distance D
// from the chain on one side, as a wire or a cutter of radius D follows it.
//
// Terms:
//   tool side    the side the path runs on: left of the chain's direction for D > 0.
//   raw offset   each piece moved D to the tool side: a line to a parallel line, an arc to
//                an arc about the same centre (its radius grown or shrunk by D), so arcs
//                stay arcs. An arc that turns towards the tool with a radius not above D
//                collapses: it has no offset.
//   corner       where two pieces meet at an angle. Convex seen from the tool (the chain
//                turns away from it), the path rolls round it on an arc of radius D about
//                the corner; concave, the two raw offsets are trimmed where they cross.
//   slice        a stretch of the raw offset between two places where it crosses itself.
//                A slice that comes nearer than D to the chain is a loop the tool would cut
//                into the part (a fillet tighter than D, a gap narrower than 2 D) and is
//                dropped; the others join into the path.
//   reached      a piece of the chain some part of whose offset is on the path: the tool
//                touches it. A piece that is not reached, and the material on it, is left.
//
//   const chain_offset o = offset_chain(pieces_of(outline), true, -.0065);
//   // o.path: closed, .0065 to the right of a counter-clockwise outline (outside it)

#include <cstdint>
#include <span>
#include <vector>

#include "contour/bulge_polyline.h"
#include "contour/piece_crossings.h"

namespace pinaxel {

struct chain_offset {
    std::vector<piece> path;
    // Per path piece: the chain piece it is the offset of, or -1 for a roll round a corner.
    std::vector<std::int64_t> sources;
    // Per chain piece: whether the tool touches it.
    std::vector<bool> reached;
};

// A closed chain gives the closed path round it (the largest, where a narrow neck splits
// the offset in several; the others are left), an open chain the path from beside its
// start to beside its end. Empty when nothing of the offset stays (a hole narrower than 2 D).
chain_offset offset_chain(std::span<const piece> chain, bool closed, double distance);

// The distance from q to the nearest piece of `pieces` (indexed by `index`), looked for
// within `reach`; `reach` itself when none is nearer.
double distance_within(const piece_index& index, std::span<const piece> pieces, point q,
                       double reach);
// Whether some piece lies nearer to q than `limit`.
bool any_nearer(const piece_index& index, std::span<const piece> pieces, point q, double limit);

}  // namespace pinaxel

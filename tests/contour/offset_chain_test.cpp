#include "contour/offset_chain.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace pinaxel {
namespace {

constexpr double pi = std::numbers::pi;

// Counter-clockwise figures. The square and the circle offset to known areas; the notch
// (a half circle of radius .3 cut into the top of a 4 x 2 block, as one arc or as 40
// chords) and the slot (.2 wide, 1 deep) have places an offset beyond .3 or .1 cannot reach.
bulge_polyline square() { return {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true}; }
bulge_polyline circle() { return {{{1, 0, 1}, {-1, 0, 1}}, true}; }
bulge_polyline notch(int chords) {
    bulge_polyline b{{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}}, true};
    if (chords == 0) {
        b.vertices.push_back({2.3, 2, -1});
    } else {
        for (int k = 0; k < chords; ++k) {
            const double a = -pi * k / chords;
            b.vertices.push_back({2 + .3 * std::cos(a), 2 + .3 * std::sin(a), 0});
        }
    }
    b.vertices.push_back({1.7, 2, 0});
    b.vertices.push_back({0, 2, 0});
    return b;
}
bulge_polyline slot() {
    return {{{0, 0, 0},
             {4, 0, 0},
             {4, 2, 0},
             {2.1, 2, 0},
             {2.1, 1, 0},
             {1.9, 1, 0},
             {1.9, 2, 0},
             {0, 2, 0}},
            true};
}

// Every path piece starts where the one before ends, and every point of it lies at the
// offset distance from the chain: no nearer (it would cut the part), no farther (each
// piece is an offset or a roll round a corner). Rounding of sin, cos and the crossings
// stays far below 1e-9 on figures of a few units.
void expect_true_offset(const std::vector<piece>& chain, const chain_offset& o, double d,
                        const std::string& name) {
    const piece_index index(chain);
    for (std::size_t k = 0; k < o.path.size(); ++k) {
        const piece& p = o.path[k];
        const piece& next = o.path[(k + 1) % o.path.size()];
        EXPECT_LT(distance(p.end, next.start), 1e-9) << name << " gap after piece " << k;
        for (double t = 0; t <= 1; t += .125) {
            const double at = distance_within(index, chain, point_at(p, t), 2 * d);
            EXPECT_NEAR(at, d, 1e-9) << name << " piece " << k << " t " << t;
        }
    }
}

struct offset_case {
    const char* name;
    bulge_polyline figure;
    double distance;       // > 0 to the left (inside), < 0 outside
    double area;           // of the path; 0: not checked
    std::size_t left = 0;  // chain pieces not reached
};

class OffsetChain : public testing::TestWithParam<offset_case> {};

TEST_P(OffsetChain, IsTheTrueOffsetAndSaysWhatIsLeft) {
    const offset_case& c = GetParam();
    const std::vector<piece> chain = pieces_of(c.figure);
    const chain_offset o = offset_chain(chain, true, c.distance);
    ASSERT_FALSE(o.path.empty());
    expect_true_offset(chain, o, std::abs(c.distance), c.name);
    if (c.area != 0) {
        EXPECT_NEAR(signed_area(o.path), c.area, 1e-9);
    }
    const auto left = std::count(o.reached.begin(), o.reached.end(), false);
    EXPECT_EQ(std::size_t(left), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, OffsetChain,
    testing::Values(
        // Outside a square: four rolls of radius .1; inside: the sharp corners trimmed.
        offset_case{"square_outside", square(), -.1, 1 + 4 * .1 + pi * .01},
        offset_case{"square_inside", square(), .1, .64},
        offset_case{"circle_outside", circle(), -.5, pi * 2.25},
        offset_case{"circle_inside", circle(), .5, pi * .25},
        // The notch's arc collapses beyond its radius; its chords are each trimmed away.
        offset_case{"notch_arc_clear", notch(0), -.25, 0},
        offset_case{"notch_arc_left", notch(0), -.35, 0, 1},
        offset_case{"notch_chords_clear", notch(40), -.25, 0},
        offset_case{"notch_chords_left", notch(40), -.35, 0, 40},
        // Across a slot narrower than 2 D: its walls and bottom are left.
        offset_case{"slot_clear", slot(), -.09, 0}, offset_case{"slot_left", slot(), -.15, 0, 3}),
    [](const testing::TestParamInfo<offset_case>& i) { return std::string(i.param.name); });

TEST(OffsetChain, NothingStaysInsideAHoleNarrowerThanTwiceTheOffset) {
    EXPECT_TRUE(offset_chain(pieces_of(circle()), true, 1.5).path.empty());
    EXPECT_TRUE(offset_chain(pieces_of(square()), true, .6).path.empty());
}

TEST(OffsetChain, AnOpenChainRunsFromBesideItsStartToBesideItsEnd) {
    // Three sides of the square, outside: two rolls, and the ends offset square to the ends.
    const bulge_polyline open{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false};
    const std::vector<piece> chain = pieces_of(open);
    const chain_offset o = offset_chain(chain, false, -.1);
    ASSERT_EQ(o.path.size(), 5U);
    EXPECT_NEAR(o.path.front().start.y, -.1, 1e-12);
    EXPECT_NEAR(o.path.back().end.y, 1.1, 1e-12);
    EXPECT_EQ(o.sources, (std::vector<std::int64_t>{0, -1, 1, -1, 2}));
}

}  // namespace
}  // namespace pinaxel

#include "plotfile/gear_chain.h"

#include <cmath>

#include "platform/checked_math.h"

namespace pinaxel {

namespace {

// The vertices of one pitch from the tip-land middle of the tooth at c, and the place of
// its root-land middle among them.
struct pitch_vertices {
    std::vector<vertex> vertices;
    std::size_t root_middle = 0;
};

pitch_vertices one_pitch(const gear_record& gear, const flank_fit& flank, double c) {
    const double q = checked::div(pi, gear.tooth_count);
    const double at = gear.tip_half_angle, ar = gear.start_roll_angle;
    const std::vector<polar_point>& knots = flank.knots;
    const std::size_t m = knots.size() - 1;
    pitch_vertices out;
    const auto put = [&](double radius, double angle, double bulge) {
        out.vertices.push_back({radius * std::cos(angle), radius * std::sin(angle), bulge});
    };
    if (at != 0) put(gear.outside_diameter / 2, c, std::tan(at / 4));
    // The counter-clockwise flank of the tooth at c, down: the piece from knot k + 1 to
    // knot k is the mirror image of the one up, walked backwards, so its bulge is the same.
    for (std::size_t k = m; k > 0; --k)
        put(knots[k].radius, c + knots[k].angle, flank.bulges[k - 1]);
    if (ar != 0) {
        put(knots[0].radius, c + knots[0].angle, std::tan(ar / 4));
        out.root_middle = out.vertices.size();
        put(gear.root_diameter / 2, c + q, std::tan(ar / 4));
    } else {
        out.root_middle = out.vertices.size();  // the root corner is the middle
    }
    const double next = c + 2 * q;
    for (std::size_t k = 0; k < m; ++k)
        put(knots[k].radius, next - knots[k].angle, flank.bulges[k]);
    // The tip corner, then the half tip land; without one the corner is the next centre.
    if (at != 0) put(knots[m].radius, next - knots[m].angle, std::tan(at / 4));
    return out;
}

}  // namespace

std::vector<piece> gear_chain(const gear_record& gear, const flank_fit& flank, double start,
                              bool from_tip, int pitches) {
    const double pitch = 2 * checked::div(pi, gear.tooth_count);
    const double first = from_tip ? start : start - pitch / 2;
    // One pitch more than asked, to begin at a root middle.
    std::vector<vertex> all;
    std::size_t begin = 0;
    for (int p = 0; p <= pitches; ++p) {
        pitch_vertices v = one_pitch(gear, flank, first + p * pitch);
        if (p == 0 && !from_tip) begin = v.root_middle;
        all.insert(all.end(), v.vertices.begin(), v.vertices.end());
    }
    const std::size_t per = all.size() / std::size_t(pitches + 1);
    bulge_polyline line;
    line.vertices.assign(all.begin() + std::ptrdiff_t(begin),
                         all.begin() + std::ptrdiff_t(begin + per * std::size_t(pitches) + 1));
    return pieces_of(line);
}

}  // namespace pinaxel

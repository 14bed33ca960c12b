#pragma once
// The lines of a tool path taken apart, and the check that its circular moves run along
// their lands: a controller moves from the written start to the written end about the
// written centre, the way G02 (clockwise) or G03 (counter-clockwise) says, so a move
// whose end is its start, or lies behind it, goes (almost) all the way round the gear.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "geometry/gear_record.h"
#include "plotfile/plot_fixture.h"

namespace pinaxel::testing {

// One line of a tool path.
struct move_line {
    std::string word;  // "" for a pair, "G01", "G02", "G03", or "X" alone (modal G01)
    double x = 0, y = 0, i = 0, j = 0;
    bool circular() const { return word == "G02" || word == "G03"; }
};

// A number of the general text: optional minus, digits with an optional point, no 0 before
// the point of a magnitude below 1, no exponent.
inline const char* const general_number = "(-?(?:[1-9][0-9]*(?:\\.[0-9]*[1-9])?|\\.[0-9]*[1-9]|0))";

inline move_line parse_move(const std::string& line) {
    static const std::regex pair(std::string("^") + general_number + "," + general_number + "$");
    static const std::regex move(std::string("^(G0[123])?X") + general_number + "Y" +
                                 general_number + "(?:I" + general_number + "J" + general_number +
                                 ")?$");
    std::smatch m;
    move_line l;
    if (std::regex_match(line, m, pair)) {
        l.x = std::stod(m[1]);
        l.y = std::stod(m[2]);
        return l;
    }
    if (!std::regex_match(line, m, move)) {
        ADD_FAILURE() << "not a tool-path line: " << line;
        return l;
    }
    l.word = m[1].matched ? m[1].str() : "X";
    l.x = std::stod(m[2]);
    l.y = std::stod(m[3]);
    if (m[4].matched) {
        l.i = std::stod(m[4]);
        l.j = std::stod(m[5]);
    }
    EXPECT_EQ(m[4].matched, l.circular()) << line;
    return l;
}

inline std::vector<move_line> moves_of(const std::string& text) {
    std::vector<move_line> moves;
    for (const std::string& line : lines_of(text)) moves.push_back(parse_move(line));
    return moves;
}

// Whether a controller takes the radii of a circular move's written ends about its centre,
// in inches: within .0005 in of each other, and within the larger of .005 mm and 0.1 % of
// the radius (the rule of controllers that keep the radius from the start).
inline bool radii_accepted(double start_radius, double end_radius) {
    const double d = std::abs(end_radius - start_radius);
    return d <= .0005 && d <= std::max(.005 / 25.4, .001 * std::max(start_radius, end_radius));
}

// What is wrong with a circular move from s to e about c, counter-clockwise with `ccw`;
// empty when a controller runs it along its piece: the written ends differ, lie on one
// circle about the centre as both controllers' rules take it (radii_accepted), and its
// swept angle (from the start to the end the way its word turns) does not exceed the angle
// between its end radii by more than the angle the resolution spans at its radius.
inline std::string circular_fault(double sx, double sy, double ex, double ey, double cx, double cy,
                                  bool ccw, double resolution) {
    if (ex == sx && ey == sy) return "a circular move that ends where it starts";
    const double start_radius = std::hypot(sx - cx, sy - cy);
    const double end_radius = std::hypot(ex - cx, ey - cy);
    if (!radii_accepted(start_radius, end_radius))
        return "end radius " + std::to_string(end_radius) + ", start radius " +
               std::to_string(start_radius);
    const double start_angle = std::atan2(sy - cy, sx - cx);
    const double end_angle = std::atan2(ey - cy, ex - cx);
    const double turn = ccw ? end_angle - start_angle : start_angle - end_angle;
    double swept = std::fmod(turn + 4 * pi, 2 * pi);
    if (swept == 0) swept = 2 * pi;  // both ends on one ray: a whole turn
    const double between = std::abs(std::remainder(end_angle - start_angle, 2 * pi));
    if (swept - between > resolution / start_radius)
        return "sweeps " + std::to_string(swept) + " rad between radii " + std::to_string(between) +
               " rad apart";
    return {};
}

// The first circular move of a tool path that would not run along its piece, described
// (circular_fault); empty when there is none.
inline std::string arc_fault(const std::vector<move_line>& moves, double resolution) {
    for (std::size_t k = 1; k < moves.size(); ++k) {
        const move_line& m = moves[k];
        if (!m.circular()) continue;
        const double sx = moves[k - 1].x, sy = moves[k - 1].y;
        const std::string fault =
            circular_fault(sx, sy, m.x, m.y, sx + m.i, sy + m.j, m.word == "G03", resolution);
        if (!fault.empty()) return "line " + std::to_string(k + 1) + ": " + fault;
    }
    return {};
}

}  // namespace pinaxel::testing

#pragma once
// The lines of a tool path taken apart, and the check that its circular moves run along
// their lands: a controller moves from the written start to the written end about the
// written centre, the way G02 (clockwise) or G03 (counter-clockwise) says, so a move
// whose end is its start, or lies behind it, goes (almost) all the way round the gear.

#include <gtest/gtest.h>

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

// The first circular move that would not run along its land, described; empty when there
// is none. Each move's written ends must differ, lie within the controller's .0005 in of
// one circle about its centre, and its swept angle (from the start to the end the way its
// word turns) must not exceed the angle between its end radii by more than the angle the
// resolution spans at its radius.
inline std::string arc_fault(const std::vector<move_line>& moves, double resolution) {
    for (std::size_t k = 1; k < moves.size(); ++k) {
        const move_line& m = moves[k];
        if (!m.circular()) continue;
        const double sx = moves[k - 1].x, sy = moves[k - 1].y;
        const double cx = sx + m.i, cy = sy + m.j;
        const std::string where = "line " + std::to_string(k + 1) + ": ";
        if (m.x == sx && m.y == sy) return where + "a circular move that ends where it starts";
        const double start_radius = std::hypot(sx - cx, sy - cy);
        const double end_radius = std::hypot(m.x - cx, m.y - cy);
        if (std::abs(end_radius - start_radius) > .0005)
            return where + "end radius " + std::to_string(end_radius) + ", start radius " +
                   std::to_string(start_radius);
        const double start_angle = std::atan2(sy - cy, sx - cx);
        const double end_angle = std::atan2(m.y - cy, m.x - cx);
        const double turn = m.word == "G03" ? end_angle - start_angle : start_angle - end_angle;
        double swept = std::fmod(turn + 4 * pi, 2 * pi);
        if (swept == 0) swept = 2 * pi;  // both ends on one ray: a whole turn
        const double between = std::abs(std::remainder(end_angle - start_angle, 2 * pi));
        if (swept - between > resolution / start_radius)
            return where + "sweeps " + std::to_string(swept) + " rad between radii " +
                   std::to_string(between) + " rad apart";
    }
    return {};
}

}  // namespace pinaxel::testing

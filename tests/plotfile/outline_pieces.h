#pragma once
// A written outline read back as straight and circular pieces, without any of the
// writers' code, and measured against the rows of the tooth form: the DXF drawing (ARC
// entities, POLYLINE vertices with their bulges), the SVG path data (M, L, A, Z, an arc's
// centre found from its ends, radius and flags) and the tool path (G01 or bare X Y moves,
// G02/G03 about the centre I, J from the move's start, as a controller runs them).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/gear_record.h"
#include "plotfile/plot_fixture.h"
#include "plotfile/tool_path_lines.h"

namespace pinaxel::testing {

struct point {
    double x = 0, y = 0;
};
inline double distance(point a, point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A piece from a to b: straight, or about `centre` by `sweep` radians (+ counter-clockwise).
struct outline_piece {
    point a, b;
    bool arc = false;
    point centre;
    double radius = 0;
    double sweep = 0;

    // The point a fraction u of the way along.
    point at(double u) const {
        if (!arc) return {a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
        const double start = std::atan2(a.y - centre.y, a.x - centre.x);
        return {centre.x + radius * std::cos(start + u * sweep),
                centre.y + radius * std::sin(start + u * sweep)};
    }

    double distance_to(point p) const {
        if (!arc) {
            const double dx = b.x - a.x, dy = b.y - a.y, dd = dx * dx + dy * dy;
            const double t =
                dd > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / dd, 0.0, 1.0) : 0.0;
            return distance(p, {a.x + t * dx, a.y + t * dy});
        }
        const double start = std::atan2(a.y - centre.y, a.x - centre.x);
        double rel = std::atan2(p.y - centre.y, p.x - centre.x) - start;
        if (sweep < 0) rel = -rel;
        rel = std::fmod(rel + 4 * pi, 2 * pi);
        if (rel <= std::abs(sweep)) return std::abs(distance(p, centre) - radius);
        return std::min(distance(p, at(0)), distance(p, at(1)));
    }

    // A piece about the gear centre: a land.
    bool on_land() const { return arc && std::hypot(centre.x, centre.y) < 1e-9; }

    // A circle about the chord's middle that holds the whole piece: a minor arc lies within
    // half its chord plus its sagitta of there, any arc within its radius of its centre.
    point middle() const { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
    double reach() const {
        const double half = distance(a, b) / 2;
        if (!arc) return half;
        const double around = radius + distance(middle(), centre);
        if (std::abs(sweep) > pi) return around;
        return std::min(around, half + radius * (1 - std::cos(sweep / 2)));
    }
};

inline outline_piece straight_piece(point a, point b) {
    outline_piece p;
    p.a = a;
    p.b = b;
    return p;
}

// An arc from a to b of bulge tan(sweep / 4).
inline outline_piece bulge_piece(point a, point b, double bulge) {
    if (bulge == 0) return straight_piece(a, b);
    const double f = (1 - bulge * bulge) / (4 * bulge);
    const point c{(a.x + b.x) / 2 - f * (b.y - a.y), (a.y + b.y) / 2 + f * (b.x - a.x)};
    return {a, b, true, c, distance(a, c), 4 * std::atan(bulge)};
}

// An arc from a about c, the way G02 (clockwise) or G03 turns, to the ray through b.
inline outline_piece centre_piece(point a, point b, point c, bool clockwise) {
    const double from = std::atan2(a.y - c.y, a.x - c.x), to = std::atan2(b.y - c.y, b.x - c.x);
    double turn = std::fmod(to - from + 4 * pi, 2 * pi);
    if (turn == 0) turn = 2 * pi;
    return {a, b, true, c, distance(a, c), clockwise ? turn - 2 * pi : turn};
}

inline std::vector<outline_piece> dxf_pieces(const std::string& text) {
    std::vector<std::string> lines = lines_of(text);
    for (std::string& l : lines) l.erase(0, l.find_first_not_of(' '));
    std::vector<outline_piece> out;
    std::vector<std::pair<point, double>> vertices;  // of the polyline being read
    bool closed = false;
    const auto end_polyline = [&] {
        const std::size_t n = vertices.size();
        for (std::size_t k = 0; k + 1 < n + (closed ? 1 : 0); ++k)
            out.push_back(bulge_piece(vertices[k].first, vertices[(k + 1) % n].first,
                                      vertices[k].second));
        vertices.clear();
    };
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
        if (lines[k] != "0") continue;
        const std::string& entity = lines[k + 1];
        std::size_t g = k + 2;
        double v10 = 0, v20 = 0, v40 = 0, v42 = 0, v50 = 0, v51 = 0;
        int v70 = 0;
        for (; g + 1 < lines.size() && lines[g] != "0"; g += 2) {
            const std::string& code = lines[g];
            const double v = std::strtod(lines[g + 1].c_str(), nullptr);
            if (code == "10") v10 = v;
            if (code == "20") v20 = v;
            if (code == "40") v40 = v;
            if (code == "42") v42 = v;
            if (code == "50") v50 = v;
            if (code == "51") v51 = v;
            if (code == "70") v70 = int(v);
        }
        if (entity == "ARC") {
            const double s = v50 / 180 * pi, e = v51 / 180 * pi;
            const double sweep = std::fmod(e - s + 4 * pi, 2 * pi);
            const point c{v10, v20};
            out.push_back({{c.x + v40 * std::cos(s), c.y + v40 * std::sin(s)},
                           {c.x + v40 * std::cos(e), c.y + v40 * std::sin(e)},
                           true,
                           c,
                           v40,
                           sweep});
        } else if (entity == "POLYLINE") {
            closed = (v70 & 1) != 0;
        } else if (entity == "VERTEX") {
            vertices.push_back({{v10, v20}, v42});
        } else if (entity == "SEQEND") {
            end_polyline();
        }
    }
    return out;
}

inline std::vector<outline_piece> svg_pieces(const std::string& text) {
    std::vector<outline_piece> out;
    static const std::regex path("<path d=\"([^\"]*)\"");
    static const std::regex token("[MLAZ]|-?[0-9.]+(?:e-?[0-9]+)?");
    for (auto p = std::sregex_iterator(text.begin(), text.end(), path); p != std::sregex_iterator();
         ++p) {
        const std::string data = (*p)[1];
        std::vector<std::string> t;
        for (auto k = std::sregex_iterator(data.begin(), data.end(), token);
             k != std::sregex_iterator(); ++k)
            t.push_back(k->str());
        point here, start;
        const auto number = [&](std::size_t k) { return std::strtod(t.at(k).c_str(), nullptr); };
        for (std::size_t k = 0; k < t.size();) {
            if (t[k] == "M") {
                here = start = {number(k + 1), number(k + 2)};
                k += 3;
            } else if (t[k] == "L") {
                const point end{number(k + 1), number(k + 2)};
                out.push_back(straight_piece(here, end));
                here = end;
                k += 3;
            } else if (t[k] == "A") {
                const double r = number(k + 1);
                const bool large = t.at(k + 4) == "1", sweep = t.at(k + 5) == "1";
                const point end{number(k + 6), number(k + 7)};
                // The centre on the chord's bisector, on the side the flags pick.
                const double hx = (here.x - end.x) / 2, hy = (here.y - end.y) / 2;
                const double root =
                    std::sqrt(std::max(0.0, (r * r - hx * hx - hy * hy) / (hx * hx + hy * hy)));
                const double sign = large != sweep ? 1 : -1;
                const point c{sign * root * hy + (here.x + end.x) / 2,
                              -sign * root * hx + (here.y + end.y) / 2};
                out.push_back(centre_piece(here, end, c, !sweep));
                here = end;
                k += 8;
            } else if (t[k] == "Z") {
                if (here.x != start.x || here.y != start.y)
                    out.push_back(straight_piece(here, start));
                k += 1;
            } else {
                ADD_FAILURE() << "unexpected path data " << t[k];
                return out;
            }
        }
    }
    return out;
}

// The moves of a tool path or program: the first point (or a G00) places the tool. Words
// are read by hand, a letter and the number after it (a regex takes minutes over the
// hundred thousand lines of a whole gear in the sanitizer build).
inline std::vector<outline_piece> gcode_pieces(const std::string& text) {
    std::vector<outline_piece> out;
    bool placed = false;
    point here;
    int mode = 1;  // G00 .. G03
    for (const std::string& line : lines_of(text)) {
        if (line.starts_with("(")) continue;
        double x = 0, y = 0, i = 0, j = 0;
        bool has_x = false;
        const char* at = line.c_str();
        if (line.find(',') != std::string::npos) {  // an "X,Y" pair
            x = std::strtod(at, nullptr);
            y = std::strtod(at + line.find(',') + 1, nullptr);
            has_x = true;
        } else {
            while (*at) {
                const char c = *at++;
                char* end = nullptr;
                const double v = std::strtod(at, &end);
                if (end == at) continue;  // a letter without a number, or a blank
                at = end;
                if (c == 'G') mode = int(v);
                if (c == 'X') x = v, has_x = true;
                if (c == 'Y') y = v;
                if (c == 'I') i = v;
                if (c == 'J') j = v;
            }
        }
        if (!has_x) continue;
        const point end{x, y};
        if (placed && mode != 0) {
            if (mode == 2 || mode == 3)
                out.push_back(centre_piece(here, end, {here.x + i, here.y + j}, mode == 2));
            else out.push_back(straight_piece(here, end));
        }
        here = end;
        placed = true;
    }
    return out;
}

// The first circular piece a controller would not run along it (circular_fault).
inline std::string piece_arc_fault(const std::vector<outline_piece>& pieces, double resolution) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const outline_piece& p = pieces[k];
        if (!p.arc) continue;
        const std::string fault = circular_fault(p.a.x, p.a.y, p.b.x, p.b.y, p.centre.x, p.centre.y,
                                                 p.sweep > 0, resolution);
        if (!fault.empty()) return "move " + std::to_string(k + 1) + ": " + fault;
    }
    return {};
}

// The row polyline of both flanks of the tooth centred at `centre` (radians): root
// corner, the rows a step reached, tip corner, on either side.
inline std::vector<std::vector<point>> flank_polylines(const gear_record& g, const tooth_form& form,
                                                       double centre) {
    const double q = pi / g.tooth_count;
    std::vector<std::vector<point>> flanks;
    for (const double side : {1.0, -1.0}) {
        std::vector<std::pair<double, double>> polar{{g.root_diameter / 2, q - g.start_roll_angle}};
        for (const form_point& r : form.rows)
            if (r.x > 0) polar.push_back({std::hypot(r.x, r.y), std::atan(r.x / r.y)});
        polar.push_back({g.outside_diameter / 2, g.tip_half_angle});
        std::vector<point> f;
        for (const auto& [radius, angle] : polar)
            f.push_back({radius * std::cos(centre + side * angle),
                         radius * std::sin(centre + side * angle)});
        flanks.push_back(f);
    }
    return flanks;
}

// Both ways: the largest distance from a row to the nearest piece, and from a point of a
// flank piece (17 along each; both its ends within `reach` of a flank) to the rows'
// polyline, for the tooth centred at `centre`; pieces with no end within 1.25 half pitches
// of it are left to other teeth, and lands (arcs about the centre, or straight moves
// along a land's circle within `rounding`) are no flank pieces.
struct outline_deviation {
    double rows_to_outline = 0;
    double outline_to_rows = 0;
    double worst() const { return std::max(rows_to_outline, outline_to_rows); }
};

inline double polyline_distance(point p, const std::vector<point>& line, std::size_t first = 0,
                                std::size_t last = std::numeric_limits<std::size_t>::max()) {
    double best = std::numeric_limits<double>::infinity();
    last = std::min(last, line.size() - 1);
    for (std::size_t k = first; k < last; ++k)
        best = std::min(best, straight_piece(line[k], line[k + 1]).distance_to(p));
    return best;
}

// The row nearest a point.
inline std::size_t nearest_row(point p, const std::vector<point>& line) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < line.size(); ++k)
        if (distance(p, line[k]) < distance(p, line[best])) best = k;
    return best;
}

inline outline_deviation measure_outline(const std::vector<outline_piece>& pieces,
                                         const gear_record& g, const tooth_form& form,
                                         double centre, double reach, double rounding) {
    // The tooth's rows lie within a half pitch of its centre line, and their nearest pieces
    // a rounding further.
    const double window = 1.25 * pi / g.tooth_count;
    const auto near = [&](point p) {
        return std::abs(std::remainder(std::atan2(p.y, p.x) - centre, 2 * pi)) <= window;
    };
    std::vector<outline_piece> nearby;
    for (const outline_piece& p : pieces)
        if (near(p.a) || near(p.b)) nearby.push_back(p);
    outline_deviation d;
    const std::vector<std::vector<point>> flanks = flank_polylines(g, form, centre);
    std::vector<std::pair<point, double>> bounds;
    for (const outline_piece& p : nearby) bounds.push_back({p.middle(), p.reach()});
    for (const std::vector<point>& flank : flanks) {
        std::size_t last = 0;  // the piece nearest the row before, likely near this one too
        for (const point& row : flank) {
            if (nearby.empty()) break;
            double best = nearby[last].distance_to(row);
            for (std::size_t k = 0; k < nearby.size(); ++k) {
                if (distance(row, bounds[k].first) - bounds[k].second > best) continue;
                const double e = nearby[k].distance_to(row);
                if (e < best) best = e, last = k;
            }
            d.rows_to_outline = std::max(d.rows_to_outline, best);
        }
    }
    // A land stepped in straight moves: its ends and middle on a land's circle, to the
    // rounding of the grid.
    const auto on_circle = [&](const outline_piece& p, double radius) {
        return std::abs(std::hypot(p.a.x, p.a.y) - radius) <= rounding &&
               std::abs(std::hypot(p.b.x, p.b.y) - radius) <= rounding &&
               std::abs(std::hypot(p.at(.5).x, p.at(.5).y) - radius) <= rounding;
    };
    for (const outline_piece& p : nearby) {
        if (p.on_land() || on_circle(p, g.root_diameter / 2) ||
            on_circle(p, g.outside_diameter / 2))
            continue;
        // A flank piece of this tooth: both ends near one of its flanks.
        for (const std::vector<point>& flank : flanks) {
            if (!(polyline_distance(p.a, flank) <= reach && polyline_distance(p.b, flank) <= reach))
                continue;
            for (int s = 0; s <= 16; ++s)
                d.outline_to_rows =
                    std::max(d.outline_to_rows, polyline_distance(p.at(s / 16.0), flank));
        }
    }
    return d;
}

}  // namespace pinaxel::testing

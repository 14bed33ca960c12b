#pragma once
// A plane chain of straight pieces and circular arcs: the one geometric value the CAM stages
// hand on, from the fitted outline through its offset to the program writer.
//
// Terms:
//   vertex  a point and the bulge of the piece from it to the next vertex.
//   bulge   tan(sweep / 4) of an arc piece, positive counter-clockwise (as DXF defines it);
//           0 is a straight piece.
//   piece   one straight segment or circular arc, worked out from two vertices: its ends,
//           and for an arc its centre, radius, start angle and signed sweep. A point of a
//           piece is found by its parameter t, 0 at the start and 1 at the end, along the
//           segment or the sweep.
//   chain   pieces one after another, each starting where the one before ends; closed when
//           the last ends where the first starts.
//
//   const piece p = make_arc({0, 0}, 1, 0, pi / 2);   // quarter circle from (1, 0) to (0, 1)
//   point_at(p, .5);                                   // (.7071, .7071)

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace pinaxel {

struct point {
    double x = 0;
    double y = 0;
};

inline point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
inline point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
inline point operator*(double k, point a) { return {k * a.x, k * a.y}; }
inline double dot(point a, point b) { return a.x * b.x + a.y * b.y; }
inline double cross(point a, point b) { return a.x * b.y - a.y * b.x; }
inline double norm(point a) { return std::hypot(a.x, a.y); }
inline double distance(point a, point b) { return norm(a - b); }
// The vector turned a quarter turn counter-clockwise: the left normal of a direction.
inline point left_of(point a) { return {-a.y, a.x}; }

struct vertex {
    double x = 0;
    double y = 0;
    double bulge = 0;
};

struct bulge_polyline {
    std::vector<vertex> vertices;
    bool closed = false;
    std::size_t piece_count() const {
        if (vertices.size() < 2) return 0;
        return closed ? vertices.size() : vertices.size() - 1;
    }
};

struct piece {
    point start;
    point end;
    // Arcs only (sweep != 0): the centre, the radius, the angle of the start seen from the
    // centre and the sweep, radians, positive counter-clockwise, |sweep| < 2 pi.
    point centre;
    double radius = 0;
    double start_angle = 0;
    double sweep = 0;
    bool is_arc() const { return sweep != 0; }
};

piece make_line(point start, point end);
piece make_arc(point centre, double radius, double start_angle, double sweep);
// The piece from vertex a (with its bulge) to vertex b.
piece piece_between(const vertex& a, const vertex& b);
// tan(sweep / 4); 0 for a straight piece.
double bulge_of(const piece& p);

point point_at(const piece& p, double t);
// The unit direction of travel at t.
point direction_at(const piece& p, double t);
double length_of(const piece& p);

// The part of p from parameter t0 to t1 (t0 < t1), and p run backwards.
piece part_of(const piece& p, double t0, double t1);
piece reversed(const piece& p);

// The parameter of the point of p nearest to q, in [0, 1], and its distance.
struct nearest_point {
    double t = 0;
    double distance = 0;
};
nearest_point nearest_on(const piece& p, point q);

// The parameter of a point lying on p's line or circle, not clamped: below 0 or above 1
// when it lies beyond an end.
double parameter_of(const piece& p, point q);

struct box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
box bounds_of(const piece& p);

// The pieces of a polyline in order.
std::vector<piece> pieces_of(const bulge_polyline& line);

// The area a closed chain encloses, positive when it runs counter-clockwise.
double signed_area(std::span<const piece> chain);

}  // namespace pinaxel

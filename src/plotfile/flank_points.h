#pragma once
// The flank of a tooth form as points about the gear centre, worked out once for a plot
// that goes round every tooth of the gear: each row that a step reached (x > 0) as its
// distance from the gear centre, sqrt(x^2 + y^2), and its angle from the tooth centre
// line, atan(x / y). A plot adds the tooth's own angle to it, so every tooth gets the same
// values it would get by working them out again.
//
//   const flank_points flank(form);
//   for (const flank_point& p : flank.points()) out.vertex(p.radius, a + p.angle());

#include <vector>

#include "geometry/gear_record.h"

namespace pinaxel {

class flank_point {
public:
    explicit flank_point(const form_point& row);

    double radius;
    // atan(x / y). A row whose division fails (y = 0: 11; beyond the double range: 6)
    // raises that error when its angle is asked for, as the division itself would.
    double angle() const { return known_ ? angle_ : failed_angle(); }

private:
    double failed_angle() const;
    form_point row_;
    double angle_ = 0;
    bool known_ = false;
};

class flank_points {
public:
    explicit flank_points(const tooth_form& form);
    // In the order of the rows, from the root up.
    const std::vector<flank_point>& points() const { return points_; }

private:
    std::vector<flank_point> points_;
};

}  // namespace pinaxel

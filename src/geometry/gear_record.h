#pragma once
// The gear set: three independent spur gears (gear index 0, 1, 2 for Gear 1..Gear 3), each
// with the values typed or computed on the gear data form and the values tooth-form
// generation leaves behind, plus its generated tooth-form table.
//
// Units: lengths in inches, diametral pitch in teeth per inch of pitch diameter,
// pressure_angle in degrees, every other angle in radians (counter-clockwise from +x).

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/remembered_tangent.h"

namespace pinaxel {

// 4 * arctan(1), the pi every formula of the program uses.
inline const double pi = 4.0 * std::atan(1.0);

inline constexpr int gear_count = 3;

// The gears' plot colours when no configuration gives them (none read, or one read only in
// part): light red, light blue and yellow for Gears 1, 2, 3.
inline constexpr std::array<std::int16_t, gear_count> default_plot_colours{12, 9, 14};

struct gear_record {
    double pressure_angle = 0;   // degrees; numeric value of the pressure-angle combo text
    double diametral_pitch = 0;  // P
    double tooth_count = 0;      // N, a double used as typed (20.5 stays 20.5)
    double pitch_diameter = 0;
    double outside_diameter = 0;
    double root_diameter = 0;
    double fillet_radius = 0;         // edge radius of the generating rack tooth
    double nctt = 0;                  // tooth thickness along the pitch circle
    double tip_half_angle = 0;        // half the angle of the top land; 0 for a pointed tooth
    double form_base_height = 0;      // height of row 0 of the tooth form: Rr * cos(pi / N)
    std::int32_t fillet_top_row = 0;  // top of the fillet and undercut rows
    double start_roll_angle = 0;      // half the angle of the root land
    double increment_exponent = 0;    // log10(1 / increment) of the last generation
    std::int16_t plot_colour = 0;

    bool operator==(const gear_record&) const = default;
};

// One point of a tooth-form row in the tooth-centred gear frame (a tooth centred on +y, the
// table holding its right-hand flank). Rows that no step reached hold (0, 0).
struct form_point {
    double x = 0;
    double y = 0;
};

// The tooth-form table: row k lies at height form_base_height + k * increment. Rows are
// not limited to 16-bit subscripts; a table that does not fit in memory is refused with
// error 7.
struct tooth_form {
    std::vector<form_point> rows;

    std::int32_t last_row() const { return static_cast<std::int32_t>(rows.size()) - 1; }
};

// The working copy of one gear while it is generated, listed as wires or cut-plotted,
// plus the state of the simulated generating cut.
struct generation_context {
    // Copies of the gear record, always taken in this order by the commands.
    double tooth_count = 0;
    double pressure_angle = 0;
    double pitch_diameter = 0;
    double outside_diameter = 0;
    double root_diameter = 0;
    double nctt = 0;
    double fillet_radius = 0;

    double increment = 0;           // rack step in inches; the step control changes it
    double increment_exponent = 0;  // log10(1 / increment) as chosen; fixes the row spacing
    double pressure_angle_rad = 0;
    double flank_slope = 0;          // slope of the cutting rack flank (negative)
    double flank_intercept = 0;      // where that flank crosses the y axis at travel 0
    double rack_corner_x = 0;        // flank meets tip line, rack centred on x = 0
    double tip_flat_half_width = 0;  // half the straight part of the rack tip line
    double rack_travel = 0;
    double start_roll_angle = 0;  // tip_flat_half_width / (pitch_diameter / 2)
    double mean_step = 0;         // rack step of the undercut sweep
    // The step control holds one increment for most envelope steps, and with it the
    // carried flank's slope.
    remembered_tangent carried_slope;
};

// Wire list last computed: diameter[j] and centre_distance[j] (wire centre to gear centre)
// of the j-th wire recorded.
struct wire_table {
    std::vector<double> diameter;
    std::vector<double> centre_distance;

    std::int32_t last_entry() const { return static_cast<std::int32_t>(diameter.size()) - 1; }
};

// The program-wide values: the three gears with their tables and the mould allowances.
struct gear_set {
    std::array<gear_record, gear_count> records{};
    std::array<tooth_form, gear_count> forms{};
    double cavity_expansion = 1.0;  // mould cavity expansion factor
    double electrode_overburn = 0;  // diametral allowance of the electrode, inches
};

}  // namespace pinaxel

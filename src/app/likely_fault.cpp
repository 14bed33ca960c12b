#include "app/likely_fault.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

#include "generation/missing_values.h"
#include "generation/safety_limits.h"
#include "geometry/pitch_text.h"
#include "geometry/row_grid.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// The tooth size as it was given: "diametral pitch 10", or "module 2.5" for a module.
std::string pitch_named(const std::string& pitch_text) {
    const std::optional<std::string_view> module = module_text(pitch_text);
    return module ? "module " + std::string(*module) : "diametral pitch " + pitch_text;
}

// The most rows a tooth form can have before one of the generation's bounds stops it: the
// table itself (flank reserves twice the rows up to the outside circle), and, long before
// that, the undercut sweep, which visits about a tenth of rows * rows and stops at
// sweep_visit_ceiling (about 220 000 rows).
double row_limit() {
    const double sweep_rows = std::sqrt(10.0 * double(sweep_visit_ceiling));
    return std::min(double(max_table_rows) / 2, sweep_rows);
}

// The rows flank expects from the form base up to the outside circle, as it sizes its
// table; infinite when the increment's exponent does not read.
double rows_needed(const gear_record& r, const std::string& increment) {
    try {
        const double inc = text_to_number(increment);
        const double scale = checked::power_of_ten(checked::decimal_exponent(inc));
        const double lambda = std::numbers::pi / 2 - std::numbers::pi / r.tooth_count;
        return (r.outside_diameter / 2 - std::sin(lambda) * r.root_diameter / 2) * scale;
    } catch (const run_time_error&) {
        return HUGE_VAL;
    }
}

std::string number(double v) { return format_general(v); }

}  // namespace

std::optional<std::string> likely_fault(const batch_request& q, const gear_record& r) {
    const double inc = [&] {
        try {
            return text_to_number(q.increment);
        } catch (const run_time_error&) {
            return 0.0;
        }
    }();
    // The program's own messages already name these.
    if (!(inc > 0 && r.tooth_count >= 3) || !missing_values(r).empty()) return std::nullopt;
    // What the user typed for this gear (under Mold, Gears 2 and 3 are derived).
    const bool own = q.typed_gear() == q.gear - 1;
    const bool typed_pitch = own && q.pitch_diameter;
    const bool typed_outside = own && q.outside_diameter;
    const bool typed_root = own && q.root_diameter;
    const double od = r.outside_diameter, pd = r.pitch_diameter, rd = r.root_diameter;
    const std::string outside = "outside diameter " + number(od);
    const std::string root = "root diameter " + number(rd);

    if (!(r.pressure_angle < 90))
        return "pressure angle " + number(r.pressure_angle) + " is not below 90 degrees";
    if (!(rd < od)) {
        if (typed_outside && !typed_root) return outside + " is not above the " + root;
        return root + " is not below the " + outside;
    }
    if (!(rd < pd && pd < od)) {
        const std::string pitch = "pitch diameter " + number(pd);
        if (typed_outside && !typed_pitch && !(pd < od))
            return outside + " is not above the " + pitch;
        if (typed_root && !typed_pitch && !(rd < pd)) return root + " is not below the " + pitch;
        return pitch + " is not between the " + root + " and the " + outside;
    }
    const double circular_pitch = std::numbers::pi * pd / r.tooth_count;
    if (!(r.nctt < circular_pitch))
        return "NCTT " + number(r.nctt) + " leaves no space between the teeth (the circular " +
               "pitch is " + number(circular_pitch) + ")";

    // The size of the tooth against the increment. An increment outside the list (.0001 to
    // .030) is the likely fault; with one from the list it is the size: the diameters if
    // typed, else the diametral pitch that Calculate values derived them from.
    const bool listed_increment = inc >= .0001 && inc <= .030;
    const std::string size = typed_outside || typed_root || !q.calculate_values
                                 ? outside
                                 : pitch_named(q.diametral_pitch);
    const double depth = (od - rd) / 2;
    if (inc > depth) {
        const std::string tooth = "the whole depth " + number(depth) + " of the tooth";
        if (!listed_increment) return "increment " + q.increment + " is coarser than " + tooth;
        return size + " leaves " + tooth + ", less than the increment " + q.increment;
    }
    if (rows_needed(r, q.increment) > row_limit()) {
        const std::string rows = " needs more rows than the limit";
        return (inc < .0001 ? "increment " + q.increment : size) + rows;
    }
    if (r.tooth_count < 4)
        return "tooth count " + number(r.tooth_count) + " is below what the rack can generate";
    return std::nullopt;
}

}  // namespace pinaxel

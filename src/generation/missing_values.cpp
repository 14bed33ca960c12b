/*
 * Finds which of a gear's values are not above zero and words a message naming them with what they
 * hold. A single table drives both the test and the wording.
 */
#include "generation/missing_values.h"

#include <cmath>

#include "geometry/field_reading.h"
#include "platform/number_text.h"

namespace pinaxel {

namespace {

struct needed {
    gear_field field;
    double gear_record::*value;
};

// The order here is the order of the names in the message. The tooth count and the fillet radius
// are not tested.
constexpr needed tested[] = {
    {gear_field::pressure_angle, &gear_record::pressure_angle},
    {gear_field::pitch_diameter, &gear_record::pitch_diameter},
    {gear_field::outside_diameter, &gear_record::outside_diameter},
    {gear_field::root_diameter, &gear_record::root_diameter},
    {gear_field::nctt, &gear_record::nctt},
};

}  // namespace

std::vector<gear_field> missing_values(const gear_record& record) {
    std::vector<gear_field> missing;
    for (const needed& v : tested)
        if (!(record.*v.value > 0)) missing.push_back(v.field);
    return missing;
}

std::string missing_values_message(const gear_record& record) {
    const std::vector<gear_field> missing = missing_values(record);
    std::string names;
    for (std::size_t k = 0; k < missing.size(); ++k) {
        // Three names read "a, b and c": the second gets a comma, the last gets "and".
        names += k == 0 ? "" : k + 1 == missing.size() ? " and " : ", ";
        for (const needed& n : tested) {
            if (n.field != missing[k]) continue;
            const double v = record.*n.value;
            names += std::string(field_name(n.field)) + ' ' +
                     (std::isfinite(v) ? format_general(v) : std::string("not finite"));
        }
    }
    return names.empty() ? names : names + " must be above 0";
}

}  // namespace pinaxel

/*
 * Turns the list from missing_values into one line: the message text first, then in brackets the
 * options that set those values, in the same order.
 */
#include "app/silent_end.h"

#include <vector>

#include "generation/missing_values.h"

namespace pinaxel {

namespace {

const char* option_of(gear_field field) {
    switch (field) {
    case gear_field::pressure_angle: return "--pressure-angle";
    case gear_field::pitch_diameter: return "--pitch-diameter";
    case gear_field::outside_diameter: return "--outside-diameter";
    case gear_field::root_diameter: return "--root-diameter";
    case gear_field::nctt: return "--nctt";
    default: return "";  // not tested by the command
    }
}

}  // namespace

std::string silent_end_message(const gear_record& r) {
    const std::vector<gear_field> missing = missing_values(r);
    if (missing.empty()) return "Not generated: a value the generation needs is missing";
    std::string options;
    // The comma goes before each option but the first, so two missing values read
    // "--outside-diameter, --root-diameter".
    for (std::size_t k = 0; k < missing.size(); ++k)
        options += (k == 0 ? "" : ", ") + std::string(option_of(missing[k]));
    return "Not generated: " + missing_values_message(r) + " (" + options + ")";
}

}  // namespace pinaxel

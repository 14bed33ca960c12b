#include "app/silent_end.h"

#include <cmath>
#include <vector>

#include "platform/number_text.h"

namespace pinaxel {

std::string silent_end_message(const gear_record& r) {
    struct needed {
        const char* name;
        double value;
        const char* option;
    };
    const needed values[] = {
        {"pressure angle", r.pressure_angle, "--pressure-angle"},
        {"pitch diameter", r.pitch_diameter, "--pitch-diameter"},
        {"outside diameter", r.outside_diameter, "--outside-diameter"},
        {"root diameter", r.root_diameter, "--root-diameter"},
        {"NCTT", r.nctt, "--nctt"},
    };
    std::vector<const needed*> missing;
    for (const needed& v : values) {
        if (!(v.value > 0)) missing.push_back(&v);
    }
    if (missing.empty()) return "Not generated: a value the generation needs is missing";

    std::string names, options;
    for (std::size_t k = 0; k < missing.size(); ++k) {
        const char* joint = k == 0 ? "" : k + 1 == missing.size() ? " and " : ", ";
        const double v = missing[k]->value;
        names += joint + std::string(missing[k]->name) + ' ' +
                 (std::isfinite(v) ? format_general(v) : std::string("not finite"));
        options += (k == 0 ? "" : ", ") + std::string(missing[k]->option);
    }
    return "Not generated: " + names + " must be above 0 (" + options + ")";
}

}  // namespace pinaxel

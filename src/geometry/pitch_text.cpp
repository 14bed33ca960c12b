/*
 * Splits off a leading "m" first, and that alone decides whether the number is divided into 25.4
 * or taken as the pitch itself.
 */
#include "geometry/pitch_text.h"

#include <algorithm>

#include "geometry/length_unit.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"

namespace pinaxel {

// The result points into the caller's characters and must not outlive them.
std::optional<std::string_view> module_text(std::string_view pitch_text) {
    const std::size_t first = pitch_text.find_first_not_of(' ');
    if (first == std::string_view::npos || (pitch_text[first] != 'm' && pitch_text[first] != 'M'))
        return std::nullopt;
    const std::string_view module = pitch_text.substr(first + 1);
    // With nothing but blanks after the "m" the search gives npos; the min turns that into an
    // empty view where substr would throw.
    return module.substr(std::min(module.size(), module.find_first_not_of(' ')));
}

double diametral_pitch_of_text(std::string_view text) {
    const std::optional<std::string_view> module = module_text(text);
    if (!module) return text_to_number(text);
    const double m = text_to_number(*module);
    // Tested before dividing, so a module of 0 gives 0 and not a division error.
    return m == 0 ? 0.0 : checked::div(millimetres_per_inch, m);
}

double field_text_value(gear_field field, std::string_view text) {
    return field == gear_field::diametral_pitch ? diametral_pitch_of_text(text)
                                                : text_to_number(text);
}

}  // namespace pinaxel

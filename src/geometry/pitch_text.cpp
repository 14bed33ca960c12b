#include "geometry/pitch_text.h"

#include "geometry/length_unit.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"

namespace pinaxel {

double diametral_pitch_of_text(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || (text[first] != 'm' && text[first] != 'M'))
        return text_to_number(text);
    const double module = text_to_number(text.substr(first + 1));
    return module == 0 ? 0.0 : checked::div(mm_per_inch, module);
}

}  // namespace pinaxel

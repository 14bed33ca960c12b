// The display pattern "#.###############" of the gear form's text boxes.

#include "platform/decimal_digits.h"
#include "platform/number_text.h"

namespace pinaxel {

std::string format_display(double v) {
    const decimal_digits d = round_to_decimals(v, 15);
    char text[fixed_text_capacity + 1];
    char* end = text;
    // A negative value keeps its minus even when its digits round away: -0.5 -> "-.5",
    // -1e-17 -> "-.". Negative zero is not negative: -0.0 -> ".".
    if (v < 0) *end++ = '-';
    // No digit before the point, the point always there, no trailing zeros:
    // 2 -> "2.", 0.25 -> ".25", 0 -> ".", pi / 20 -> ".15707963267949" (the 16th decimal
    // 0.157079632679489|66 rounds up into a trailing zero that is then dropped).
    end =
        write_fixed(end, d, {.zero_before_point = false, .point_always = true, .min_decimals = 0});
    return std::string(text, end);
}

double displayed_value(double v) { return text_to_number(format_display(v)); }

}  // namespace pinaxel

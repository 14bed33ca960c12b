// The number pattern "0.###############" of DXF group values.

#include "platform/decimal_digits.h"
#include "platform/number_text.h"

namespace pinaxel {

std::string format_dxf(double v) {
    const decimal_digits d = round_to_decimals(v, 15);
    char text[fixed_text_capacity + 1];
    char* end = text;
    // The minus only when a digit other than 0 is written: -0.5 -> "-0.5", but
    // -1e-17 -> "0." (all fifteen decimals are zero).
    if (d.negative && d.count > 0) *end++ = '-';
    // At least one digit before the point and the point always: 2 -> "2.", 0 -> "0.",
    // 0.25 -> "0.25"; large and tiny values stay plain: 1e20 -> "100000000000000000000.",
    // 1e-20 -> "0.".
    end = write_fixed(end, d, {.zero_before_point = true, .point_always = true, .min_decimals = 0});
    return std::string(text, end);
}

}  // namespace pinaxel

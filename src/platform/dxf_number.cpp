// The number pattern "0.###############" of DXF group values.

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/decimal_digits.h"
#include "platform/number_text.h"

namespace pinaxel {

static_assert(fixed_text_capacity + 1 <= number_text_capacity);
static_assert(scaled_text_room + 1 <= number_text_capacity);

constexpr fixed_layout dxf_layout{
    .zero_before_point = true, .point_always = true, .min_decimals = 0};

char* write_dxf(char* out, double v) {
    // The drawing's coordinates: |v| * 10^15 rounded to an integer q, whose last fifteen
    // digits are the decimals. -2.5 -> q = 2500000000000000 -> "-2.5"; 0.25 -> "0.25".
    std::uint64_t q;
    if (nearest_scaled_integer(v, 15, q)) {
        if (std::signbit(v) && q != 0) *out++ = '-';
        return write_scaled(out, q, 15, dxf_layout);
    }
    const decimal_digits d = round_to_decimals(v, 15);
    // The minus only when a digit other than 0 is written: -0.5 -> "-0.5", but
    // -1e-17 -> "0." (all fifteen decimals are zero).
    if (d.negative && d.count > 0) *out++ = '-';
    // At least one digit before the point and the point always: 2 -> "2.", 0 -> "0.",
    // 0.25 -> "0.25"; large and tiny values stay plain: 1e20 -> "100000000000000000000.",
    // 1e-20 -> "0.".
    return write_fixed(out, d, dxf_layout);
}

std::string format_dxf(double v) {
    char text[number_text_capacity];
    return std::string(text, write_dxf(text, v));
}

}  // namespace pinaxel

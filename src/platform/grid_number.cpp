#include "platform/grid_number.h"

#include <cmath>

#include "platform/decimal_digits.h"
#include "platform/number_text.h"

namespace pinaxel {

namespace {
constexpr std::uint64_t plain_limit = 1'000'000'000'000'000;  // 10^15
}

grid_number::grid_number(double scale) : scale_(scale) {
    if (!(scale >= 1 && scale <= static_cast<double>(plain_limit)) || scale != std::floor(scale)) return;
    const auto s = static_cast<std::uint64_t>(scale);
    std::uint64_t power = 1;
    for (int e = 0; e <= 15; ++e, power *= 10) {
        if (power % s == 0) {
            decimals_ = e;
            step_ = power / s;
            step_limit_ = (plain_limit - 1) / step_;
            return;
        }
    }
}

char* grid_number::write(char* out, std::int64_t k) const {
    const std::uint64_t steps = k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    if (step_ == 0 || steps > step_limit_) return write_general_plain(out, static_cast<double>(k) / scale_);
    // n = 52 at e = 4 -> ".0052"; 40000 -> "4"; 12345 -> "1.2345"; 0 -> "0", as the
    // general text writes zero.
    if (steps == 0) {
        *out++ = '0';
        return out;
    }
    if (k < 0) *out++ = '-';
    return write_scaled(out, steps * step_, decimals_,
                        {.zero_before_point = false, .point_always = false, .min_decimals = 0});
}

}  // namespace pinaxel

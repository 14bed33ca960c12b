#include "platform/grid_number.h"

#include <cmath>
#include <cstring>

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
    if (step_ == 0 || steps > step_limit_) return write_general(out, static_cast<double>(k) / scale_);
    // n = 52 at e = 4 -> ".0052"; 40000 -> "4"; 12345 -> "1.2345"; 0 -> "0".
    if (steps == 0) {
        *out++ = '0';
        return out;
    }
    if (k < 0) *out++ = '-';
    // The digits of n with at least one before the point: n = 52 at e = 4 -> "00052",
    // written as ".0052" without its 0 before the point and its trailing zeros.
    char digits[24];
    const int length = static_cast<int>(write_digits(digits, steps * step_, decimals_ + 1) - digits);
    const int whole = length - decimals_;
    if (whole > 1 || digits[0] != '0') {
        std::memcpy(out, digits, static_cast<std::size_t>(whole));
        out += whole;
    }
    int last = length;
    while (last > whole && digits[last - 1] == '0') --last;
    if (last > whole) {
        *out++ = '.';
        std::memcpy(out, digits + whole, static_cast<std::size_t>(last - whole));
        out += last - whole;
    }
    return out;
}

}  // namespace pinaxel

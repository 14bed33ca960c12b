#include "platform/grid_number.h"

#include <cmath>

#include "platform/decimal_digits.h"
#include "platform/number_text.h"

namespace pinaxel {

namespace {
constexpr std::uint64_t plain_limit = 1'000'000'000'000'000;  // 10^15

// n * 10^-e, n > 0, in the general text's layout: no zero before the point, no trailing
// zeros, no point for a whole number. The digits go straight to their place, one cell to
// the right, and only the few before the point move back for it: the tool path writes
// millions of these. 123456 at e = 4 -> "12.3456", 52 at 4 -> ".0052", 40000 at 4 -> "4".
char* write_grid_digits(char* out, std::uint64_t n, int e) {
    while (e > 0 && n % 10 == 0) {  // a division by a constant: a multiply and a shift
        n /= 10;
        --e;
    }
    if (e == 0) return write_digits(out, n, 1);
    char* const digits = out + 1;
    char* const end = write_digits(digits, n, 1);
    const int length = static_cast<int>(end - digits);
    if (length > e) {
        const int whole = length - e;
        for (int i = 0; i < whole; ++i) out[i] = digits[i];
        out[whole] = '.';
        return end;
    }
    // Below 1: the point, the zeros after it, then the digits.
    const int zeros = e - length;
    for (int i = length - 1; i >= 0; --i) digits[zeros + i] = digits[i];
    for (int i = 0; i < zeros; ++i) digits[i] = '0';
    out[0] = '.';
    return end + zeros;
}
}  // namespace

grid_number::grid_number(double scale) : scale_(scale) {
    if (!(scale >= 1 && scale <= static_cast<double>(plain_limit)) || scale != std::floor(scale))
        return;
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
    const std::uint64_t steps =
        k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    if (step_ == 0 || steps > step_limit_)
        return write_general_plain(out, static_cast<double>(k) / scale_);
    // n = 52 at e = 4 -> ".0052"; 40000 -> "4"; 12345 -> "1.2345"; 0 -> "0", as the
    // general text writes zero.
    if (steps == 0) {
        *out++ = '0';
        return out;
    }
    if (k < 0) *out++ = '-';
    return write_grid_digits(out, steps * step_, decimals_);
}

}  // namespace pinaxel

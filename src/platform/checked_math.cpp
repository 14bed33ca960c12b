#include "platform/checked_math.h"

#include <cmath>
#include <limits>

#include "platform/run_time_error.h"

namespace pinaxel::checked {

double div(double a, double b) {
    if (b == 0.0) throw run_time_error(error::division_by_zero);
    return finite(a / b);
}

double finite(double v) {
    if (!std::isfinite(v)) throw run_time_error(error::overflow);
    return v;
}

double sqrt(double v) {
    if (v < 0.0) throw run_time_error(error::illegal_function_call);
    return finite(std::sqrt(v));
}

double log(double v) {
    if (!(v > 0.0)) throw run_time_error(error::illegal_function_call);
    return finite(std::log(v));
}

double nearest(double v) { return std::nearbyint(v); }

namespace {
template <typename Int>
Int to_int(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= double(std::numeric_limits<Int>::min()) &&
          r <= double(std::numeric_limits<Int>::max()))) {
        throw run_time_error(error::overflow);
    }
    return static_cast<Int>(r);
}
}  // namespace

std::int32_t to_int32(double v) { return to_int<std::int32_t>(v); }
std::int16_t to_int16(double v) { return to_int<std::int16_t>(v); }

double decimal_exponent(double v) {
    if (v == 0.0) throw run_time_error(error::division_by_zero);
    if (!(v > 0.0)) throw run_time_error(error::illegal_function_call);
    const long double wide = std::log(1.0L / static_cast<long double>(v)) / std::log(10.0L);
    return finite(static_cast<double>(wide));
}

double power_of_ten(double e) { return finite(std::pow(10.0, e)); }

}  // namespace pinaxel::checked

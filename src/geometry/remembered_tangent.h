#pragma once
// The one speed-up the generating cut keeps between envelope steps: the step control holds
// one increment for most steps, so the carried flank's slope tan(pi/2 - delta + alpha)
// is the same number step after step.

#include <bit>
#include <cmath>
#include <cstdint>

namespace pinaxel {

// tan(x), taken again only when x is not the last argument (the same double, bit for bit:
// tan(-0) is -0).
class remembered_tangent {
public:
    double of(double x) {
        if (std::bit_cast<std::uint64_t>(x) != argument_bits_ || !taken_) {
            argument_bits_ = std::bit_cast<std::uint64_t>(x);
            value_ = std::tan(x);
            taken_ = true;
        }
        return value_;
    }

private:
    bool taken_ = false;
    std::uint64_t argument_bits_ = 0;
    double value_ = 0;
};

}  // namespace pinaxel

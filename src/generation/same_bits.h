#pragma once
// Whether two doubles are the same number to the bit: what a result worked out elsewhere
// (on another thread, or before the values it depends on were final) is compared with.

#include <bit>
#include <cstdint>

namespace pinaxel {

inline bool same_bits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace pinaxel

#pragma once
// Upper case of the letters a..z in a byte of code page 437 text; every other byte (the
// accented letters of the upper half included) is its own upper case. Access letters and
// help topic names are compared in this form.

#include <cstdint>

namespace pinaxel {

inline std::uint8_t upper(std::uint8_t c) {
    return (c >= 'a' && c <= 'z') ? std::uint8_t(c - 32) : c;
}

}  // namespace pinaxel

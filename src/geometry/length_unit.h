#pragma once
// The length unit a plot file is written in. Designs are in inches inside (and in the data
// file); a file in millimetres has every length times 25.4, and the lengths typed for it
// (the resolution, the tolerance, the feed per minute) and the limits of a controller are
// read in the file's unit.
//
//   units_per_inch(length_unit::millimetre)   // 25.4: 2 in -> 50.8 mm

#include <string_view>

namespace pinaxel {

enum class length_unit { inch, millimetre };

inline constexpr double millimetres_per_inch = 25.4;

// 1 for inches, 25.4 for millimetres.
inline constexpr double units_per_inch(length_unit unit) {
    return unit == length_unit::millimetre ? millimetres_per_inch : 1.0;
}

// "in" or "mm", as the command line and an SVG's sizes name them.
inline constexpr std::string_view unit_word(length_unit unit) {
    return unit == length_unit::millimetre ? "mm" : "in";
}

}  // namespace pinaxel

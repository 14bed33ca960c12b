#pragma once
// The length unit a plot file is written in. Designs are in inches inside; a writer
// multiplies each length by units_per_inch as it turns it into text, and reads the
// resolution and the limits of a controller in the file's unit.

namespace pinaxel {

enum class length_unit { inch, millimetre };

inline constexpr double millimetres_per_inch = 25.4;

// 1 for inches, 25.4 for millimetres.
inline constexpr double units_per_inch(length_unit unit) {
    return unit == length_unit::millimetre ? millimetres_per_inch : 1.0;
}

}  // namespace pinaxel

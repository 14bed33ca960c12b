#pragma once
// The unit a file's lengths are written in. A design is always held in inches (the data
// file stores inches, every computation works in them); a plot file or a report may be
// written in millimetres instead, each length times 25.4, and the lengths typed for it
// (a resolution, a tolerance, a feed per minute) are then read in millimetres as well.
//
//   const double k = per_inch(length_unit::mm);   // 25.4: 2 in -> 50.8 mm

#include <string_view>

namespace pinaxel {

enum class length_unit { in, mm };

inline constexpr double mm_per_inch = 25.4;

// How many of `unit` make an inch.
constexpr double per_inch(length_unit unit) { return unit == length_unit::mm ? mm_per_inch : 1.0; }

// "in" or "mm", as the command line and the files' comments name them.
constexpr std::string_view unit_word(length_unit unit) {
    return unit == length_unit::mm ? "mm" : "in";
}

}  // namespace pinaxel

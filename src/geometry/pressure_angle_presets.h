#pragma once
// The four pressure-angle presets offered by the pressure-angle combo box of every gear, and
// the standard proportions Calculate values takes from them.
//
// Outside diameter (N + addendum) / P, root diameter (N - dedendum) / P and rack edge
// radius fillet / P, with N teeth and diametral pitch P. Several constants are the
// single-precision numbers the proportions were first written with, widened to double:
// they show in the fifteenth decimal of the computed values (for 20 teeth at P 10 the
// "20 Stub" outside diameter reads 2.160000002384186, not 2.16).

#include <array>
#include <optional>
#include <string_view>

namespace pinaxel {

struct pressure_angle_preset {
    std::string_view text;  // the combo item, matched exactly ("20 stub" is no preset)
    double pressure_angle;  // degrees
    double addendum;        // teeth added to N for the outside diameter
    double dedendum;        // teeth taken from N for the root diameter
    double fillet;          // rack edge radius times P
};

// In the order of the combo box items.
inline constexpr std::array<pressure_angle_preset, 4> pressure_angle_presets{{
    {"14.5", 14.5, 2.0, double(2.314f), double(0.209f)},
    {"20", 20.0, 2.0, 2.5, double(0.3f)},
    {"25", 25.0, 2.0, 2.5, double(0.3f)},
    {"20 Stub", 20.0, double(1.6f), 2.0, double(0.3f)},
}};

// The preset whose item text equals `text` exactly, if any.
std::optional<pressure_angle_preset> find_preset(std::string_view text);

}  // namespace pinaxel

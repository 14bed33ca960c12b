#pragma once
// What a screen plot shows, as plain values: the plot type and gears chosen on the screen
// plot options, the reference lines ticked on the line options, the measuring wire
// selected in each gear's wire list, and whether the prompt line is printed. The forms
// gather them from their controls; the batch tool fills them from its options.

#include <array>
#include <cstdint>
#include <string>

#include "geometry/gear_record.h"

namespace pinaxel {

// The four screen plot types, in the order of their option buttons.
enum class plot_type {
    tooth = 0,        // "1 Tooth centered on Y+ axis"
    space = 1,        // "1 Space centered on Y+ axis"
    whole_tooth = 2,  // "Whole gear, tooth on Y+ axis"
    whole_space = 3,  // "Whole gear, space on Y+ axis"
};

// The reference lines of one gear (its column of check boxes on the line options).
struct reference_lines {
    bool tooth_centre_line = false;  // "Tooth center line"
    bool space_centre_line = false;  // "Space center line"
    bool pitch_circle = false;
    bool outside_circle = false;  // "Outside diameter"
    bool root_circle = false;     // "Root diameter"
    bool base_circle = false;
};

struct plot_choices {
    plot_type type = plot_type::tooth;
    std::array<bool, gear_count> gear{};          // the gear is ticked for the plot
    std::array<bool, gear_count> wire_ticked{};   // its "with wire" box is ticked
    std::array<bool, gear_count> wire_enabled{};  // and enabled
    // The selected line of the gear's wire list (size, two blanks, distance); empty when
    // no line is selected.
    std::array<std::string, gear_count> wire_line{};
    std::array<reference_lines, gear_count> lines{};
    bool prompt = true;  // "press any key to continue" above the picture
};

// The flags the renderers work with: the space on +y (types 1 and 3), the whole gear
// (types 2 and 3), the measuring wire (type 1 only).
inline bool space_on_axis(plot_type t) {
    return t == plot_type::space || t == plot_type::whole_space;
}
inline bool whole_gear(plot_type t) {
    return t == plot_type::whole_tooth || t == plot_type::whole_space;
}
inline bool shows_wire(plot_type t) { return t == plot_type::space; }

}  // namespace pinaxel

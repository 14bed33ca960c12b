#pragma once
// The undercut pass and the tooth tip.
//
// Glossary
//   sweep              the generating rack moved on through the tooth space in steps of
//                      mean_step from the position where flank generation placed its edge
//                      arc; at every position the edge arc and the straight rack flank cut
//                      each row they pass inside of (a smaller x is more material removed).
//                      The sweep ends at the first position that cuts nothing.
//   fillet, undercut   what the sweep leaves below the envelope trace: the rounded root
//                      and, on gears with few teeth, the hollow the rack tip digs into the
//                      lower flank.
//   tip                where the flank, continued through its two top rows, meets the
//                      outside circle; tip_half_angle is half the angle the top land
//                      subtends at the centre.
//   pointed tooth      a negative tip_half_angle: the flanks cross below the outside circle.
//                      The user may accept lowering the outside diameter to the crossing
//                      height (truncation) or stop.

#include "geometry/gear_record.h"
#include "platform/interaction.h"

namespace pinaxel {

class rack_positions_ahead;

inline constexpr const char* ucut_quad_flag_message = "ucut quad flag";
inline constexpr const char* sharp_tooth_question =
    "Tooth form is sharp.  O.D. will\r\n   be truncated.  Continue?";

struct ucut_result {
    bool completed = false;  // false: the gear stays ungenerated
    // Set when a pointed tooth was truncated: the record's outside_diameter now holds the
    // value read back from the display text of truncated_outside_diameter (2 * y_tip), which
    // the gear form writes into the gear's outside-diameter box.
    bool truncated = false;
    double truncated_outside_diameter = 0;
};

// Runs right after a successful flank() on the same context, record and table. Cuts the
// fillet and undercut rows, finds the tip, sets tip_half_angle and fillet_top_row of
// `record` and trims the table to its last flank row (or, after a truncation, to the row
// (0, y_tip) on the tooth centre line). Progress: bar cells 15..30. Messages: "ucut quad
// flag", the sharp-tooth question (No stops), " <n> <description> in ucut". Takes the rack
// positions `ahead` has worked out for it and stops it.
ucut_result ucut(generation_context& ctx, gear_record& record, tooth_form& form,
                 rack_positions_ahead& ahead, interaction& io);

}  // namespace pinaxel

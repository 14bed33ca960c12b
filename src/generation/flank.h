#pragma once
// Flank generation: the right-hand flank of one tooth as one point per row of the height
// grid, traced as the envelope of the generating rack with an adaptive rack step.
//
// Glossary
//   rack, generating position, envelope: see geometry/rack.h.
//   tooth form         the table of rows k = 0 .. last, row k at height
//                      form_base_height + k * increment, in the tooth-centred gear frame
//                      (a tooth centred on +y, its right flank at x > 0). Rows no step
//                      reached hold (0, 0).
//   accepted point     an envelope point that lands exactly one row above the previous
//                      one (the first two are taken whatever their rows); the step shrinks
//                      by 1.15 after skipping rows and grows by 1.1 after standing still.
//   fillet             below the start of the trace the rows hold the outline of the rack
//                      tooth in its start position: the edge arc touching the root circle
//                      and a straight piece of rack flank. The undercut pass (ucut.h) then
//                      cuts them down to the real lower flank, fillet and undercut.
//
// The trace starts where the end of the straight part of the rack tip stands on the
// centre line of the tooth space (rack travel w) and ends with the first point beyond the
// outside circle, which is kept as the table's last row for the undercut pass.

#include "geometry/gear_record.h"
#include "platform/interaction.h"

namespace pinaxel {

class rack_positions_ahead;

// Message of the fillet check: the rack edge radius does not fit between flank and tip.
inline constexpr const char* fillet_too_large_message =
    "fillet radius too large for root diameter,\r\n  pressure angle and N.C.T.T. specified";

// Builds `form` for the gear whose values the caller has tested and copied into `ctx`, with
// ctx.increment = 10^-ctx.increment_exponent. Writes form_base_height, start_roll_angle and
// fillet_top_row of `record`; leaves ctx.increment changed and sets ctx.mean_step,
// ctx.start_roll_angle and the rack values for the undercut pass, which must follow.
// Progress: bar cells 0..15. Returns false after showing the fillet message or
// " <n> <description> in flank"; the table then stays as far as it got. Starts working out
// the sweep's rack positions in `ahead` once it knows them.
bool flank(generation_context& ctx, gear_record& record, tooth_form& form,
           rack_positions_ahead& ahead, interaction& io);

}  // namespace pinaxel

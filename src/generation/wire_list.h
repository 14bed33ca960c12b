#pragma once
// Measurement over wires: for a range of wire diameters, the distance from the centre of a
// wire laid in a tooth space, touching both flanks, to the gear centre.
//
// Glossary
//   envelope point     a point of the generated flank (geometry/rack.h), traced again from
//                      the start of flank generation with the same adaptive step.
//   flank normal       at each envelope point the rack flank is the tangent of the tooth
//                      flank, so its normal, at the angle roll + pressure angle, passes
//                      through the centre of a wire touching the flank there. Where it
//                      meets the centre line of the space lies the wire centre; by symmetry
//                      the wire touches the opposite flank too.
//   key                that wire-centre height counted in increments and rounded; the step
//                      control makes consecutive entries advance the key by exactly one.
//   fillet region      contact points in rows below fillet_top_row (fillet and undercut)
//                      are skipped: a wire resting there would not touch the involute.

#include "geometry/gear_record.h"
#include "platform/interaction.h"

namespace pinaxel {

// Fills `table` for the generated gear whose values are in `ctx`, with
// ctx.increment_exponent taken from the record's last generation and ctx.increment =
// 10^-ctx.increment_exponent; reads fillet_top_row of `record`. Progress: bar cells 0..30.
// On failure shows " <n> <description>" (no procedure name; a run that found no contact
// point above the fillet region gives " 9 Subscript out of range"), leaves three zero
// entries in `table` and returns false.
bool compute_wire_list(generation_context& ctx, const gear_record& record, wire_table& table,
                       interaction& io);

}  // namespace pinaxel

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
//
// The list is made in two steps: the trace of the wire centres, which needs only the
// gear's values and increment, and the filling of the table from it, which needs the
// fillet_top_row that the undercut sweep leaves. A generation can so run the trace beside
// its sweep (generate_gear.h) and fill the table once the sweep is over.

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/gear_record.h"
#include "platform/interaction.h"

namespace pinaxel {

// The wire centres the trace accepted, in order, and how it ended.
struct wire_trace {
    struct centre {
        std::int32_t profile_row;  // the row of the flank point the wire touches
        double h;                  // the wire centre's height on the space centre line
        // The distance from that centre to the flank point: the wire's radius. Not
        // finite when it overflowed, which the table reports where it takes it.
        double radius;
    };
    std::int64_t capacity = 0;  // entries the table has room for
    int table_error = 0;        // the table of capacity + 1 entries is refused with it
    std::vector<centre> centres;
    int end_error = 0;     // the run-time error the trace stopped on after the centres
    bool cut_off = false;  // stopped early without knowing fillet_top_row: trace again
};

// Traces the wire centres of the gear whose values are in `ctx`, with
// ctx.increment_exponent taken from the record's last generation and ctx.increment =
// 10^-ctx.increment_exponent. Given the fillet_top_row, the trace stops where the table is
// full; without it, it stops (cut_off) after far more centres than any table holds.
wire_trace trace_wire_centres(generation_context& ctx, std::optional<std::int32_t> fillet_top_row);

// The table of a trace for a gear whose fillet region ends at fillet_top_row. Progress: bar
// cells 0..30. On failure shows " <n> <description>" (no procedure name; a run that found
// no contact point above the fillet region gives " 9 Subscript out of range"), leaves three
// zero entries in `table` and returns false.
bool fill_wire_list(const wire_trace& trace, std::int32_t fillet_top_row, wire_table& table,
                    interaction& io);

// Both steps, one after the other, for the generated gear `record`.
bool compute_wire_list(generation_context& ctx, const gear_record& record, wire_table& table,
                       interaction& io);

}  // namespace pinaxel

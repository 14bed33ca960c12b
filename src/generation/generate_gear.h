#pragma once
// The Generate Gear and Wire List commands without their screen: what the gear form runs
// between showing and hiding the meter, and what the batch tool runs directly.
//
// Generate Gear for gear k, in order (the form adds the covering button, the wire-list
// unloading, the meter caption and the hourglass between the steps):
//   1. prepare_generation(record, ctx, io)    copy and test the values; false: stop.
//   2. read_increment_exponent(text, io)      the increment setting; nullopt: stop,
//                                             nothing changed.
//   3. run_generation(ctx, record, form, e, io)  flank then ucut; true: gear k is
//                                             generated (enable its wire list and plots).
// generate_gear() runs the three steps. Wire List for a generated gear:
// generate_wire_list(record, ctx, table, io).

#include <optional>
#include <string_view>

#include "generation/ucut.h"
#include "geometry/gear_record.h"
#include "platform/interaction.h"

namespace pinaxel {

inline constexpr const char* too_few_teeth_message = "Must generate at least 3 teeth";
inline constexpr const char* bad_increment_message =
    "Generation increment must be a positive number";

// Copies the seven values the engine uses into the context, in the order tooth_count,
// pressure_angle, pitch_diameter, outside_diameter, root_diameter, nctt, fillet_radius.
void copy_gear_values(const gear_record& record, generation_context& ctx);

// Copies the values and tests them: fewer than 3 teeth shows "Must generate at least 3
// teeth"; pressure angle, pitch, outside and root diameter and nctt must all be above 0
// (the fillet radius may be 0), else the command ends silently. True: generate.
bool prepare_generation(const gear_record& record, generation_context& ctx, interaction& io);

// The decimal exponent e = log10(1 / inc) of the increment text (".0001" -> 4). A text
// that does not read as a positive number shows "Generation increment must be a positive
// number"; one that overflows the conversion shows " 6 Overflow".
std::optional<double> read_increment_exponent(std::string_view increment_text, interaction& io);

// Stores e as the record's and the context's increment_exponent, sets the context's
// increment to 10^-e and runs flank, then ucut. On false the gear is not generated (the
// message was shown, or the sharp-tooth question was answered No).
ucut_result run_generation(generation_context& ctx, gear_record& record, tooth_form& form,
                           double increment_exponent, interaction& io);

// The three steps together. Example: generate_gear(set.records[0], set.forms[0], ".0001",
// ctx, io).completed.
ucut_result generate_gear(gear_record& record, tooth_form& form, std::string_view increment_text,
                          generation_context& ctx, interaction& io);

// The wire list of a generated gear at the increment it was generated with (the record's
// increment_exponent, not the current setting). False: message shown, no list.
bool generate_wire_list(const gear_record& record, generation_context& ctx, wire_table& table,
                        interaction& io);

}  // namespace pinaxel

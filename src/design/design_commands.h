#pragma once
// The commands on a design, the same for the gear data form and the batch tool. Each is
// one step of the design's history, reports through the interaction, and writes its
// results as the texts the form shows: a written value is the number read back from its
// fifteen-decimal display text, so a gear always holds what its fields say. No exception
// leaves a command: a run-time error is shown as its message.
//
//   type_field(design, 0, gear_field::tooth_count, "20", io);
//   calculate_values(design, 0, io);
//   generate_gear(design, 0, ".0001", io);
//   make_wire_list(design, 0, io);

#include <string_view>
#include <vector>

#include "design/design_model.h"
#include "generation/ucut.h"
#include "geometry/field_write.h"
#include "platform/interaction.h"

namespace pinaxel::design {

inline constexpr const char* out_of_memory_message = "Not enough memory for this wirelist";
// Asked before Generate All or a plot file uses a gear whose values may be out of date
// ("Gear 2 was made by Mold from an older Gear 1. Use it anyway?").
inline constexpr const char* use_anyway_question = " Use it anyway?";

// A field typed: its text stored with the number it reads as (a number too large for a
// double is the overflow message and leaves the value as it was), and the gear voided,
// its wire list gone. Typing over a value Mold or Calc. Values wrote makes it the
// user's own.
void type_field(design_model& d, int k, gear_field field, std::string_view text, interaction& io);
void type_allowance(design_model& d, allowance which, std::string_view text, interaction& io);

// Writes computed values as display texts ("#.###############"), a pressure angle as a
// copy of Gear 1's text; a field whose text stays the same is not written (its gear is
// not voided).
void write_results(design_model& d, const field_writes& writes, interaction& io);

// Calc. Values, Max. Fillet and Mold on the gear values (geometry/gear_values.h, mold.h).
// Each command first checks the texts of the fields it reads (geometry/field_reading.h)
// and names the first it cannot use, computing nothing ("Gear 1: diametral pitch 'ten' is
// not a number").
void calculate_values(design_model& d, int k, interaction& io);
void maximum_fillet(design_model& d, int k, interaction& io);
// Gears 2 and 3 voided and made the mould cavity and electrode of Gear 1.
void mold(design_model& d, interaction& io);

// Generate Gear k at the increment setting's text, in order:
//   0. the texts of the fields generation reads must be numbers ("Gear 1: pressure angle
//      'x' is not a number");
//   1. the gear's values tested ("Must generate at least 3 teeth"; any other value missing
//      or not above 0 named with its gear: "Gear 2: pitch diameter 0 must be above 0");
//      the observers hear generation_accepted;
//   2. the increment read (refused unless it is a positive number);
//   3. the gear's wire list removed (its generated state stays); generation_started;
//   4. flank and undercut sweep;
//   5. a pointed tooth's truncation written as its new outside diameter, which voids the
//      gear as typing it would;
//   6. the gear generated when both passes completed, else voided.
// The result says whether the gear was generated and what a truncation made of its
// outside diameter. With `name_missing` false the values missing are left for the caller
// to name (the batch tool names them with the options that set them). With `list_too`
// the gear's wire list is made with it, its trace beside the sweep (as Wire List would
// make it after the generation).
ucut_result generate_gear(design_model& d, int k, std::string_view increment_text, interaction& io,
                          bool name_missing = true, bool list_too = false);
// Generate All: Gears 1, 2 and 3 in turn, each tested on its own, every message naming
// its gear ("Gear 2: Must generate at least 3 teeth"); a column that holds no values at
// all is passed over without a word. A gear marked as made from older
// values is generated only when the question about it is answered Yes. The gears
// generated, in order. Gears 2 and 3 are generated on background threads beside Gear 1,
// and what each says and changes comes in its turn, as one after another.
std::vector<int> generate_all(design_model& d, std::string_view increment_text, interaction& io);
// Wire List for a generated gear, at the increment of its last generation. A list that
// cannot be made shows its message ("Not enough memory for this wirelist" for one longer
// than the model's line limit) and leaves the gear without a list. True: listed.
bool make_wire_list(design_model& d, int k, interaction& io);

// "Gear 2 was made by Mold from an older Gear 1." or "Gear 1 holds values Calc. Values
// derived from another pressure angle, pitch or tooth count.", empty for a gear whose
// values are its own.
std::string older_values_note(const design_state& state, int k);
// True when gear k may be used: it holds no older values, or the user said Yes.
bool may_use_gear(const design_model& d, int k, interaction& io);

}  // namespace pinaxel::design

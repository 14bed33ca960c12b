#pragma once
// Generation with its wire list, and Generate All, using the processor's cores: the same
// tables, records, messages, questions and bars, in the same order, as the commands of
// generate_gear.h run one after another, in less time.
//
//   generate_with_wire_list(record, form, ".0001", &wires, io)
//       generate_gear, then (when it completed) generate_wire_list. The wire list's trace
//       of the wire centres needs only the gear's values and increment, so it runs on a
//       background thread beside the flank trace and the undercut sweep; the table is
//       filled from it once the sweep has left its fillet_top_row. A truncated pointed
//       tooth has a new outside diameter, and its wire list is traced again.
//   generate_all(set, ".0001", &wires, {&io1, &io2, &io3})
//       each gear of the set so, the three side by side; what gear k says reaches io[k]
//       after all that gears before it said, as in gear 1, 2, 3 one after another.
// Without wire tables (nullptr) only the gears are generated.

#include <array>
#include <string_view>

#include "generation/ucut.h"
#include "geometry/gear_record.h"
#include "platform/interaction.h"

namespace pinaxel {

struct generation_outcome {
    ucut_result generated;
    bool listed = false;  // the wire list was made
};

generation_outcome generate_with_wire_list(gear_record& record, tooth_form& form,
                                           std::string_view increment_text, wire_table* wires,
                                           interaction& io);

std::array<generation_outcome, gear_count> generate_all(
    gear_set& set, std::string_view increment_text, std::array<wire_table, gear_count>* wires,
    const std::array<interaction*, gear_count>& io);

}  // namespace pinaxel

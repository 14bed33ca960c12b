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
//   background_generation ahead(record, ".0001", true);
//   ... other work on this thread ...
//   ahead.finish(io, record, form, &wires)
//       generate_with_wire_list of a copy of the record on a background thread, keeping
//       what it says; finish() says it to io (asking its questions there) and hands over
//       what it made. A generation never finished is given up: it stops at the next bar.
//   generate_all(set, ".0001", &wires, {&io1, &io2, &io3})
//       each gear of the set so, the three side by side; what gear k says reaches io[k]
//       after all that gears before it said, as in gear 1, 2, 3 one after another.
// Without wire tables (nullptr) only the gears are generated.

#include <array>
#include <string>
#include <string_view>

#include "generation/background_tasks.h"
#include "generation/deferred_interaction.h"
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

// On cache lines of its own: its thread writes into it at every bar, beside generations
// of other threads.
class alignas(64) background_generation {
public:
    background_generation(const gear_record& record, std::string_view increment_text,
                          bool with_wire_list);
    background_generation(const background_generation&) = delete;
    background_generation& operator=(const background_generation&) = delete;
    // Gives the generation up unless it was finished, and waits for it to stop.
    ~background_generation();

    // True when it generates from this record, bit for bit, at this increment: its
    // outcome is then the one of generate_with_wire_list(record, ...).
    bool generates(const gear_record& record, std::string_view increment_text) const;

    // Says to `io` what the generation says, waits for its end (rethrowing what it threw),
    // then leaves its record, table and wire list in `record`, `form` and `*wires` (when
    // not nullptr) and returns its outcome. Once only.
    generation_outcome finish(interaction& io, gear_record& record, tooth_form& form,
                              wire_table* wires);

private:
    const gear_record given_;
    const std::string increment_text_;
    gear_record record_;
    tooth_form form_;
    wire_table wires_;
    generation_outcome outcome_;
    deferred_interaction said_;
    background_task task_;  // last: it ends before what it works on goes
};

std::array<generation_outcome, gear_count> generate_all(
    gear_set& set, std::string_view increment_text, std::array<wire_table, gear_count>* wires,
    const std::array<interaction*, gear_count>& io);

}  // namespace pinaxel

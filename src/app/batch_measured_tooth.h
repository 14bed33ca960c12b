#pragma once
// Inspection in the batch tool: a measured size of the gear, over wires, over k teeth or
// across one tooth, answered as the document's member "inspection" (measuring/measured_tooth.h
// computes it). With --units mm its lengths are typed and answered in millimetres.
//
//   pinaxel-batch -n 32 -p 4 -c --inspect-wires 8.5980 --wire .432 --nctt-limits .390,.393
//   pinaxel-batch -n 32 -p 4 -c --wire .432        # the forward values alone

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "geometry/gear_record.h"
#include "geometry/length_unit.h"
#include "measuring/measured_tooth.h"
#include "platform/interaction.h"

namespace CLI {
class App;
}

namespace pinaxel {

// The inspection options as typed: texts read as the gear form reads them.
struct batch_inspection_request {
    std::optional<std::string> wires_measured;    // --inspect-wires M
    std::optional<std::string> span_measured;     // --inspect-span W
    std::optional<std::string> chordal_measured;  // --inspect-chordal S
    std::optional<std::string> wire;              // --wire W
    std::optional<int> span_teeth;                // --span-teeth K
    std::optional<std::string> chordal_height;    // --chordal-height H
    std::vector<std::string> nctt_limits;         // --nctt-limits MIN,MAX
    std::vector<std::string> wire_limits;         // --wire-limits MMIN,MMAX
    length_unit units = length_unit::inch;        // of every length above, --units

    // Any inspection option given: the document gets its "inspection" member.
    bool requested() const;
    // Two measurements given: "--inspect-wires and --inspect-span: one measurement at a
    // time"; else empty.
    std::string clash() const;
    // The request in numbers, in inches; the limits ordered low to high.
    inspection::inspection_request numbers() const;
};

// --inspect-wires with --wire, --inspect-span with --span-teeth, --inspect-chordal with
// --chordal-height optional; one measurement at a time (clash(), after parsing).
void add_inspection_options(CLI::App& app, batch_inspection_request& request);

// The member as item by item: method, measured, actual_nctt, deviation, profile_shift,
// pass, over_wires, span, chordal, dm_ds, corrections, contact, wires_on_involute, then the
// limits each way, the suggested wire and the notes. Lengths in `unit`.
nlohmann::ordered_json inspection_json(const inspection::inspection_result& result,
                                       length_unit unit = length_unit::inch);

// Inspects gear g of `set`: on its tooth form and wire list when it is generated (the list
// made for the inspection when `wires` is null), else on its closed form; Gear 1 of a
// mould set (`mould`) also as the moulded part. Sets document["inspection"] (null after a
// message) and returns false when the inspection gave no answer.
bool add_inspection(nlohmann::ordered_json& document, const batch_inspection_request& request,
                    const gear_set& set, int g, bool generated, bool mould, const wire_table* wires,
                    interaction& io);

}  // namespace pinaxel

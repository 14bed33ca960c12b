#pragma once
// From the bench back to the design: one measurement of a cut gear (over two wires, over k
// teeth, or across one tooth with a gear-tooth vernier) gives the actual tooth thickness on
// the pitch circle, its deviation from the gear's NCTT and the correction for the next cut.
//
// inspect() takes plain values: the gear record, and where the gear is generated its tooth
// form and wire list. On the generated form a wire whose contact lies on the involute is
// measured against the wire list's own distance for that wire (what the generating rack
// really cut, fillet and tip known) instead of a pure involute; a wire that touches the
// fillet, the undercut or the tip corner is flagged and a wire that touches the involute
// suggested. All lengths are in inches (the notes' in the request's unit).
//
// Example: 32 teeth, P 4, 20 degrees, NCTT pi / 8, a measured M of 8.5980 over a .432 wire:
//   inspect({record}, {.measured = measurement{method::wires, 8.5980}, .wire = .432}, io)
//   ->actual_nctt is about pi / 8 - .0022.

#include <optional>
#include <string>
#include <vector>

#include "geometry/gear_record.h"
#include "geometry/length_unit.h"
#include "platform/interaction.h"

namespace pinaxel::inspection {

enum class method { wires, span, chordal };
enum class contact_place { involute, fillet, tip };

struct measurement {
    method how = method::wires;
    double value = 0;  // M over the wires, W over k teeth, or the chordal thickness S
};

struct limits {
    double low = 0;
    double high = 0;
};

struct inspection_request {
    // None: the gear's own tooth, the forward values only.
    std::optional<measurement> measured = std::nullopt;
    std::optional<double> wire = std::nullopt;            // wire diameter; default 1.728 / P
    std::optional<int> span_teeth = std::nullopt;         // k; default the usual k of the gear
    std::optional<double> chordal_height = std::nullopt;  // default: the pitch-circle chord's
    std::optional<limits> nctt_limits = std::nullopt;
    std::optional<limits> wire_limits = std::nullopt;  // limits of M over the wire
    // The cavity expansion of the set when the gear is Gear 1 of a mould set: the moulded
    // part is then also read as Gear 1 scaled uniformly.
    std::optional<double> mould_expansion = std::nullopt;
    // The unit the measurement was typed in: the lengths the notes name are in it.
    length_unit unit = length_unit::inch;
};

struct gear_under_test {
    gear_record record;
    const tooth_form* form = nullptr;   // the generated form, or none
    const wire_table* wires = nullptr;  // its wire list (with the form)
};

struct wire_contact {
    double radius = 0;
    contact_place on = contact_place::involute;
};

struct inspection_result {
    std::optional<method> how;  // none: forward values of the gear's own tooth
    std::optional<double> measured;
    // The tooth thickness the result describes: the actual one, or the gear's NCTT.
    double thickness = 0;
    std::optional<double> actual_nctt;
    std::optional<double> deviation;      // actual - NCTT
    std::optional<double> profile_shift;  // deviation x P / (2 tan alpha)
    std::optional<bool> passed;           // none without limits, or off the involute

    double wire = 0;  // the tooth over that wire
    double m = 0;
    int span_teeth = 0;  // over k teeth
    double span = 0;
    double chordal_thickness = 0;  // at the chordal height; both 0 without an outside diameter
    double chordal_height = 0;
    double dm_ds = 0;

    // Corrections for the next cut (with a measurement): the hob's or shaper's radial
    // infeed (positive: feed in), the wire EDM's change of wire offset per flank (positive:
    // a larger offset, more material left), and for Gear 1 of a mould set the uniform scale
    // of the moulded part and the cavity expansion to use instead.
    std::optional<double> infeed;
    std::optional<double> wire_offset_per_flank;
    std::optional<double> scale;
    std::optional<double> expansion;

    wire_contact contact;                     // of the wire on the gear
    std::optional<limits> wires_on_involute;  // touching the involute, proud of the OD
    std::optional<limits> nctt_limits;        // the limits given, each way
    std::optional<limits> m_limits;
    // Off the involute: a wire that touches it.
    std::optional<double> suggested_wire;
    // The measurement was on the involute (or its span and chord on the flank) and the
    // closed form or the generated form can be trusted.
    bool trusted = true;
    std::vector<std::string> notes;  // what the result cannot vouch for, in words
};

// The whole answer; nullopt after a message to `io` (the gear lacks a value the relations
// need, a measurement or a wire is not above 0, or a measurement no tooth of this gear can
// give: " 5 Illegal function call").
std::optional<inspection_result> inspect(const gear_under_test& gear,
                                         const inspection_request& request, interaction& io);

// "wires", "span", "chordal"; "involute", "fillet", "tip".
const char* method_name(method how);
const char* contact_name(contact_place on);

}  // namespace pinaxel::inspection

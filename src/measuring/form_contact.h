#pragma once
// A measuring wire on the generated tooth form rather than on a pure involute.
//
// Glossary
//   listed distance  the wire list's own distance from wire centre to gear centre for a
//                    wire diameter, interpolated between its two neighbouring lines; the
//                    list holds only wires whose contact lies on the generated flank above
//                    the fillet and undercut rows, up to the outside circle
//   resting wire     a wire of any size laid in a space of the form: its centre on the
//                    space's centre line where its distance to the outline (the form's rows
//                    as a polyline, the root circle under them) is its radius
//   contact point    the point of the outline nearest the wire centre; above
//                    fillet_top_row it lies on the generated involute, at the last row on
//                    the tip corner, else on the fillet or undercut
//
// Frames: the tooth form is tooth-centred (the tooth on +y, its right flank in the rows);
// the space to its right is centred at the angle pi / 2 - pi / N.

#include <cstdint>
#include <optional>

#include "geometry/gear_record.h"

namespace pinaxel::inspection {

// The listed distance for wire d; nullopt when d lies outside the list's wires (or the
// list has fewer than two lines).
std::optional<double> listed_centre_distance(const wire_table& wires, double d);

// The first and last wire of the list (their contacts on the involute); nullopt for a
// list of fewer than two lines.
struct wire_range {
    double smallest = 0;
    double largest = 0;
};
std::optional<wire_range> listed_wires(const wire_table& wires);

struct form_contact {
    double centre_distance = 0;  // wire centre to gear centre
    double radius = 0;           // of the contact point
    std::int32_t row = 0;        // the form row nearest the contact point
    bool at_tip = false;         // the contact is the last row, the tip corner
};

// Wire d resting in a space of the generated form, or with its centre at `centre_distance`
// where that is known (the listed distance). `turn` turns each flank away from the space
// about the gear centre, which makes the tooth thinner by turn x D on its pitch circle (a
// negative turn thicker). Raises 5 for a form with fewer than two rows.
form_contact wire_on_form(const gear_record& record, const tooth_form& form, double d,
                          std::optional<double> centre_distance = std::nullopt, double turn = 0);

}  // namespace pinaxel::inspection

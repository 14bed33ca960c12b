#pragma once
// Whether the text of a gear field (or of a mould allowance) can be used by a command that
// is about to compute with it. Editing a box stores whatever number its text starts with
// ("2,5" stores 2, "ten" stores 0) so that typing is never interrupted; a command that
// reads the value first asks here, so a European decimal comma or a word typed in place of
// a number is named instead of being computed with:
//
//   field_problem(0, gear_field::diametral_pitch, "ten")
//       -> "Gear 1: diametral pitch 'ten' is not a number"
//   field_problem(0, gear_field::diametral_pitch, "-10")
//       -> "Gear 1: diametral pitch -10 must be above 0"
//
// A text is usable when it reads as a number from start to end (blanks aside, as the
// conversion ignores them: "1 2" is 12) or is a pressure-angle preset ("20 Stub"). An empty
// box is the 0 it stores (so is ".", the display text of 0), and 0 passes: each command already answers it in its own words
// (Calculate values divides by the pitch and reports " 11 Division by zero", Generate
// names the missing values). A value no gear can have, a negative length or count, is
// refused.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/field_write.h"

namespace pinaxel {

// The two mould allowances of the Mold command, which belong to no gear.
enum class allowance { cavity_expansion, electrode_overburn };

// What a command asks of a text: a number, or also a value a gear can have.
enum class field_check { number, usable_value };

struct field_reading {
    double value = 0;     // the number the text stands for
    std::string problem;  // about the text alone ("'2,5' is not a number"); empty: usable
    bool usable() const { return problem.empty(); }
};

field_reading read_field(gear_field field, std::string_view text,
                         field_check check = field_check::usable_value);
// Any number, of any sign: the settings read as numbers (the increment, say).
field_reading read_number_text(std::string_view text);
field_reading read_allowance(allowance which, std::string_view text);

// The field as a message names it: "diametral pitch", "NCTT".
std::string_view field_name(gear_field field);
std::string_view allowance_name(allowance which);

// The problem with the gear and the field named; empty when the text is usable.
std::string field_problem(int gear, gear_field field, std::string_view text,
                          field_check check = field_check::usable_value);
// "cavity expansion 'x' is not a number"; empty when the text is usable.
std::string allowance_problem(allowance which, std::string_view text);

// The fields each command reads from a gear. Mold reads every field of Gear 1.
inline constexpr std::array calculate_values_fields{gear_field::tooth_count,
                                                    gear_field::diametral_pitch};
inline constexpr std::array max_fillet_fields{gear_field::pressure_angle,
                                              gear_field::pitch_diameter, gear_field::tooth_count,
                                              gear_field::nctt, gear_field::root_diameter};
inline constexpr std::array generation_fields{
    gear_field::tooth_count,      gear_field::pressure_angle, gear_field::pitch_diameter,
    gear_field::outside_diameter, gear_field::root_diameter,  gear_field::nctt,
    gear_field::fillet_radius};
inline constexpr std::array all_fields{gear_field::pressure_angle,   gear_field::diametral_pitch,
                                       gear_field::tooth_count,      gear_field::pitch_diameter,
                                       gear_field::outside_diameter, gear_field::root_diameter,
                                       gear_field::fillet_radius,    gear_field::nctt};

// True when every field's text is blank: a column nothing was typed into.
bool holds_no_values(const std::function<std::string(gear_field)>& text_of);

// The problem of the first of `fields` whose text (as `text_of` gives it) cannot be used;
// empty when all can.
std::string first_field_problem(int gear, std::span<const gear_field> fields,
                                const std::function<std::string(gear_field)>& text_of,
                                field_check check = field_check::usable_value);

}  // namespace pinaxel

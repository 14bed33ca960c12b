#pragma once
// The tooth size as typed in a Diam. Pitch box or given to the batch tool. A number is
// the diametral pitch P, teeth per inch of pitch diameter; a text that starts with "m"
// (in any case, after blanks) gives the module instead, millimetres of pitch diameter
// per tooth, and the gear is held by the pitch it stands for, P = 25.4 / module:
//
//   diametral_pitch_of_text("10")      // 10
//   diametral_pitch_of_text("m 2.54")  // 10
//   diametral_pitch_of_text("M2.5")    // 10.16
//
// The number after the "m" is read as every field reads it; a module of 0 (or none at all)
// is P 0, a value still missing. A module so small that its pitch is beyond the double
// range raises 6 (Overflow), as a typed pitch of that size does.

#include <optional>
#include <string_view>

#include "geometry/field_write.h"

namespace pinaxel {

double diametral_pitch_of_text(std::string_view text);

// The module text of a pitch text, what follows its "m"; nothing for a pitch typed as P.
std::optional<std::string_view> module_text(std::string_view pitch_text);

// The number a gear field's text stores: the pitch as above for the Diam. Pitch box, the
// number the text starts with for every other field.
double field_text_value(gear_field field, std::string_view text);

}  // namespace pinaxel

#pragma once
// The design as a plain value: what the gear data form shows and File, Save Data keeps,
// without the tooth-form tables (the model holds those apart, shared between the states
// its undo history keeps, since a table may hold hundreds of thousands of rows).
//
// A gear's field holds the text as typed or as a command wrote it; its record holds the
// number that text reads as. Generated and wire-listed are the gear's two flags; a gear
// that is not generated has no wire list.

#include <array>
#include <cstdint>
#include <string>

#include "geometry/field_reading.h"
#include "geometry/field_write.h"
#include "geometry/gear_record.h"
#include "persistence/data_file.h"

namespace pinaxel::design {

// The field texts of the three gears, [field][gear] as the data file lists them.
using field_text_table = std::array<std::array<std::string, gear_count>, field_text_count>;

// What Mold made Gears 2 and 3 from: Gear 1's values and its pressure-angle text. While a
// gear Mold wrote keeps its values, it is "from older Gear 1" once Gear 1 no longer holds
// these.
struct mold_source {
    std::array<bool, gear_count> molded{};  // Gears 2 and 3 (1, 2) hold what Mold wrote
    gear_record gear_1{};
    std::string pressure_angle_text;

    bool operator==(const mold_source&) const = default;
};

// What Calc. Values derived a gear's dependent values from: the pressure-angle text, the
// diametral pitch and the tooth count, and which of the five values it wrote are still
// those (typing over one takes it out).
struct calculation_source {
    std::uint8_t derived_fields = 0;  // bit f set: gear_field f holds what Calc. Values wrote
    std::string pressure_angle_text;
    double diametral_pitch = 0;
    double tooth_count = 0;

    bool operator==(const calculation_source&) const = default;
};

struct design_state {
    std::array<gear_record, gear_count> records{};
    double cavity_expansion = 1.0;
    double electrode_overburn = 0;
    // Default-initialised: clang 14 crashes value-initialising nested arrays of strings.
    field_text_table texts;
    // The allowance boxes' texts; the form starts them from the configuration.
    std::string expansion_text = "1.000";
    std::string overburn_text = ".000";
    std::array<bool, gear_count> generated{};
    std::array<bool, gear_count> wire_listed{};
    std::array<wire_list_section, gear_count> wire_lists{};
    mold_source mold{};
    std::array<calculation_source, gear_count> calculated{};

    bool operator==(const design_state&) const = default;
};

// Gear k (1 or 2) holds what Mold made from a Gear 1 that has changed since.
bool from_older_gear_1(const design_state& d, int k);
// Gear k holds values Calc. Values derived from a pressure angle, pitch or tooth count
// other than those the gear holds now.
bool from_older_calculation(const design_state& d, int k);

}  // namespace pinaxel::design

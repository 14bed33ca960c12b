#pragma once
// The data file: a whole design in one text file, one value per line (the value texts of
// the configuration block, lines ended by CR LF), gears always in the order 1, 2, 3:
//
//   1        the tag "px112"
//   2-29     the configuration block
//   30-53    the field texts as typed: pressure-angle combo, then the seven text boxes (diametral
//            pitch, teeth, pitch, outside and root diameter, fillet radius, NCTT), three
//            lines (gears 1, 2, 3) each
//   54-56    generation increment of each gear, 10^-increment_exponent
//   57-92    the records: pressure angle, diametral pitch, teeth, pitch diameter, tip half
//            angle, outside diameter, root diameter, NCTT, fillet radius, start roll
//            angle, form base height (doubles), fillet top row (integer), three each
//   93-95    generated flags (-1 generated, 0 not)
//   then     a tooth-form section per generated gear: the last row index L, then x and y
//            of rows 0..L, one line each
//   then     three wire-list flags (-1 listed, 0 not)
//   then     a wire-list section per listed gear: the number of lines minus 1 (-1 for an
//            empty list), the lines as strings, the selected index (-1 for none)
//
// The file has no end marker; its length follows from the flags, and past the last
// section only blank lines and a DOS end-of-file mark (Ctrl+Z) may follow. A design reads back with
// the same texts, flags, wire lines and selection, and each number as its 15-digit text
// reads; writing what was read gives the same bytes.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/field_write.h"
#include "geometry/gear_record.h"
#include "persistence/configuration.h"
#include "persistence/value_lines.h"

namespace pinaxel {

inline constexpr const char* data_file_tag = "px112";

// The gear fields of the gear data form in file order, which is the order of gear_field:
// the pressure-angle combo (pressure_angle_boxes), then pitch_text .. nctt_text;
// field_texts[field][gear] holds the text of that field's control.
inline constexpr int field_text_count = static_cast<int>(gear_field::nctt) + 1;
namespace field {
inline constexpr int pressure_angle = static_cast<int>(gear_field::pressure_angle);
inline constexpr int diametral_pitch = static_cast<int>(gear_field::diametral_pitch);
inline constexpr int tooth_count = static_cast<int>(gear_field::tooth_count);
inline constexpr int pitch_diameter = static_cast<int>(gear_field::pitch_diameter);
inline constexpr int outside_diameter = static_cast<int>(gear_field::outside_diameter);
inline constexpr int root_diameter = static_cast<int>(gear_field::root_diameter);
inline constexpr int fillet_radius = static_cast<int>(gear_field::fillet_radius);
inline constexpr int nctt = static_cast<int>(gear_field::nctt);
}  // namespace field

// A gear's wire list: the lines of its list box and the selected line.
struct wire_list_section {
    std::vector<std::string> lines;
    std::int32_t selected = -1;  // -1 when no line is selected

    bool operator==(const wire_list_section&) const = default;
};

struct data_file {
    configuration settings;
    std::array<std::array<std::string, gear_count>, field_text_count> field_texts{};
    // The increment each gear was last generated with, as stored; reading sets each
    // record's increment_exponent from it. Records take their plot_colour from settings.
    std::array<double, gear_count> increment{1, 1, 1};
    std::array<gear_record, gear_count> records{};
    std::array<bool, gear_count> generated{};
    std::array<tooth_form, gear_count> forms{};  // rows of the generated gears only
    std::array<bool, gear_count> wire_listed{};
    std::array<wire_list_section, gear_count> wire_lists{};
    // Not stored: the settings of the configuration block that the reader found out of
    // range and replaced, for the message after loading.
    replaced_settings replaced;
};

// A record value of a generated gear that no generation leaves behind (a tooth count of
// .5, a tip half-angle of 1D+10): the file is refused, the message naming the value.
class refused_value : public std::runtime_error {
public:
    // description: "Gear 1 tooth count .5 is out of range for a generated gear"
    refused_value(int line, const std::string& description);
    int line() const { return line_; }

private:
    int line_;
};

// One tooth-form section: L, then x and y of each row.
// A gear's increment is one setting kept in two forms: its record holds the exponent, the
// data file the increment itself (4 <-> .0001). These two convert between them.
double stored_increment(const gear_record& r);
double increment_exponent_of(double stored);

void writepoints(value_writer& out, const tooth_form& form);
// Reads a section into `form` (its old rows dropped). A count the rest of the file cannot
// hold, or no row at all, fails with 62 before anything is allocated; a count below -1 is
// 9, more rows than a generated table may have (max_table_rows) 7.
void readpoints(value_reader& in, tooth_form& form);

// One wire-list section: the count, the lines, the selected index.
void writewire(value_writer& out, const wire_list_section& list);
// Reads a section; a count beyond the rest of the file is 62, a count below -1 or a
// selection outside the list is 9, more lines than max_table_rows 7.
void readwire(value_reader& in, wire_list_section& list);

// The whole file. A number that is not finite fails with 6.
std::string data_file_text(const data_file& design);

// True when the first value of the text is the tag "px112".
bool has_data_file_tag(std::string_view text);

// Reads a whole file whose tag was accepted into a new design; any failure (a short,
// damaged or misaligned file) is a run_time_error, a generated gear's record value out of
// its range a refused_value, and nothing is returned. Settings out of range are replaced
// and noted in `replaced` of the result.
data_file read_data_file(std::string_view text);

}  // namespace pinaxel

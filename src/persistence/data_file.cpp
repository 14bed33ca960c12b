#include "persistence/data_file.h"

#include <limits>

#include "geometry/row_grid.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"
#include "platform/value_text.h"

namespace pinaxel {

namespace {

// The doubles of the records in file order (lines 57 to 89), three lines each.
constexpr std::array<double gear_record::*, 11> record_doubles{
    &gear_record::pressure_angle,   &gear_record::diametral_pitch,
    &gear_record::tooth_count,      &gear_record::pitch_diameter,
    &gear_record::tip_half_angle,   &gear_record::outside_diameter,
    &gear_record::root_diameter,    &gear_record::nctt,
    &gear_record::fillet_radius,    &gear_record::start_roll_angle,
    &gear_record::form_base_height,
};

// Integer flags of the file: -1 true, 0 false; any value but -1 reads as false.
std::int32_t flag_value(bool flag) { return flag ? -1 : 0; }

// A count of items in a section header, each item taking `lines_per_item` lines, with
// `trailing` lines after them; it must fit in what is left of the file. No section holds
// more items than a generated table may have rows: more is refused as generation refuses
// it, with 7 (Out of memory).
std::size_t checked_count(const value_reader& in, std::int32_t last_index,
                          std::size_t lines_per_item, std::size_t trailing) {
    if (last_index < -1) throw run_time_error(error::subscript_out_of_range);
    if (std::int64_t{last_index} + 1 > max_table_rows) throw run_time_error(error::out_of_memory);
    const std::size_t count = static_cast<std::size_t>(std::int64_t{last_index} + 1);
    if (in.lines_left() < trailing || (in.lines_left() - trailing) / lines_per_item < count)
        throw run_time_error(error::input_past_end_of_file);
    return count;
}

// Where a generated gear's record values lie: what a generation that completed can leave
// behind, with room to spare. A record outside them was not written by this program, and
// the plots and files would draw nonsense from it or run for ever (a tip half-angle of
// 1D+10 radians, a whole gear of half a tooth).
struct value_range {
    double gear_record::*value;
    std::string_view name;
    double low;   // the least allowed
    double high;  // the largest allowed
    bool low_excluded;
};
constexpr double unbounded = std::numeric_limits<double>::max();
const value_range generated_ranges[] = {
    // Generation stops below 3 teeth; a whole gear copies the tooth a 32-bit count of times.
    {&gear_record::tooth_count, "tooth count", 3, 2147483647.0, false},
    {&gear_record::pressure_angle, "pressure angle", 0, 90, true},
    // Generation starts only from diameters and a tooth thickness above 0 (a plot framed
    // on an outside diameter of 0 has no window to draw in); the rack's edge radius may be
    // 0, never negative.
    {&gear_record::pitch_diameter, "pitch diameter", 0, unbounded, true},
    {&gear_record::outside_diameter, "outside diameter", 0, unbounded, true},
    {&gear_record::root_diameter, "root diameter", 0, unbounded, true},
    {&gear_record::nctt, "NCTT", 0, unbounded, true},
    {&gear_record::fillet_radius, "fillet radius", 0, unbounded, false},
    // The tip land is an arctangent, made 0 for a pointed tooth; a root land of more than
    // half a turn is no land.
    {&gear_record::tip_half_angle, "tip half-angle", 0, pi / 2, false},
    {&gear_record::start_roll_angle, "start roll angle", -pi, pi, false},
};

// The file line of a record double of gear k: lines 57 to 89, three per value.
int record_line(double gear_record::*value, int k) {
    for (std::size_t i = 0; i < record_doubles.size(); ++i)
        if (record_doubles[i] == value) return 57 + 3 * static_cast<int>(i) + k;
    return 0;
}

void check_generated_record(const gear_record& r, int k) {
    for (const value_range& range : generated_ranges) {
        const double v = r.*range.value;
        const bool low_ok = range.low_excluded ? v > range.low : v >= range.low;
        if (low_ok && v <= range.high) continue;
        throw refused_value(record_line(range.value, k),
                            "Gear " + std::to_string(k + 1) + " " + std::string(range.name) + " " +
                                double_text(v) + " is out of range for a generated gear");
    }
    // The rack cuts between the two circles: no generation completes with the root at or
    // beyond the tip, and the lands drawn from such a record have no flank between them.
    if (!(r.root_diameter < r.outside_diameter))
        throw refused_value(
            record_line(&gear_record::root_diameter, k),
            "Gear " + std::to_string(k + 1) + " root diameter " + double_text(r.root_diameter) +
                " is not below the outside diameter " + double_text(r.outside_diameter));
}

// Past the last section only blank lines may follow, up to the end or up to a DOS
// end-of-file mark (Ctrl+Z), after which nothing counts. Anything else means the counts
// and the contents disagree: the file is misaligned (62).
void check_file_end(std::string_view rest) {
    for (char c : rest) {
        if (c == '\x1a') return;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            throw run_time_error(error::input_past_end_of_file);
    }
}

// Rough line sizes, so the text is allocated once: a 15-digit number and its line end.
constexpr std::size_t number_line_bytes = 20;
constexpr std::size_t fixed_part_bytes = 2048;

}  // namespace

void writepoints(value_writer& out, const tooth_form& form) {
    out.integer(form.last_row());
    for (const form_point& p : form.rows) {
        out.number(p.x);
        out.number(p.y);
    }
}

void readpoints(value_reader& in, tooth_form& form) {
    const std::size_t rows = checked_count(in, in.integer32(), 2, 0);
    // A generated gear has row 0 at least; an empty table is a count that lost its rows.
    if (rows == 0) throw run_time_error(error::input_past_end_of_file);
    form.rows.clear();
    form.rows.resize(rows);
    for (form_point& p : form.rows) {
        p.x = in.number();
        p.y = in.number();
    }
}

void writewire(value_writer& out, const wire_list_section& list) {
    out.integer(static_cast<std::int32_t>(list.lines.size()) - 1);
    for (const std::string& line : list.lines) out.string(line);
    out.integer(list.selected);
}

void readwire(value_reader& in, wire_list_section& list) {
    const std::size_t count = checked_count(in, in.integer32(), 1, 1);
    list.lines.clear();
    list.lines.reserve(count);
    for (std::size_t j = 0; j < count; ++j) list.lines.push_back(in.string());
    list.selected = in.integer32();
    if (list.selected < -1 || list.selected >= static_cast<std::int64_t>(count))
        throw run_time_error(error::subscript_out_of_range);
}

std::string data_file_text(const data_file& d) {
    value_writer out;
    std::size_t rows = 0;
    for (int k = 0; k < gear_count; ++k) {
        if (d.generated[k]) rows += d.forms[k].rows.size();
    }
    out.reserve(fixed_part_bytes + 2 * rows * number_line_bytes);

    out.string(data_file_tag);
    writecfg(out, d.settings);
    for (const auto& texts : d.field_texts) {
        for (const std::string& text : texts) out.string(text);
    }
    for (double increment : d.increment) out.number(increment);
    for (double gear_record::*value : record_doubles) {
        for (const gear_record& r : d.records) out.number(r.*value);
    }
    for (const gear_record& r : d.records) out.integer(r.fillet_top_row);

    for (bool generated : d.generated) out.integer(flag_value(generated));
    for (int k = 0; k < gear_count; ++k) {
        if (d.generated[k]) writepoints(out, d.forms[k]);
    }
    for (bool listed : d.wire_listed) out.integer(flag_value(listed));
    for (int k = 0; k < gear_count; ++k) {
        if (d.wire_listed[k]) writewire(out, d.wire_lists[k]);
    }
    return out.release();
}

bool has_data_file_tag(std::string_view text) {
    return read_string_value(text.substr(0, text.find_first_of("\r\n"))) == data_file_tag;
}

refused_value::refused_value(int line, const std::string& description)
    : std::runtime_error(description), line_(line) {}

data_file read_data_file(std::string_view text) {
    value_reader in(text);
    if (in.string() != data_file_tag) throw run_time_error(error::type_mismatch);
    data_file d;
    readcfg(in, d.settings, &d.replaced);
    for (auto& texts : d.field_texts) {
        for (std::string& t : texts) t = in.string();
    }
    for (double& increment : d.increment) increment = in.number();
    for (double gear_record::*value : record_doubles) {
        for (gear_record& r : d.records) r.*value = in.number();
    }
    for (gear_record& r : d.records) r.fillet_top_row = in.integer32();
    for (int k = 0; k < gear_count; ++k) {
        d.records[k].increment_exponent = increment_exponent_of(d.increment[k]);
        d.records[k].plot_colour = d.settings.plot_colour[k];
    }

    for (bool& generated : d.generated) generated = in.integer16() == -1;
    for (int k = 0; k < gear_count; ++k) {
        if (d.generated[k]) check_generated_record(d.records[k], k);
    }
    for (int k = 0; k < gear_count; ++k) {
        if (d.generated[k]) readpoints(in, d.forms[k]);
    }
    for (bool& listed : d.wire_listed) listed = in.integer16() == -1;
    for (int k = 0; k < gear_count; ++k) {
        if (d.wire_listed[k]) readwire(in, d.wire_lists[k]);
    }
    check_file_end(in.rest());
    return d;
}

double stored_increment(const gear_record& r) {
    return checked::power_of_ten(-r.increment_exponent);
}

double increment_exponent_of(double stored) { return checked::decimal_exponent(stored); }

}  // namespace pinaxel

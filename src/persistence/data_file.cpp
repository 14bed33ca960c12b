#include "persistence/data_file.h"

#include "platform/checked_math.h"
#include "platform/run_time_error.h"
#include "platform/value_text.h"

namespace pinaxel {

namespace {

// The doubles of the records in file order (lines 57 to 89), three lines each.
constexpr std::array<double gear_record::*, 11> record_doubles{
    &gear_record::pressure_angle, &gear_record::diametral_pitch, &gear_record::tooth_count,
    &gear_record::pitch_diameter, &gear_record::tip_half_angle, &gear_record::outside_diameter,
    &gear_record::root_diameter,  &gear_record::nctt,           &gear_record::fillet_radius,
    &gear_record::start_roll_angle, &gear_record::form_base_height,
};

// Integer flags of the file: -1 true, 0 false; any value but -1 reads as false.
std::int32_t flag_value(bool flag) { return flag ? -1 : 0; }

// A count of items in a section header, each item taking `lines_per_item` lines, with
// `trailing` lines after them; it must fit in what is left of the file.
std::size_t checked_count(const value_reader& in, std::int32_t last_index,
                          std::size_t lines_per_item, std::size_t trailing) {
    if (last_index < -1) throw run_time_error(error::subscript_out_of_range);
    const std::size_t count = static_cast<std::size_t>(std::int64_t{last_index} + 1);
    if (in.lines_left() < trailing || (in.lines_left() - trailing) / lines_per_item < count)
        throw run_time_error(error::input_past_end_of_file);
    return count;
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

data_file read_data_file(std::string_view text) {
    value_reader in(text);
    if (in.string() != data_file_tag) throw run_time_error(error::type_mismatch);
    data_file d;
    readcfg(in, d.settings);
    for (auto& texts : d.field_texts) {
        for (std::string& t : texts) t = in.string();
    }
    for (double& increment : d.increment) increment = in.number();
    for (double gear_record::*value : record_doubles) {
        for (gear_record& r : d.records) r.*value = in.number();
    }
    for (gear_record& r : d.records) r.fillet_top_row = in.integer32();
    for (int k = 0; k < gear_count; ++k) {
        d.records[k].increment_exponent = checked::decimal_exponent(d.increment[k]);
        d.records[k].plot_colour = d.settings.plot_colour[k];
    }

    for (bool& generated : d.generated) generated = in.integer16() == -1;
    for (int k = 0; k < gear_count; ++k) {
        if (d.generated[k]) readpoints(in, d.forms[k]);
    }
    for (bool& listed : d.wire_listed) listed = in.integer16() == -1;
    for (int k = 0; k < gear_count; ++k) {
        if (d.wire_listed[k]) readwire(in, d.wire_lists[k]);
    }
    return d;
}

}  // namespace pinaxel

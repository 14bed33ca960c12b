/*
 * Turns the text of a gear field or a mould allowance into a number, or into a sentence saying why
 * a command cannot use it. Field and allowance readings end in read_value, unless a pressure-angle
 * preset matches first; a module is read as a number there and then converted to a pitch. A
 * problem is built up from the inside out: the reading describes the text alone, and field_problem
 * and allowance_problem put the gear, field or allowance name in front. An empty problem string
 * means usable throughout, so callers test that and not the value. No state is kept between calls.
 */
#include "geometry/field_reading.h"

#include <optional>

#include "geometry/pitch_text.h"
#include "geometry/pressure_angle_presets.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// What a usable value may be; 0 always passes (see the header).
enum class sign { any, not_negative };

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The display text of 0 is the point alone.
bool zero_shown(std::string_view text) {
    // Only blanks may follow the point: " . " counts as zero, while ".5" goes on to be read as a
    // number.
    const std::size_t at = text.find_first_not_of(" \t\r\n");
    return at != std::string_view::npos && text[at] == '.' && blank(text.substr(at + 1));
}

std::string quoted(std::string_view text) {
    std::string q(1, '\'');
    q.append(text);
    q += '\'';
    return q;
}

// Text that cannot be read leaves value at 0 beside its problem, whereas a refused negative keeps
// its value: "-10" gives -10 together with "-10 must be above 0". read_field relies on this
// difference to tell the two apart.
field_reading read_value(std::string_view text, sign allowed, field_check check) {
    field_reading r;
    if (blank(text) || zero_shown(text)) return r;  // the 0 of an empty box
    std::optional<double> value;
    try {
        value = read_whole_number(text);
    } catch (const run_time_error&) {
        r.problem = quoted(text) + " is too large a number";
        return r;
    }
    if (!value) {
        r.problem = quoted(text) + " is not a number";
        return r;
    }
    r.value = *value;
    if (check == field_check::usable_value && allowed == sign::not_negative && r.value < 0)
        r.problem = format_general(r.value) + " must be above 0";
    return r;
}

}  // namespace

field_reading read_field(gear_field field, std::string_view text, field_check check) {
    if (field == gear_field::pressure_angle) {
        if (const auto preset = find_preset(text)) return {preset->pressure_angle, {}};
    }
    if (field == gear_field::diametral_pitch) {
        // A module ("m 2.5") stands for the pitch 25.4 / 2.5.
        if (const std::optional<std::string_view> module = module_text(text)) {
            field_reading r = read_value(*module, sign::not_negative, check);
            // A negative module has a problem but is still a number, so it is converted as well;
            // "abc" left the value at 0 and is not.
            const bool a_number = r.problem.empty() || r.value < 0;
            if (!r.problem.empty()) r.problem = "module " + r.problem;
            if (a_number) {
                try {
                    // Takes the whole text, module mark included, and replaces the module with its
                    // pitch: "m 2.5" changes the value from 2.5 to 10.16. If the conversion fails,
                    // its problem replaces an earlier one.
                    r.value = diametral_pitch_of_text(text);
                } catch (const run_time_error&) {
                    r.problem = "module " + quoted(*module) + " is too small";
                }
            }
            return r;
        }
    }
    return read_value(text, sign::not_negative, check);
}

field_reading read_number_text(std::string_view text) {
    return read_value(text, sign::any, field_check::number);
}

field_reading read_allowance(allowance which, std::string_view text) {
    // An overburn below 0 leaves the electrode larger than the cavity, which a shop may mean.
    return read_value(text, which == allowance::cavity_expansion ? sign::not_negative : sign::any,
                      field_check::usable_value);
}

std::string_view field_name(gear_field field) {
    switch (field) {
    case gear_field::pressure_angle: return "pressure angle";
    case gear_field::diametral_pitch: return "diametral pitch";
    case gear_field::tooth_count: return "number of teeth";
    case gear_field::pitch_diameter: return "pitch diameter";
    case gear_field::outside_diameter: return "outside diameter";
    case gear_field::root_diameter: return "root diameter";
    case gear_field::fillet_radius: return "fillet radius";
    case gear_field::nctt: return "NCTT";
    }
    return "NCTT";  // not reached: every enumerator is handled above
}

std::string_view allowance_name(allowance which) {
    return which == allowance::cavity_expansion ? "cavity expansion" : "electrode overburn";
}

std::string field_problem(int gear, gear_field field, std::string_view text, field_check check) {
    const field_reading r = read_field(field, text, check);
    if (r.usable()) return {};
    // The index counts from 0 and the message from 1, so gear 0 is shown as "Gear 1".
    return "Gear " + std::to_string(gear + 1) + ": " + std::string(field_name(field)) + ' ' +
           r.problem;
}

std::string allowance_problem(allowance which, std::string_view text) {
    const field_reading r = read_allowance(which, text);
    return r.usable() ? std::string() : std::string(allowance_name(which)) + ' ' + r.problem;
}

bool holds_no_values(const std::function<std::string(gear_field)>& text_of) {
    // Tests the text and not its value: a box showing "." reads as 0 but still counts as filled
    // in.
    for (const gear_field f : all_fields)
        if (!blank(text_of(f))) return false;
    return true;
}

std::string first_field_problem(int gear, std::span<const gear_field> fields,
                                const std::function<std::string(gear_field)>& text_of,
                                field_check check) {
    // The order of the fields decides which problem is reported, and text_of is not called for
    // those after it. An empty list gives no problem.
    for (const gear_field f : fields) {
        std::string problem = field_problem(gear, f, text_of(f), check);
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace pinaxel

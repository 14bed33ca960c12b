/*
 * Takes a gear from its record to its tooth form and wire list. The context carries the work from
 * step to step: it receives the record's values, then the increment, and flank leaves in it what
 * ucut goes on from. The exponent is also kept in the record, from which a later wire list takes
 * its increment.
 */
#include "generation/generate_gear.h"

#include "generation/flank.h"
#include "generation/rack_positions.h"
#include "generation/wire_list.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {

void copy_gear_values(const gear_record& record, generation_context& ctx) {
    ctx.tooth_count = record.tooth_count;
    ctx.pressure_angle = record.pressure_angle;
    ctx.pitch_diameter = record.pitch_diameter;
    ctx.outside_diameter = record.outside_diameter;
    ctx.root_diameter = record.root_diameter;
    ctx.nctt = record.nctt;
    ctx.fillet_radius = record.fillet_radius;
}

bool prepare_generation(const gear_record& record, generation_context& ctx, interaction& io) {
    copy_gear_values(record, ctx);
    if (ctx.tooth_count < 3) io.message(too_few_teeth_message);
    // The six conditions are tested in pairs, so only 3 means that all hold. With 2 teeth the
    // first pair fails and count ends at 2 at most.
    int count = 0;
    if (ctx.tooth_count >= 3 && ctx.pressure_angle > 0) ++count;
    if (ctx.pitch_diameter > 0 && ctx.outside_diameter > 0) ++count;
    if (ctx.root_diameter > 0 && ctx.nctt > 0) ++count;
    return count == 3;
}

std::optional<double> read_increment_exponent(std::string_view increment_text, interaction& io) {
    try {
        const double inc = text_to_number(increment_text);
        // Written as a negation so that a NaN is refused along with zero and negative numbers.
        if (!(inc > 0)) {
            io.message(bad_increment_message);
            return std::nullopt;
        }
        return checked::decimal_exponent(inc);
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        return std::nullopt;
    }
}

ucut_result run_generation(generation_context& ctx, gear_record& record, tooth_form& form,
                           double increment_exponent, interaction& io) {
    // Stored before anything can fail, so the record holds the new exponent even when the
    // generation then stops.
    record.increment_exponent = increment_exponent;
    ctx.increment_exponent = increment_exponent;
    try {
        ctx.increment = checked::power_of_ten(-increment_exponent);
    } catch (const run_time_error& e) {
        io.message(error_message(e.number(), "flank"));
        return {};
    }
    // One object spans both passes: flank starts the positions in it, and ucut receives them.
    rack_positions_ahead ahead;
    if (!flank(ctx, record, form, ahead, io)) return {};
    return ucut(ctx, record, form, ahead, io);
}

ucut_result generate_gear(gear_record& record, tooth_form& form, std::string_view increment_text,
                          generation_context& ctx, interaction& io) {
    if (!prepare_generation(record, ctx, io)) return {};
    const std::optional<double> e = read_increment_exponent(increment_text, io);
    if (!e) return {};
    return run_generation(ctx, record, form, *e, io);
}

bool generate_wire_list(const gear_record& record, generation_context& ctx, wire_table& table,
                        interaction& io) {
    // The flank trace multiplies ctx.increment by 4 at its second accepted point, so it is worked
    // out afresh here: exponent 4 gives .0001 again.
    ctx.increment_exponent = record.increment_exponent;
    try {
        ctx.increment = checked::power_of_ten(-ctx.increment_exponent);
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        return false;
    }
    // Copied again because the generation may have changed the record since: truncating a pointed
    // tooth gives it a new outside diameter.
    copy_gear_values(record, ctx);
    return compute_wire_list(ctx, record, table, io);
}

}  // namespace pinaxel

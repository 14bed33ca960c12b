#include "generation/generate_all.h"

#include <cstdint>
#include <optional>

#include "generation/generate_gear.h"
#include "generation/same_bits.h"
#include "generation/wire_list.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

generation_outcome generate_with_wire_list(gear_record& record, tooth_form& form,
                                           std::string_view increment_text, wire_table* wires,
                                           interaction& io) {
    generation_context ctx;
    if (!prepare_generation(record, ctx, io)) return {};
    const std::optional<double> exponent = read_increment_exponent(increment_text, io);
    if (!exponent) return {};
    // The wire list's context as generate_wire_list sets it up after the generation: the
    // record's values (which only a truncation changes) at the generation's increment. An
    // increment that has no power of ten stops the generation before any wire list.
    generation_context wire_ctx;
    std::optional<background_task> tracing;
    wire_trace trace;
    if (wires) {
        copy_gear_values(record, wire_ctx);
        wire_ctx.increment_exponent = *exponent;
        try {
            wire_ctx.increment = checked::power_of_ten(-*exponent);
            // The trace works on a context of its own, on its thread's stack: one beside
            // this thread's, which the sweep writes at every position, would share cache
            // lines with it, and each write would take the line from the other core.
            tracing = run_in_background([&trace, wire_ctx]() mutable {
                trace = trace_wire_centres(wire_ctx, {});
            });
        } catch (const run_time_error&) {
        }
    }
    const double traced_outside_diameter = record.outside_diameter;
    generation_outcome outcome;
    outcome.generated = run_generation(ctx, record, form, *exponent, io);
    if (tracing) tracing->wait();
    if (!wires || !outcome.generated.completed) return outcome;
    if (!tracing || trace.cut_off || !same_bits(record.outside_diameter, traced_outside_diameter)) {
        outcome.listed = generate_wire_list(record, ctx, *wires, io);
    } else {
        outcome.listed = fill_wire_list(trace, record.fillet_top_row, *wires, io);
    }
    return outcome;
}

background_generation::background_generation(const gear_record& record,
                                             std::string_view increment_text, bool with_wire_list)
    : given_(record),
      increment_text_(increment_text),
      record_(record),
      task_(run_in_background([this, with_wire_list] {
          try {
              outcome_ = generate_with_wire_list(record_, form_, increment_text_,
                                                 with_wire_list ? &wires_ : nullptr, said_);
          } catch (...) {
              said_.finish();
              throw;
          }
          said_.finish();
      })) {}

background_generation::~background_generation() { said_.abandon(); }

bool background_generation::generates(const gear_record& record,
                                      std::string_view increment_text) const {
    const auto& a = given_;
    const auto& b = record;
    return increment_text == increment_text_ && same_bits(a.pressure_angle, b.pressure_angle) &&
           same_bits(a.diametral_pitch, b.diametral_pitch) &&
           same_bits(a.tooth_count, b.tooth_count) &&
           same_bits(a.pitch_diameter, b.pitch_diameter) &&
           same_bits(a.outside_diameter, b.outside_diameter) &&
           same_bits(a.root_diameter, b.root_diameter) &&
           same_bits(a.fillet_radius, b.fillet_radius) && same_bits(a.nctt, b.nctt) &&
           same_bits(a.tip_half_angle, b.tip_half_angle) &&
           same_bits(a.form_base_height, b.form_base_height) &&
           a.fillet_top_row == b.fillet_top_row &&
           same_bits(a.start_roll_angle, b.start_roll_angle) &&
           same_bits(a.increment_exponent, b.increment_exponent) && a.plot_colour == b.plot_colour;
}

generation_outcome background_generation::finish(interaction& io, gear_record& record,
                                                 tooth_form& form, wire_table* wires) {
    said_.replay(io);
    task_.wait();
    record = record_;
    form.rows.swap(form_.rows);
    if (wires) {
        wires->diameter.swap(wires_.diameter);
        wires->centre_distance.swap(wires_.centre_distance);
    }
    return outcome_;
}

std::array<generation_outcome, gear_count> generate_all(
    gear_set& set, std::string_view increment_text, std::array<wire_table, gear_count>* wires,
    const std::array<interaction*, gear_count>& io) {
    // Gears 2 and 3 on background threads, saying what they say for later; gear 1 here,
    // speaking directly, since nothing is said before it. An error ends the generations
    // still at work.
    std::array<std::optional<background_generation>, gear_count> ahead;
    for (std::size_t g = 1; g < gear_count; ++g)
        ahead[g].emplace(set.records[g], increment_text, wires != nullptr);
    std::array<generation_outcome, gear_count> outcomes;
    for (std::size_t g = 0; g < gear_count; ++g) {
        wire_table* listed = wires ? &(*wires)[g] : nullptr;
        outcomes[g] = ahead[g] ? ahead[g]->finish(*io[g], set.records[g], set.forms[g], listed)
                               : generate_with_wire_list(set.records[g], set.forms[g],
                                                         increment_text, listed, *io[g]);
    }
    return outcomes;
}

}  // namespace pinaxel

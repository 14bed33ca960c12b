#include "generation/generate_all.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "generation/background_tasks.h"
#include "generation/deferred_interaction.h"
#include "generation/generate_gear.h"
#include "generation/wire_list.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

bool same_bits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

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
            tracing = run_in_background([&] { trace = trace_wire_centres(wire_ctx, {}); });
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

std::array<generation_outcome, gear_count> generate_all(
    gear_set& set, std::string_view increment_text, std::array<wire_table, gear_count>* wires,
    const std::array<interaction*, gear_count>& io) {
    std::array<generation_outcome, gear_count> outcomes;
    const auto generate = [&](std::size_t g, interaction& says) {
        outcomes[g] = generate_with_wire_list(set.records[g], set.forms[g], increment_text,
                                              wires ? &(*wires)[g] : nullptr, says);
    };
    // Gears 2 and 3 on background threads, saying what they say for later; gear 1 here,
    // speaking directly, since nothing is said before it.
    std::array<deferred_interaction, gear_count> later;
    std::vector<background_task> gears;
    gears.reserve(gear_count);
    for (std::size_t g = 1; g < gear_count; ++g) {
        gears.push_back(run_in_background([&, g] {
            try {
                generate(g, later[g]);
            } catch (...) {
                later[g].finish();
                throw;
            }
            later[g].finish();
        }));
    }
    try {
        generate(0, *io[0]);
        for (std::size_t g = 1; g < gear_count; ++g) later[g].replay(*io[g]);
    } catch (...) {
        for (deferred_interaction& d : later) d.abandon();
        for (background_task& t : gears) {
            try {
                t.wait();
            } catch (...) {  // the error here is the one to report
            }
        }
        throw;
    }
    for (background_task& t : gears) t.wait();
    return outcomes;
}

}  // namespace pinaxel

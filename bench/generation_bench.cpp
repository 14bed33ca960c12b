// Tooth-form generation and the wire list at the finest increment (.0001 inch): the
// standard 20-tooth gear at diametral pitch 10, and 100 teeth at diametral pitch 1, whose
// table is first made with about 45 000 rows.

#include <benchmark/benchmark.h>

#include <string_view>

#include "generation/generate_gear.h"
#include "geometry/gear_values.h"

namespace {

using namespace pinaxel;

gear_record preset_gear(double teeth, double pitch) {
    gear_set set;
    set.records[0].tooth_count = teeth;
    set.records[0].diametral_pitch = pitch;
    set.records[0].pressure_angle = 20;
    silent_interaction io{true};
    apply_as_displayed(set, calculate_values(set.records[0], 0, "20", io));
    return set.records[0];
}

void generate_and_list(benchmark::State& state, double teeth, double pitch) {
    const gear_record gear = preset_gear(teeth, pitch);
    silent_interaction io{true};
    generation_context ctx;
    tooth_form form;
    wire_table wires;
    for (auto _ : state) {
        gear_record record = gear;
        const bool generated = generate_gear(record, form, ".0001", ctx, io).completed;
        const bool listed = generated && generate_wire_list(record, ctx, wires, io);
        if (!listed) state.SkipWithError("generation failed");
        benchmark::DoNotOptimize(form.rows.data());
        benchmark::DoNotOptimize(wires.diameter.data());
    }
    state.counters["rows"] = static_cast<double>(form.rows.size());
    state.counters["wires"] = static_cast<double>(wires.diameter.size());
}

void BM_StandardGear20TeethP10(benchmark::State& state) { generate_and_list(state, 20, 10); }
void BM_LargeGear100TeethP1(benchmark::State& state) { generate_and_list(state, 100, 1); }

BENCHMARK(BM_StandardGear20TeethP10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargeGear100TeethP1)->Unit(benchmark::kMillisecond);

}  // namespace

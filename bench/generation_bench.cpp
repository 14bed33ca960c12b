// Tooth-form generation and the wire list at the finest increment (.0001 inch), as the
// programs run them (the wire trace beside the undercut sweep): the standard 20-tooth gear
// at diametral pitch 10, and 100 teeth at diametral pitch 1, whose table is first made with
// about 45 000 rows. Generate All of the standard gear's mould set: the gear, its cavity
// (expansion 1.02) and electrode (overburn .01), each with its wire list, side by side;
// and the program's Generate All command on a design holding that set (the tooth forms
// only, as the command makes them, with its history step and views' events).
// How the time grows with the rows: 20 teeth at P 10 and .001 inch (236 rows), at P 10,
// P 1 and P .1 and .0001 inch (2 353, 23 522 and 235 225 rows), BM_RowGrowth/0 .. /3.
//
// Beside each, the arithmetic alone: as many edge-arc rows (a square root each) and rack
// flank rows (a division each) as that gear's undercut sweep visits row by row, evaluated
// in the same vector code with no table to compare against, no cut runs and no stops. The
// row-by-row sweep of the gear cannot be faster than its bare loop; the sweep by runs,
// which both gears get, looks at far fewer rows.
//
// Where the sweep by runs overtakes the row-by-row sweep (runs_sweep_rows): the standard
// gear at 1 176, 1 569, 2 353 and 4 705 rows, row by row (/x/0) and by runs (/x/1),
// BM_SweepCrossover.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "bench/preset_gears.h"
#include "design/design_commands.h"
#include "generation/generate_all.h"
#include "generation/sweep_runs.h"
#include "geometry/mold.h"

namespace {

using namespace pinaxel;

void generate_and_list(benchmark::State& state, double teeth, double pitch,
                       const char* increment = ".0001") {
    const gear_record gear = preset_gear(teeth, pitch);
    silent_interaction io{true};
    tooth_form form;
    wire_table wires;
    for (auto _ : state) {
        gear_record record = gear;
        if (!generate_with_wire_list(record, form, increment, &wires, io).listed)
            state.SkipWithError("generation failed");
        benchmark::DoNotOptimize(form.rows.data());
        benchmark::DoNotOptimize(wires.diameter.data());
    }
    state.counters["rows"] = static_cast<double>(form.rows.size());
    state.counters["wires"] = static_cast<double>(wires.diameter.size());
}

void BM_StandardGear20TeethP10(benchmark::State& state) { generate_and_list(state, 20, 10); }
void BM_LargeGear100TeethP1(benchmark::State& state) { generate_and_list(state, 100, 1); }

void BM_RowGrowth(benchmark::State& state) {
    constexpr double pitches[] = {10, 10, 1, 0.1};
    const auto k = static_cast<std::size_t>(state.range(0));
    generate_and_list(state, 20, pitches[k], k == 0 ? ".001" : ".0001");
}

void BM_SweepCrossover(benchmark::State& state) {
    constexpr const char* increments[] = {".0002", ".00015", ".0001", ".00005"};
    select_sweep(state.range(1) == 0 ? sweep_build::rows : sweep_build::runs);
    generate_and_list(state, 20, 10, increments[state.range(0)]);
    select_sweep(sweep_build::by_size);
}

void BM_GenerateAllMouldSet(benchmark::State& state) {
    gear_set mould;
    mould.records[0] = preset_gear(20, 10);
    mould.cavity_expansion = 1.02;
    mould.electrode_overburn = 0.01;
    silent_interaction io{true};
    apply_as_displayed(mould, derive_mold(mould, io));
    std::array<wire_table, gear_count> wires;
    for (auto _ : state) {
        gear_set set = mould;
        for (const generation_outcome& g : generate_all(set, ".0001", &wires, {&io, &io, &io}))
            if (!g.listed) state.SkipWithError("generation failed");
        benchmark::DoNotOptimize(set.forms[2].rows.data());
    }
}

void BM_GenerateAllCommandMouldSet(benchmark::State& state) {
    design::design_model d;
    silent_interaction io{true};
    for (const auto& [field, text] : {std::pair{gear_field::pressure_angle, "20"},
                                      {gear_field::diametral_pitch, "10"},
                                      {gear_field::tooth_count, "20"}})
        design::type_field(d, 0, field, text, io);
    design::calculate_values(d, 0, io);
    design::type_allowance(d, allowance::cavity_expansion, "1.02", io);
    design::type_allowance(d, allowance::electrode_overburn, ".01", io);
    design::mold(d, io);
    for (auto _ : state) {
        if (design::generate_all(d, ".0001", io).size() != gear_count)
            state.SkipWithError("generation failed");
    }
}

#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define ROW_LOOP __attribute__((target_clones("avx512f", "avx", "default")))
#endif
#endif
#ifndef ROW_LOOP
#define ROW_LOOP
#endif

// Eight rows at a time: one AVX-512 instruction, two AVX or four SSE2 instructions, as in
// the sweep's widest row loops.
constexpr std::int64_t lane_count = 8;
using lanes = double __attribute__((vector_size(lane_count * sizeof(double))));

// The least x of `arc_rows` edge-arc rows and `flank_rows` flank rows over the heights
// `offsets` (used again and again), eight rows at a time.
ROW_LOOP double bare_row_loop(const std::vector<double>& offsets, std::int64_t arc_rows,
                              std::int64_t flank_rows) {
    const double cx = 0.1, cy = 0.5, r2 = 0.0009, base = 0.45, flank_tan = -2.7, tx = 0.2;
    const std::int64_t groups = static_cast<std::int64_t>(offsets.size()) / lane_count;
    lanes least, all_cx;
    for (std::int64_t i = 0; i < lane_count; ++i) {
        least[i] = 1e300;
        all_cx[i] = cx;
    }
    for (std::int64_t n = 0; n < arc_rows / lane_count; ++n) {
        lanes o;
        std::memcpy(&o, offsets.data() + lane_count * (n % groups), sizeof o);
        const lanes d = cy - (o + base);
        const lanes q = r2 - d * d;
        lanes root;
        for (std::int64_t i = 0; i < lane_count; ++i) root[i] = std::sqrt(q[i]);
        const lanes x = q > 0 ? cx - root : all_cx;
        least = x < least ? x : least;
    }
    for (std::int64_t n = 0; n < flank_rows / lane_count; ++n) {
        lanes v;
        std::memcpy(&v, offsets.data() + lane_count * (n % groups), sizeof v);
        const lanes x = v / flank_tan + tx;
        least = x < least ? x : least;
    }
    double smallest = least[0];
    for (std::int64_t i = 1; i < lane_count; ++i) smallest = std::fmin(smallest, least[i]);
    return smallest;
}

void bare_rows(benchmark::State& state, std::int64_t rows, std::int64_t arc_rows,
               std::int64_t flank_rows) {
    std::vector<double> offsets(static_cast<std::size_t>(rows));
    for (std::int64_t j = 0; j < rows; ++j) offsets[j] = static_cast<double>(j) / 10000;
    for (auto _ : state) benchmark::DoNotOptimize(bare_row_loop(offsets, arc_rows, flank_rows));
    state.counters["row evaluations"] = static_cast<double>(arc_rows + flank_rows);
}

// Rows the sweeps of the two gears visit (arc, flank), as their visit limit counts them.
void BM_BareRowLoopStandardGear(benchmark::State& state) { bare_rows(state, 2352, 186613, 276273); }
void BM_BareRowLoopLargeGear(benchmark::State& state) {
    bare_rows(state, 22724, 17687251, 17061055);
}

// Real time: the work is spread over threads.
BENCHMARK(BM_StandardGear20TeethP10)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GenerateAllMouldSet)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GenerateAllCommandMouldSet)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareRowLoopStandardGear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargeGear100TeethP1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareRowLoopLargeGear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowGrowth)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SweepCrossover)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

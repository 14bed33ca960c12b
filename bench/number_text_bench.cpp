// Values per second through each number writer and through the text-to-number conversion.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/number_text.h"
#include "design/wire_line.h"

namespace {

// Gear-sized values: a random mantissa times 10^-6 .. 10^3, both signs.
const std::vector<double>& values() {
    // Built once, on the first call, and shared by the benchmarks; the fixed seed gives them all
    // the same numbers in the same order.
    static const std::vector<double> v = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::vector<double> out;
        for (int i = 0; i < 4096; ++i) {
            // The remainder is unsigned, so it is cast before 6 is taken away: 0 gives -6 and 9
            // gives 3.
            const int exponent = static_cast<int>(random() % 10) - 6;
            out.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent));
        }
        return out;
    }();
    return v;
}

template <std::string (*writer)(double)>
void bench_writer(benchmark::State& state) {
    const auto& v = values();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index (4096 & 4095 is 0), which works only while the count of values
        // is a power of two, one above the mask.
        benchmark::DoNotOptimize(writer(v[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}

void bench_text_to_number(benchmark::State& state) {
    std::vector<std::string> texts;
    // Texts are made before the timed loop, so only the conversion back is measured, and only on
    // text as format_display writes it.
    for (double v : values()) texts.push_back(pinaxel::format_display(v));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pinaxel::text_to_number(texts[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(bench_writer<pinaxel::format_display>)->Name("format_display");
BENCHMARK(bench_writer<pinaxel::format_dxf>)->Name("format_dxf");
BENCHMARK(bench_writer<pinaxel::format_general>)->Name("format_general");
BENCHMARK(bench_writer<pinaxel::format_wire>)->Name("format_wire");
BENCHMARK(bench_text_to_number)->Name("text_to_number");

}  // namespace

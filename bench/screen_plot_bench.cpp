// Rendering a whole-gear screen plot into the framebuffer: 100 teeth at diametral pitch 1
// generated at .0001 inch, so each of the 100 copies of the flank pair is some 22 700
// points and the plot sets a few million pixels. A point costs a transform, a clip test
// and a store.

#include <benchmark/benchmark.h>

#include "bench/preset_gears.h"
#include "graphics/memory_display.h"
#include "screenplot/screen_plot.h"

namespace {

using pinaxel::graphics::screen_mode;

using namespace pinaxel;

void whole_gear_plot(benchmark::State& state) {
    gear_set set = largest_gear();
    set.records[0].plot_colour = 12;
    silent_interaction io{true};

    plot_choices choices;
    choices.type = plot_type::whole_tooth;
    choices.gear[0] = true;
    choices.lines[0] = {.pitch_circle = true, .outside_circle = true, .root_circle = true};
    graphics::memory_display display;
    for (auto _ : state) {
        screen_plot plot{display, io, set, choices, screen_mode::vga};
        run_screen_plot(plot);
        benchmark::DoNotOptimize(display.shown().back().pixels().data());
        state.PauseTiming();
        display = graphics::memory_display{};
        state.ResumeTiming();
    }
    const double points = 2.0 * 100 * static_cast<double>(set.forms[0].rows.size());
    state.counters["points"] = points;
    state.counters["points_per_second"] =
        benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(whole_gear_plot)->Unit(benchmark::kMillisecond);

}  // namespace

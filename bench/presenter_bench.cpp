// Showing a full 640 x 480 plot on a terminal: the sixel string at the plot's own size and
// at the size a large terminal shows it (1440 x 1080), and the braille cells of an 80 x 25
// and of a 240 x 67 terminal. The plot is dense: a gear-like ring of points over the whole
// viewport in several colours, circles and dashed-looking radial lines.

#include <benchmark/benchmark.h>

#include <cmath>

#include "graphics/braille.h"
#include "graphics/framebuffer.h"
#include "graphics/sixel.h"

namespace {

using namespace pinaxel::graphics;

const framebuffer& full_plot() {
    static const framebuffer fb = [] {
        framebuffer f;
        f.set_mode(screen_mode::vga);
        f.set_viewport({32, 24, 608, 456});
        f.set_window(-2.8f, -2.1f, 2.8f, 2.1f);
        for (int i = 0; i < 200000; ++i) {
            const float a = float(i) * 0.0000314159f;
            const float r = 1.6f + 0.3f * std::sin(20.f * a);
            f.pset(r * std::cos(a), r * std::sin(a), 9 + i % 6);
        }
        for (float r : {1.5f, 1.75f, 2.0f}) f.circle(0.f, 0.f, r, 12);
        for (int k = 0; k < 40; ++k) {
            const float a = float(k) * 0.15708f;
            f.line(0.f, 0.f, 2.f * std::cos(a), 2.f * std::sin(a), 7);
        }
        return f;
    }();
    return fb;
}

void sixel_encoding(benchmark::State& state) {
    const framebuffer& fb = full_plot();
    const int width = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(encode_sixel(fb, width, width * 3 / 4));
}
BENCHMARK(sixel_encoding)->Arg(640)->Arg(1440)->Unit(benchmark::kMillisecond);

void braille_rendering(benchmark::State& state) {
    const framebuffer& fb = full_plot();
    for (auto _ : state)
        benchmark::DoNotOptimize(render_braille(fb, int(state.range(0)), int(state.range(1))));
}
BENCHMARK(braille_rendering)->Args({25, 80})->Args({67, 240})->Unit(benchmark::kMillisecond);

}  // namespace

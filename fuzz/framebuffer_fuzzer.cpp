// Any sequence of drawing operations with any single-precision values (NaN, infinities,
// huge and tiny numbers) on the graphics screen: nothing crashes or hangs, a failure is
// a run-time error, and no pixel outside the viewport is ever set.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "geometry/gear_record.h"
#include "graphics/memory_display.h"
#include "platform/interaction.h"
#include "platform/run_time_error.h"
#include "screenplot/reference_marks.h"

using namespace pinaxel;
using fuzzing::check;

namespace {

// Decodes the input bytes into a drawing script: one byte picks the screen mode, four the
// viewport, one the plot's colour, and the rest up to 64 operations on the framebuffer and the
// dashed-line helpers. A single reader hands out the bytes in order and gives zeros once they run
// out, so an input of any length decodes. After the last operation, every pixel beyond the
// viewport must still be zero.
class input {
public:
    input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    float number() {
        std::uint32_t bits = 0;
        // The first byte becomes the highest: 3F 80 00 00 gives 0x3F800000, which is 1.0. No
        // pattern is filtered out, so NaN and infinities reach the drawing code.
        for (int i = 0; i < 4; ++i) bits = bits << 8 | byte();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

bool outside_untouched(const graphics::framebuffer& fb) {
    const auto v = fb.viewport();
    const int w = fb.geometry().width, h = fb.geometry().height;
    const auto set = [&](int x, int y) {
        return fb.pixels()[std::size_t(y) * std::size_t(w) + std::size_t(x)] != 0;
    };
    for (int y = 0; y < h; ++y) {
        const bool inside_rows = y >= v.y1 && y <= v.y2;
        for (int x = 0; x < w; ++x) {
            // Jumps over the viewport's columns. With x2 = 639 on a screen 640 wide, x becomes
            // 640, so the next line tests x < w before it reads a pixel.
            if (inside_rows && x == v.x1) x = v.x2 + 1;
            if (x < w && set(x, y)) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    input in(data, size);
    const graphics::screen_mode modes[] = {graphics::screen_mode::vga,
                                           graphics::screen_mode::vga_bw,
                                           graphics::screen_mode::ega, graphics::screen_mode::cga};
    graphics::memory_display display;
    display.enter_mode(modes[in.byte() % 4]);
    graphics::framebuffer& fb = display.screen();
    const int w = fb.geometry().width, h = fb.geometry().height;
    const int x1 = in.byte() % w, y1 = in.byte() % h;
    // x1 is below w, so w - x1 is at least 1 and the far corner stays on the screen: w = 640, x1 =
    // 200 and a byte of 255 give x2 = 455.
    fb.set_viewport({x1, y1, x1 + in.byte() % (w - x1), y1 + in.byte() % (h - y1)});

    gear_set gears;
    plot_choices choices;
    silent_interaction io;
    screen_plot plot{display, io, gears, choices, fb.mode()};
    plot.curcolor = in.byte() % 16;
    for (int op = 0; op < 64 && !in.empty(); ++op) {
        // A run-time error ends only the operation that raised it; the next one goes on with the
        // same framebuffer.
        try {
            switch (in.byte() % 7) {
            case 0: {
                const float a = in.number(), b = in.number(), c = in.number(), d = in.number();
                fb.set_window(a, b, c, d);
                // Reached only if set_window did not throw; otherwise the earlier plotwin stays.
                plot.plotwin = {(c - a) / 2, b, d};
                break;
            }
            case 1: fb.pset(in.number(), in.number(), in.byte() % 16); break;
            case 2:
                fb.line(in.number(), in.number(), in.number(), in.number(), in.byte() % 16);
                break;
            case 3: fb.circle(in.number(), in.number(), in.number(), in.byte() % 16); break;
            case 4:
                fb.arc(in.number(), in.number(), in.number(), in.number(), in.number(),
                       in.byte() % 16);
                break;
            case 5: dashed_line(plot, in.number(), in.number(), in.number(), in.number()); break;
            case 6: dashed_circle(plot, 0, 0, in.number()); break;
            }
        } catch (const run_time_error&) {
        }
    }
    check(outside_untouched(fb));
    return 0;
}

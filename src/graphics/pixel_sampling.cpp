/*
 * Scales a picture to another size by giving each target pixel a block of source pixels, the
 * crossing of one column run and one row run. The runs are worked out once per axis, then each
 * block either copies its single pixel or elects its most frequent set colour. Colours are chosen
 * and never mixed, so the results remain palette indexes.
 */
#include "graphics/pixel_sampling.h"

#include <algorithm>
#include <array>

namespace pinaxel::graphics {

std::vector<pixel_run> sample_runs(int source, int display) {
    std::vector<pixel_run> runs(std::size_t(std::max(display, 0)));
    for (int d = 0; d < display; ++d) {
        // 64-bit products: a 640-pixel row over a few thousand positions stays exact.
        const int first = int(std::int64_t(d) * source / display);
        // This is also the next position's first, so a reduction leaves no gap. From 200 to 400,
        // position 2 gives first 1 and next 1; raising the end to 2 keeps the run from being
        // empty.
        const int next = int(std::int64_t(d + 1) * source / display);
        runs[std::size_t(d)] = {first, std::max(next, first + 1)};
    }
    return runs;
}

std::vector<std::uint8_t> resample(const framebuffer& fb, int width, int height) {
    const int source_width = fb.geometry().width;
    const auto pixels = fb.pixels();
    const auto columns = sample_runs(source_width, width);
    const auto rows = sample_runs(fb.geometry().height, height);
    std::vector<std::uint8_t> out(std::size_t(width) * std::size_t(height), 0);
    std::array<int, 256> counts{};
    for (int y = 0; y < height; ++y) {
        const pixel_run rows_in = rows[std::size_t(y)];
        for (int x = 0; x < width; ++x) {
            const pixel_run columns_in = columns[std::size_t(x)];
            // An enlargement (one source pixel per new pixel) needs no counting.
            if (rows_in.end - rows_in.first == 1 && columns_in.end - columns_in.first == 1) {
                out[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                    pixels[std::size_t(rows_in.first) * std::size_t(source_width) +
                           std::size_t(columns_in.first)];
                continue;
            }
            int best = 0;
            for (int sy = rows_in.first; sy < rows_in.end; ++sy) {
                const std::uint8_t* row =
                    pixels.data() + std::size_t(sy) * std::size_t(source_width);
                for (int sx = columns_in.first; sx < columns_in.end; ++sx) {
                    const std::uint8_t c = row[sx];
                    if (c == 0) continue;
                    ++counts[c];
                    // The leader is kept up to date while counting. For colours 4, 2, 4 it goes
                    // from 4 to 2 on the tie, then back to 4 with two votes.
                    if (best == 0 || counts[c] > counts[std::size_t(best)] ||
                        (counts[c] == counts[std::size_t(best)] && c < best))
                        best = c;
                }
            }
            out[std::size_t(y) * std::size_t(width) + std::size_t(x)] = std::uint8_t(best);
            // The counters serve all blocks, so they must be zero again before the next one.
            // Clearing through the block's own pixels avoids wiping all 256, and a best of 0 means
            // nothing was counted.
            if (best != 0) {
                for (int sy = rows_in.first; sy < rows_in.end; ++sy)
                    for (int sx = columns_in.first; sx < columns_in.end; ++sx)
                        counts[pixels[std::size_t(sy) * std::size_t(source_width) +
                                      std::size_t(sx)]] = 0;
            }
        }
    }
    return out;
}

}  // namespace pinaxel::graphics

#pragma once
// How the pixels of a picture are spread over a display of another size: along one axis,
// each display position (a braille dot, a sixel pixel) takes a run of whole source pixels.
// Runs never overlap, cover every source pixel when the display is smaller, and hold at
// least one pixel when it is larger, so that a one-pixel point or line always lands on the
// display instead of falling between two samples.
//
//   sample_runs(640, 160)[1] == pixel_run{4, 8}   // dot column 1 covers pixels 4..7
//   sample_runs(200, 400)[3] == pixel_run{1, 2}   // enlarged: pixel 1 shown twice

#include <cstdint>
#include <vector>

#include "graphics/framebuffer.h"

namespace pinaxel::graphics {

struct pixel_run {
    int first = 0;  // first source pixel
    int end = 0;    // one past the last
    friend bool operator==(const pixel_run&, const pixel_run&) = default;
};

// One run per display position, 0 .. `display` - 1; both sizes positive.
std::vector<pixel_run> sample_runs(int source, int display);

// The framebuffer's pixels resampled to width x height, row-major: each new pixel takes
// the colour that most pixels of its block show among those that are set (not colour 0),
// the lower colour on a tie, and colour 0 only when none is set. Lines one pixel thin
// survive a reduction this way.
std::vector<std::uint8_t> resample(const framebuffer& fb, int width, int height);

}  // namespace pinaxel::graphics

#pragma once
// The picture as DEC sixel graphics, the bitmap format of graphics terminals: a DCS
// string with the 16 palette colours and the pixels in bands six rows high, made by
// libsixel. The terminal shows it at the text cursor.
//
//   picture_size size = sixel_size(pixels, {1000, 1000});   // 4:3, fits the terminal
//   std::string dcs = encode_sixel(fb, size.width, size.height);

#include <string>

#include "graphics/framebuffer.h"

namespace pinaxel::graphics {

struct picture_size {
    int width = 0;
    int height = 0;
    friend bool operator==(const picture_size&, const picture_size&) = default;
};

// The text area of a terminal in pixels, 0 x 0 when the terminal does not tell.
struct terminal_pixels {
    int width = 0;
    int height = 0;
    int rows = 0;  // text rows of that area
};

// The size to show a picture at. Every mode fills a 4:3 screen (the 350- and 200-line
// modes have tall pixels), so the picture is 4:3 too: as large as fits the terminal with
// its bottom text row left free (a picture that reached the last row would scroll the
// terminal) and the largest picture the terminal takes, or 640 x 480 when the terminal's
// size in pixels is unknown.
// Example: 1280 x 800 pixels in 50 rows gives 1045 x 783 (1000 x 750 at most 1000 wide).
picture_size sixel_size(const terminal_pixels& terminal, picture_size largest);

// The framebuffer (in a graphics mode) resampled to width x height and encoded with its
// palette. Throws run_time_error 7 (Out of memory) when the encoder fails.
std::string encode_sixel(const framebuffer& fb, int width, int height);

}  // namespace pinaxel::graphics

#pragma once
// The picture on the graphics screen as a PNG file: an indexed-colour image of the
// screen's size whose palette is the framebuffer's palette as it is now (16 entries, or 2
// in the two-colour modes), so every pixel keeps its colour index.
//
//   write_png_file(local_files(), "plot-001.png", display.screen());
//
// The 350- and 200-line modes have pixels taller than wide (every mode fills a 4:3
// monitor); with a height of 480 their rows are repeated, 1 or 2 and 2 or 3 times, so the
// image shows the picture true to shape with square pixels and no colour blended.
//
//   write_png_file(local_files(), "ega.png", ega_screen, 480);   // 640 x 480
//
// Text mode has no picture: run_time_error 5. The file is written like every other file
// (text_file.h), so a failure leaves an older file of that name untouched.

#include <string>
#include <string_view>

#include "graphics/framebuffer.h"
#include "platform/text_file.h"

namespace pinaxel::graphics {

// The PNG encoding of the framebuffer's pixels, `height` rows high (the screen's own
// height when 0 or not more than it): image row y shows screen row y * screen height /
// height.
std::string png_bytes(const framebuffer& screen, int height = 0);

void write_png_file(file_system& files, std::string_view name, const framebuffer& screen,
                    int height = 0);

}  // namespace pinaxel::graphics

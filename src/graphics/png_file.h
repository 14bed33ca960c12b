#pragma once
// The picture on the graphics screen as a PNG file: an indexed-colour image of the
// screen's size whose palette is the framebuffer's palette as it is now (16 entries, or 2
// in the two-colour modes), so every pixel keeps its colour index.
//
//   write_png_file(local_files(), "plot-001.png", display.screen());
//
// Text mode has no picture: run_time_error 5. The file is written like every other file
// (text_file.h), so a failure leaves an older file of that name untouched.

#include <string>
#include <string_view>

#include "graphics/framebuffer.h"
#include "platform/text_file.h"

namespace pinaxel::graphics {

// The PNG encoding of the framebuffer's pixels.
std::string png_bytes(const framebuffer& screen);

void write_png_file(file_system& files, std::string_view name, const framebuffer& screen);

}  // namespace pinaxel::graphics

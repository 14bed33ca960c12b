#pragma once
// Ctrl+S on a plot: the picture saved as a PNG file in the current directory under the
// first free name of "plot-001.png" .. "plot-999.png".
//
//   std::string name = save_plot_snapshot(local_files(), fb);   // "plot-001.png"

#include <string>

#include "graphics/framebuffer.h"
#include "platform/text_file.h"

namespace pinaxel::terminal {

// "plot-" and the number written with three digits, then ".png".
std::string plot_snapshot_name(int number);

// Writes the picture and returns the name used. Throws run_time_error: 67 (Too many
// files) when all 999 names are taken, or whatever writing the file failed with.
std::string save_plot_snapshot(file_system& files, const graphics::framebuffer& fb);

}  // namespace pinaxel::terminal

/*
 * Probes the numbered names in ascending order through the file system and hands the first unused
 * one to the PNG writer.
 */
#include "terminal/plot_snapshot.h"

#include "graphics/png_file.h"
#include "platform/run_time_error.h"

namespace pinaxel::terminal {

std::string plot_snapshot_name(int number) {
    std::string digits = std::to_string(number);
    // Without the size check, 3 - size would wrap for four digits or more; 7 becomes "007".
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "plot-" + digits + ".png";
}

std::string save_plot_snapshot(file_system& files, const graphics::framebuffer& fb) {
    constexpr int most_names = 999;
    for (int number = 1; number <= most_names; ++number) {
        std::string name = plot_snapshot_name(number);
        // Each call starts again at 1, so a deleted plot's number is reused first.
        if (files.exists(name)) continue;
        graphics::write_png_file(files, name, fb);
        return name;
    }
    throw run_time_error(error::too_many_files);
}

}  // namespace pinaxel::terminal

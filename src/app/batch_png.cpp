#include "app/batch_png.h"

#include <string>

#include "platform/graphics/memory_display.h"
#include "platform/graphics/png_file.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"
#include "screenplot/screen_plot.h"

namespace pinaxel {

std::optional<plot_type> plot_type_named(const std::string& name) {
    if (name == "tooth") return plot_type::tooth;
    if (name == "space") return plot_type::space;
    if (name == "whole-tooth") return plot_type::whole_tooth;
    if (name == "whole-space") return plot_type::whole_space;
    return std::nullopt;
}

bool write_batch_png(const batch_png_request& q, const gear_set& gears, int g,
                     const std::vector<std::string>& wire_lines, stream_interaction& io) {
    if (!q.file) return true;
    plot_choices choices;
    choices.type = q.type;
    choices.gear[g] = true;
    choices.prompt = false;
    if (q.wire_line) {
        const int n = *q.wire_line;
        if (n < 1 || std::size_t(n) > wire_lines.size()) {
            io.message("wire line " + std::to_string(n) + " is not in the wire list");
            return false;
        }
        choices.wire_ticked[g] = choices.wire_enabled[g] = true;
        choices.wire_line[g] = wire_lines[std::size_t(n - 1)];
    }
    gear_set drawn = gears;
    drawn.records[g].plot_colour = default_plot_colours[g];

    graphics::memory_display display;
    const int said_before = io.said();
    screen_plot plot{display, io, drawn, choices, q.video_mode};
    plotscreen2(plot);
    if (io.said() > said_before || display.shown().empty() || !display.shown().back().graphics())
        return false;
    try {
        graphics::write_png_file(local_files(), *q.file, display.shown().back());
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        return false;
    }
    return true;
}

}  // namespace pinaxel

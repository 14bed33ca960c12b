#include "app/batch_png.h"

#include <string>
#include <utility>

#include "graphics/memory_display.h"
#include "graphics/png_file.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"
#include "screenplot/cut_plot.h"
#include "screenplot/screen_plot.h"

namespace pinaxel {

void choose_plot_named(const std::string& name, batch_png_request& request) {
    static const std::pair<const char*, plot_type> named[] = {
        {"tooth", plot_type::tooth},
        {"space", plot_type::space},
        {"whole-tooth", plot_type::whole_tooth},
        {"whole-space", plot_type::whole_space},
    };
    request.cut = name == "cut";
    for (const auto& [text, type] : named) {
        if (name == text) request.type = type;
    }
}

void choose_reference_lines(const std::vector<std::string>& names, batch_png_request& request) {
    reference_lines& l = request.lines;
    for (const std::string& name : names) {
        const bool all = name == "all";
        l.tooth_centre_line |= all || name == "tooth-center";
        l.space_centre_line |= all || name == "space-center";
        l.pitch_circle |= all || name == "pitch";
        l.base_circle |= all || name == "base";
        l.outside_circle |= all || name == "outside";
        l.root_circle |= all || name == "root";
    }
}

namespace {

// The height a picture is written at: every mode fills a 4:3 screen, so 3/4 of its width
// (the 350- and 200-line modes' rows repeated), or the mode's own.
int written_height(const batch_png_request& q, const graphics::framebuffer& screen) {
    return q.native_pixels ? screen.geometry().height : screen.geometry().width * 3 / 4;
}

// No forms to hide around a picture that is never shown.
struct no_forms final : plot_host {
    void hide_forms() override {}
    void show_forms() override {}
};

// The screen plot of gear g with the measuring wire of the chosen line; false, with a
// message, for a line that is not in the list.
bool draw_screen_plot(const batch_png_request& q, const gear_set& drawn, int g,
                      const std::vector<std::string>& wire_lines, graphics::memory_display& display,
                      stream_interaction& io) {
    plot_choices choices;
    choices.type = q.type;
    choices.gear[g] = true;
    choices.prompt = false;
    choices.lines[g] = q.lines;
    if (q.wire_line) {
        const int n = *q.wire_line;
        if (n < 1 || std::size_t(n) > wire_lines.size()) {
            io.message("wire line " + std::to_string(n) + " is not in the wire list");
            return false;
        }
        choices.wire_ticked[g] = choices.wire_enabled[g] = true;
        choices.wire_line[g] = wire_lines[std::size_t(n - 1)];
    }
    screen_plot plot{display, io, drawn, choices, q.video_mode};
    run_screen_plot(plot);
    return true;
}

// The cut plot of gear g at the increment setting. Values it cannot trace end it without
// a word in the program; here a line says why there is no picture.
void draw_cut_plot(const batch_png_request& q, const gear_set& drawn, int g,
                   std::string_view increment, graphics::memory_display& display,
                   stream_interaction& io) {
    const int said_before = io.said();
    generation_context ctx;
    no_forms host;
    cut_plot_run run{display, io, drawn, ctx, q.video_mode, increment, host};
    cutplot(run, g);
    if (display.shown().empty() && io.said() == said_before)
        io.message(
            "Cut plot not drawn: it needs at least 4 teeth and every value of the "
            "gear above 0, the fillet radius included");
}

}  // namespace

bool write_batch_png(const batch_png_request& q, const gear_set& gears, int g,
                     const std::vector<std::string>& wire_lines, std::string_view increment,
                     stream_interaction& io) {
    if (!q.file) return true;
    gear_set drawn = gears;
    drawn.records[g].plot_colour = default_plot_colours[g];
    graphics::memory_display display;
    const int said_before = io.said();
    if (q.cut) {
        draw_cut_plot(q, drawn, g, increment, display, io);
    } else if (!draw_screen_plot(q, drawn, g, wire_lines, display, io)) {
        return false;
    }
    if (io.said() > said_before || display.shown().empty() || !display.shown().back().graphics())
        return false;
    try {
        const graphics::framebuffer& picture = display.shown().back();
        graphics::write_png_file(local_files(), *q.file, picture, written_height(q, picture));
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        return false;
    }
    return true;
}

}  // namespace pinaxel

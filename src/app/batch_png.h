#pragma once
// The batch tool's picture: the screen plot of the generated gear rendered exactly as the
// interactive program draws it (in the gear's default colour: 12, 9, 14 for Gears 1, 2,
// 3; the reference lines asked for, no prompt line), or its cut plot as Run, Cut Plot
// draws it, and written as a PNG file instead of being shown. The 350- and 200-line modes
// are written 640 x 480 with their rows repeated, as a monitor shows them, unless their
// own pixels are asked for.
//
//   pinaxel-batch -n 20 -p 10 -c --png space.png --screen-plot space --wire-line 3
//   pinaxel-batch -n 20 -p 10 -c --png cut.png --screen-plot cut
//   pinaxel-batch -n 20 -p 10 -c --png ega.png --video-mode 9 --reference-lines pitch,base

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/stream_interaction.h"
#include "geometry/gear_record.h"
#include "graphics/screen_mode.h"
#include "screenplot/screen_plot_choices.h"

namespace pinaxel {

struct batch_png_request {
    std::optional<std::string> file;  // no file: no picture
    plot_type type = plot_type::tooth;
    bool cut = false;  // the cut plot instead of the screen plot `type`
    graphics::screen_mode video_mode = graphics::screen_mode::vga;  // any but text
    // The line of the wire list (1 = the first line shown) whose wire the one-space plot
    // shows; none: no wire.
    std::optional<int> wire_line;
    reference_lines lines;       // of the screen plot, as the line options tick them
    bool native_pixels = false;  // the mode's own rows, not repeated to 480
};

// The names of the reference lines --reference-lines takes, "all" for every one.
inline constexpr const char* reference_line_names[] = {
    "tooth-center", "space-center", "pitch", "base", "outside", "root", "all"};

// Ticks the reference lines of the names (each one of reference_line_names, as the
// command line has checked) in request.lines.
void choose_reference_lines(const std::vector<std::string>& names, batch_png_request& request);

// The plot of its option text, which the command line has checked: "tooth", "space",
// "whole-tooth", "whole-space" set request.type, "cut" sets request.cut.
void choose_plot_named(const std::string& name, batch_png_request& request);

// Renders the plot of generated gear g (0..2) of `gears` with its wire list (the lines
// as the list box shows them, the first line first), the cut plot stepping by the
// generation increment setting `increment` (as typed), and writes the file. False, with a
// message, when the wire line is not in the list, the plot reported an error or drew
// nothing, or the file could not be written.
bool write_batch_png(const batch_png_request& request, const gear_set& gears, int g,
                     const std::vector<std::string>& wire_lines, std::string_view increment,
                     stream_interaction& io);

}  // namespace pinaxel

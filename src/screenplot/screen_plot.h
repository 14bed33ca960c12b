#pragma once
// A screen plot: the program leaves the forms, switches the display into the graphics
// mode `vidmode`, frames the chosen view of the ticked gears to one scale, draws each gear
// in its colour, waits for a key and goes back to the forms.
//
//   screen_plot plot{display, io, state.design.gears(), choices, state.vidmode};
//   run_screen_plot(plot);
//
// run_screen_plot, in order (the forms hide the main window before it and hand the focus back
// to the gear column after it):
//   1. `vidmode` text: text mode, "GRAPHICS CAPABILITY NOT FOUND" and "Press any key to
//      continue", a key, and back.
//   2. plotframe: the window `plotwin` of the plot type over the ticked gears, and
//      set_plot_window: the mode, its viewport, the window on it.
//   3. For gears 0, 1, 2 that are ticked: draw_flanks, draw_land (root, then tip),
//      draw_reference_marks, and in the one-space view draw_wire_mark (flank_renderer.h,
//      reference_marks.h, wire_mark.h).
//   4. The prompt "press any key to continue" at the top left when it is chosen; a key.
//   5. Back to text mode.
// A run-time error ends the plot: text mode, then the message " <n> <description> in
// run_screen_plot".

#include <cstdint>
#include <string_view>

#include "geometry/gear_record.h"
#include "graphics/graphics_display.h"
#include "platform/interaction.h"
#include "screenplot/framing.h"
#include "screenplot/screen_plot_choices.h"

namespace pinaxel {

inline constexpr const char* no_graphics_message = "GRAPHICS CAPABILITY NOT FOUND";
inline constexpr const char* press_any_key_line = "Press any key to continue";
inline constexpr const char* plot_prompt = "press any key to continue";

// Everything a screen plot works with while it draws.
struct screen_plot {
    graphics::graphics_display& display;
    interaction& io;
    const gear_set& gears;
    const plot_choices& choices;
    graphics::screen_mode vidmode = graphics::screen_mode::vga;
    plot_window plotwin{};  // the world window: -W..W across, B..T upward
    int curcolor = 15;      // the colour of the gear being drawn

    graphics::framebuffer& screen() { return display.screen(); }
};

void run_screen_plot(screen_plot& plot);

// What framing needs of a gear's values, drawn without its wire.
framed_gear framed_of(const gear_record& r);

// The text a mode without graphics shows in place of a plot: no_graphics_message, then
// press_any_key_line below it, in colour 7.
void print_no_graphics(graphics::framebuffer& screen);

// How a plot step reports a run-time error it traps: back to text mode, then the message
// of the error with the step's name as the messages have always called it ("flnkscrn",
// "oscreen", "refmarks", "wiremark"; none for set_plot_window).
void report_plot_error(screen_plot& plot, int error_number, std::string_view procedure = {});

// The gear mask of the ticked gears: 1, 2, 4 for gears 0, 1, 2.
int gear_mask(const plot_choices& choices);

// Orders the gears of the mask (7: 0, 1, 2; 3, 5, 6: the two; one bit: that gear), frames
// them for the plot type (frametooth, framespace, framegear) into `plotwin` and calls
// set_plot_window. Any other mask frames nothing and leaves the display as it is.
void plotframe(screen_plot& plot, int mask, plot_type type);

// Enters `vidmode`, sets its plot viewport and maps (-W, B) - (W, T) onto it. An error
// goes back to text mode and shows " <n> <description>"; the plot then goes on.
void set_plot_window(screen_plot& plot);

}  // namespace pinaxel

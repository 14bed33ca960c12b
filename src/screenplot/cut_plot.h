#pragma once
// The cut plot: the points the generating rack flank cuts as it rolls through one tooth
// space, one dot per rack step of the generation increment, from the rack tip corner up
// to the outside circle, framed on the space. It needs no generated tooth form and
// changes no gear data: it is a view of the envelope trace with a fixed step.
//
//   cut_plot_run run{display, io, state.design.gears(), ctx, state.vidmode, increment_text, host};
//   cutplot(run, 0);   // Run, Cut Plot, Gear 1

#include <cstdint>
#include <string_view>

#include "geometry/gear_record.h"
#include "graphics/graphics_display.h"
#include "platform/interaction.h"
#include "screenplot/framing.h"

namespace pinaxel {

inline constexpr const char* cut_plot_too_few_teeth_message = "Must generate at least 4 teeth";

// The forms around a plot, hidden while the plot has the screen.
class plot_host {
public:
    virtual ~plot_host() = default;
    virtual void hide_forms() = 0;
    virtual void show_forms() = 0;
};

struct cut_plot_run {
    graphics::graphics_display& display;
    interaction& io;
    const gear_set& gears;
    generation_context& ctx;
    graphics::screen_mode vidmode = graphics::screen_mode::vga;
    std::string_view increment_text;  // the generation increment setting, as typed
    plot_host& host;
    plot_window plotwin{};  // the window the plot framed
};

// The Cut Plot command of gear k: copies the gear's values into the context as the
// generate commands do, says "Must generate at least 4 teeth" below 4 teeth, and plots
// only when the teeth, the pressure angle, pitch and outside diameter, root diameter and
// nctt and the fillet radius are all above 0; otherwise it ends without a word.
void cutplot(cut_plot_run& run, int k);

// The plot itself: hides the forms, frames the space of gear g (as a one-space screen
// plot without wire), traces the envelope from the rack tip corner with the fixed
// increment, one dot in the foreground colour per step, until the trace passes the
// outside circle (that point is not drawn); then a key, text mode and the forms again.
// Without graphics (mode 0) it prints the two lines of the screen plot instead. A
// run-time error ends the plot silently.
void cut_plot(cut_plot_run& run, int g);

}  // namespace pinaxel

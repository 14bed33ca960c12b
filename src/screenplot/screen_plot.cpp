/*
 * Runs one screen plot from the ticked choices to the final key press. run_screen_plot turns the
 * choices into a bit mask of gears, has plotframe compute one window shared by those gears and
 * open the graphics screen on it, then draws gear after gear. The window must be in place before
 * any drawing, because the drawing code works in inches and takes its pixel size from plotwin.
 * Errors end as a message on the text screen, either in set_plot_window, after which the caller
 * carries on, or in the catch-all of run_screen_plot, which ends the plot.
 */
#include "screenplot/screen_plot.h"

#include <vector>

#include "geometry/whole_gear.h"
#include "platform/escaped_error.h"
#include "platform/run_time_error.h"
#include "screenplot/flank_renderer.h"
#include "screenplot/reference_marks.h"
#include "screenplot/wire_mark.h"
#include "screenplot/video_modes.h"
#include "design/wire_line.h"

namespace pinaxel {

// The switch to text mode comes before the message, so a half-drawn plot is gone by the time the
// text appears.
void report_plot_error(screen_plot& plot, int error_number, std::string_view procedure) {
    plot.display.text_mode();
    plot.io.message(error_message(error_number, procedure));
}

framed_gear framed_of(const gear_record& r) {
    return {.tooth_count = r.tooth_count,
            .outside_diameter = r.outside_diameter,
            .root_diameter = r.root_diameter,
            .tip_half_angle = r.tip_half_angle,
            .wire_top = std::nullopt};
}

void print_no_graphics(graphics::framebuffer& screen) {
    screen.print(no_graphics_message, 7);
    screen.print("\n", 7);
    screen.print(press_any_key_line, 7);
}

// Bit k stands for gear index k: gears 0 and 2 ticked give 1 | 4 = 5, and no gear ticked gives 0,
// which plotframe ignores.
int gear_mask(const plot_choices& choices) {
    int mask = 0;
    for (int k = 0; k < gear_count; ++k)
        if (choices.gear[k]) mask |= 1 << k;
    return mask;
}

// Reads plotwin, so that must be filled first. A refused mode and a mode without a plot viewport
// both raise the same error, which is caught here and not passed on to the caller.
void set_plot_window(screen_plot& plot) {
    try {
        if (!plot.display.enter_mode(plot.vidmode))
            throw run_time_error(error::illegal_function_call);
        const auto viewport = plot_viewport(plot.vidmode);
        if (!viewport) throw run_time_error(error::illegal_function_call);
        graphics::framebuffer& screen = plot.screen();
        screen.set_viewport(*viewport);
        const plot_window& w = plot.plotwin;
        screen.set_window(-w.half_width, w.bottom, w.half_width, w.top);
    } catch (const run_time_error& e) {
        report_plot_error(plot, e.number());
    }
}

void plotframe(screen_plot& plot, int mask, plot_type type) {
    if (mask < 1 || mask > 7) return;
    std::vector<framed_gear> gears;
    for (int k = 0; k < gear_count; ++k) {
        if (!(mask & (1 << k))) continue;
        framed_gear g = framed_of(plot.gears.records[k]);
        // The wire top is filled in for every view, but only framespace reads it, where it can
        // raise the top of the window.
        if (plot.choices.wire_ticked[k]) g.wire_top = wire_top_distance(plot.choices, k);
        gears.push_back(g);
    }
    std::optional<plot_window> window;
    switch (type) {
    case plot_type::tooth: window = frametooth(gears); break;
    case plot_type::space: window = framespace(gears); break;
    case plot_type::whole_tooth:
    case plot_type::whole_space: window = framegear(gears); break;
    }
    if (!window) return;
    plot.plotwin = *window;
    set_plot_window(plot);
}

void run_screen_plot(screen_plot& plot) {
    try {
        if (plot.vidmode == graphics::screen_mode::text) {
            plot.display.enter_mode(graphics::screen_mode::text);
            print_no_graphics(plot.screen());
            plot.display.wait_for_key(std::nullopt);
            plot.display.text_mode();
            return;
        }
        const plot_type type = plot.choices.type;
        const bool space = space_on_axis(type), whole = whole_gear(type);
        const int mask = gear_mask(plot.choices);
        // A whole gear too large to draw ends the plot with one message, before anything
        // is drawn.
        for (int k = 0; k < gear_count; ++k) {
            // Called for the error it raises; the result is dropped.
            if (whole && (mask & (1 << k)))
                whole_gear_teeth(plot.gears.records[k].tooth_count,
                                 static_cast<std::int64_t>(plot.gears.forms[k].rows.size()));
        }
        plotframe(plot, mask, type);
        for (int k = 0; k < gear_count; ++k) {
            if (!(mask & (1 << k))) continue;
            draw_flanks(plot, k, plot.gears.forms[k], space, whole);
            draw_land(plot, k, space, whole, land::root);
            draw_land(plot, k, space, whole, land::tip);
            draw_reference_marks(plot, k);
            if (shows_wire(type)) draw_wire_mark(plot, k);
        }
        if (plot.choices.prompt) {
            plot.screen().keep_picture();  // Ctrl+S saves the plot, not the prompt over it
            plot.screen().print(plot_prompt, plot.screen().foreground());
        }
        plot.display.wait_for_key(std::nullopt);
        plot.display.text_mode();
    } catch (...) {
        // The number comes from the exception being handled, so this call has to stay inside the
        // handler.
        report_plot_error(plot, escaped_error_number(), "plotscreen2");
    }
}

}  // namespace pinaxel

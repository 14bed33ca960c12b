#include "forms/plot_commands.h"

#include "screenplot/screen_plot.h"

namespace pinaxel::forms {

plot_commands::plot_commands(application_state& state, plot_forms forms,
                             graphics::graphics_display& display, interaction& io)
    : state_(state), forms_(forms), display_(display), io_(io) {
    forms_.options.plot = [this] { screen_plot(); };
}

void plot_commands::to_screen() {
    forms_.options.setup_wire_boxes();
    forms_.options.move_to({.row = 3, .column = 1});
    forms_.options.show(toolkit::show_mode::modal);
    // After a plot the focus is on the cover of the gear column, so the gear form takes
    // the keys once the dialog's loop has ended.
    if (gears_take_keys_) forms_.main.app().activate(forms_.gears);
    gears_take_keys_ = false;
}

plot_choices plot_commands::gather_choices() const {
    plot_choices c = forms_.options.choices();
    const line_options_form& l = forms_.lines;
    for (int k = 0; k < gear_count; ++k) {
        c.lines[k] = {.tooth_centre_line = l.tooth_centre_boxes(k).value() == 1,
                      .space_centre_line = l.space_centre_boxes(k).value() == 1,
                      .pitch_circle = l.pitch_circle_boxes(k).value() == 1,
                      .outside_circle = l.outside_circle_boxes(k).value() == 1,
                      .root_circle = l.root_circle_boxes(k).value() == 1,
                      .base_circle = l.base_circle_boxes(k).value() == 1};
        c.wire_line[k] = state_.design.selected_wire_line(k);
    }
    c.prompt = forms_.main.prompt_item.checked();
    return c;
}

void plot_commands::screen_plot() {
    const plot_choices choices = gather_choices();
    const int column = forms_.options.gear_column();
    forms_.gears.covers.cover(column);
    hide_forms();
    pinaxel::screen_plot plot{display_, io_, state_.design.gears(), choices, state_.vidmode};
    run_screen_plot(plot);
    show_forms();
    say_saved_picture();
    gears_take_keys_ = true;
    // The gear column stays covered as long after a plot as after a generation.
    forms_.gears.covers.start_timer(column);
}

void plot_commands::cut_plot(int k) {
    const std::string increment = forms_.increment.increment_text();
    cut_plot_run run{display_, io_, state_.design.gears(), ctx_, state_.vidmode, increment, *this};
    cutplot(run, k);
    say_saved_picture();
}

// Ctrl+S in the plot: the forms say where the picture went until the next key.
void plot_commands::say_saved_picture() {
    if (const std::string saved = display_.saved_picture(); !saved.empty())
        forms_.gears.status.show("Saved " + saved);
}

void plot_commands::plot_colors() {
    forms_.colours.select_timer.set_enabled(true);
    forms_.colours.move_to({.row = 3, .column = 13});
    forms_.colours.show(toolkit::show_mode::modal);
}

// The form that had the keys gets them back: showing the main window activates it.
void plot_commands::hide_forms() {
    keys_to_ = forms_.main.app().active_form();
    forms_.main.hide();
}

void plot_commands::show_forms() {
    forms_.main.show();
    if (keys_to_ && keys_to_ != &forms_.main && keys_to_->visible())
        forms_.main.app().activate(*keys_to_);
    keys_to_ = nullptr;
}

}  // namespace pinaxel::forms

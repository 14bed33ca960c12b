#include "screenplot/screen_plot_options_form.h"

namespace pinaxel {

screen_plot_options_form::screen_plot_options_form(toolkit::application& app,
                                                   std::function<bool(int)> wire_list_shown)
    : form(app, {.name = "screne",
                 .caption = "Screen Plot Options",
                 .at = {3, 1, 20, 78},
                 .foreground = 0,
                 .background = 7}),
      wire_list_shown_(std::move(wire_list_shown)) {
    on(plot_type_buttons, &toolkit::option_button::click,
       &screen_plot_options_form::plot_type_click);
    on(plot_type_buttons, &toolkit::option_button::dbl_click,
       &screen_plot_options_form::plot_type_dbl_click);
    on(plot_button.click, &screen_plot_options_form::plot_click);
    on(cancel_button.click, &screen_plot_options_form::cancel_click);
}

void screen_plot_options_form::on_load() { plot_type_buttons(0).set_value(true); }

void screen_plot_options_form::show_wire_box(int k, bool shown) {
    wire_boxes(k).set_enabled(shown);
    wire_boxes(k).set_visible(shown);
}

// Only the one-space view shows a wire; switching to it shows the boxes of the gears with
// a wire list and leaves the others as they are.
void screen_plot_options_form::plot_type_click(int k) {
    if (k == static_cast<int>(plot_type::space)) {
        for (int i = 0; i < gear_count; ++i)
            if (wire_list_shown_(i)) show_wire_box(i, true);
    } else {
        for (int i = 0; i < gear_count; ++i) show_wire_box(i, false);
    }
}

void screen_plot_options_form::setup_wire_boxes() {
    const bool space = plot_type_buttons(static_cast<int>(plot_type::space)).value();
    for (int k = 0; k < gear_count; ++k)
        show_wire_box(k, space && wire_list_shown_(k) && gear_boxes(k).enabled());
}

void screen_plot_options_form::plot_type_dbl_click(int) {
    hide();
    plot_if_ticked();
}

// The gear column is the index of the control that had the focus when Plot was pressed
// (a gear or wire box pressed by Enter); a control outside the arrays gives 0.
void screen_plot_options_form::plot_click() {
    const toolkit::control* active = active_control();
    gear_column_ =
        active && active->index() >= 0 && active->index() < gear_count ? active->index() : 0;
    hide();
    plot_if_ticked();
}

bool screen_plot_options_form::any_gear_ticked() const {
    for (int k = 0; k < gear_count; ++k)
        if (gear_boxes(k).value() == 1) return true;
    return false;
}

void screen_plot_options_form::plot_if_ticked() {
    if (any_gear_ticked() && plot) plot();
}

plot_choices screen_plot_options_form::choices() const {
    plot_choices c;
    for (int t = 0; t < plot_type_buttons.size(); ++t)
        if (plot_type_buttons(t).value()) {
            c.type = static_cast<plot_type>(t);
            break;
        }
    for (int k = 0; k < gear_count; ++k) {
        c.gear[k] = gear_boxes(k).value() == 1;
        c.wire_ticked[k] = wire_boxes(k).value() == 1;
        c.wire_enabled[k] = wire_boxes(k).enabled();
    }
    return c;
}

void screen_plot_options_form::gear_generated(int k) {
    gear_boxes(k).set_visible(true);
    gear_boxes(k).set_enabled(true);
}

void screen_plot_options_form::gear_voided(int k) {
    gear_boxes(k).set_value(0);
    gear_boxes(k).set_enabled(false);
    gear_boxes(k).set_visible(false);
    wire_boxes(k).set_value(0);
}

}  // namespace pinaxel

#include "screenplot/plot_colours_form.h"

#include <string>

namespace pinaxel {

namespace {

// The swatch of colour i: a 2 x 2 box in the frame, the dark colours with white marker
// lines, the light ones with black.
toolkit::picture_declaration swatch(int i) {
    const bool dark = i == 0 || i == 1 || i == 6 || i == 8;
    return {.at = {i < 8 ? 0 : 2, 2 * (i % 8), 2, 2},
            .tab = 1 + i,
            .tab_stop = false,
            .foreground = dark ? 15 : 0,
            .background = i};
}

}  // namespace

plot_colours_form::plot_colours_form(toolkit::application& app, design::design_model& design)
    : form(app, {.name = "Plotcols", .caption = "Plotcolors", .at = {3, 13, 17, 55}}),
      colour_boxes(colour_frame, "Piccolor",
                   {swatch(0), swatch(1), swatch(2), swatch(3), swatch(4), swatch(5), swatch(6),
                    swatch(7), swatch(8), swatch(9), swatch(10), swatch(11), swatch(12), swatch(13),
                    swatch(14), swatch(15)}),
      design_(design) {
    on(select_timer.tick, &plot_colours_form::select_timer_tick);
    gear_list.click = [this] { showcolor(); };
    on(colour_boxes, &toolkit::picture_box::click, &plot_colours_form::colour_click);
    on(colour_boxes, &toolkit::picture_box::key_down, &plot_colours_form::piccolor_key_down);
    on(colour_boxes, &toolkit::picture_box::got_focus, &plot_colours_form::piccolor_got_focus);
    on(colour_boxes, &toolkit::picture_box::lost_focus, &plot_colours_form::piccolor_lost_focus);
    on(enter_button.click, &plot_colours_form::enter_click);
}

void plot_colours_form::on_load() {
    for (int k = 0; k < gear_count; ++k) gear_list.add_item("Gear " + std::to_string(k + 1));
}

int plot_colours_form::listed_gear() const {
    const std::string name = gear_list.text();
    for (int k = 0; k < gear_count; ++k)
        if (name == "Gear " + std::to_string(k + 1)) return k;
    return -1;
}

void plot_colours_form::unmark(int i) {
    colour_boxes(i).cls();
    colour_boxes(i).set_tab_stop(false);
}

void plot_colours_form::mark(int i) {
    colour_boxes(i).cls();
    colour_boxes(i).print("\xDA\xBF");
    colour_boxes(i).print("\xC0\xD9");
    colour_boxes(i).set_tab_stop(true);
}

// A colour outside the sixteen (a configuration written by hand) marks swatch 0, as for
// no gear; the gear keeps its value until a swatch is chosen.
void plot_colours_form::showcolor() {
    const int k = listed_gear();
    int c = k >= 0 ? design_.record(k).plot_colour : 0;
    if (c < 0 || c > 15) c = 0;
    unmark(selcolor_);
    selcolor_ = static_cast<std::int16_t>(c);
    mark(c);
}

void plot_colours_form::applycolor() {
    const int k = listed_gear();
    if (k >= 0) design_.set_plot_colour(k, selcolor_);
}

void plot_colours_form::select_timer_tick() {
    gear_list.set_list_index(0);
    showcolor();
    select_timer.set_enabled(false);
}

void plot_colours_form::colour_click(int i) {
    unmark(selcolor_);
    mark(i);
    selcolor_ = static_cast<std::int16_t>(i);
    applycolor();
}

// The arrows move the marker across the two rows of eight, wrapping at the ends; the focus
// stays on the swatch that had it.
void plot_colours_form::piccolor_key_down(int, const toolkit::key_event& e) {
    int c = selcolor_;
    switch (e.code) {
    case toolkit::key::right: c = c == 15 ? 0 : c + 1; break;
    case toolkit::key::left: c = c == 0 ? 15 : c - 1; break;
    case toolkit::key::down: c = c <= 7 ? c + 8 : c - 8; break;
    case toolkit::key::up: c = c >= 8 ? c - 8 : c + 8; break;
    default: return;
    }
    unmark(selcolor_);
    selcolor_ = static_cast<std::int16_t>(c);
    mark(c);
    applycolor();
}

void plot_colours_form::piccolor_got_focus(int) {
    colour_frame.set_caption("Colors");
    showcolor();
}

void plot_colours_form::piccolor_lost_focus(int) { colour_frame.set_caption(""); }

void plot_colours_form::enter_click() {
    gear_list.set_focus();
    hide();
}

}  // namespace pinaxel

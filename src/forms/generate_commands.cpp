/*
 * Wraps the design's generate and wire list commands in what the user sees meanwhile. The design
 * calls back as it works: acceptance covers the gear's column and records it in generating_, the
 * start shows the meter, and generation_over undoes this. The constructor does not register the
 * object as an observer, so its owner must.
 */
#include "forms/generate_commands.h"

#include "design/design_commands.h"
#include "toolkit/hourglass.h"

namespace pinaxel::forms {

generate_commands::generate_commands(toolkit::application& app, toolkit::form& gear_form,
                                     design::design_model& design, column_covers& covers,
                                     meter_form& meter, interaction& io,
                                     std::function<std::string()> increment_text)
    : app_(app),
      gear_form_(gear_form),
      design_(design),
      covers_(covers),
      meter_(meter),
      io_(io),
      increment_text_(std::move(increment_text)) {}

void generate_commands::generation_accepted(int k) {
    generation_over();  // Generate All: the gear before this one
    covers_.cover(k);
    generating_ = k;
}

void generate_commands::generation_started(int k) {
    meter_.set_caption(meter_caption("      Generating Gear ", k) + " Form");
    app_.set_mouse_pointer(toolkit::mouse_pointer::hourglass);
    meter_.show_now();
}

void generate_commands::generation_over() {
    // Nothing was accepted, or the end was already handled; this lets callers end a generation
    // without first asking whether one began.
    if (generating_ < 0) return;
    meter_.hide_now();
    covers_.start_timer(generating_);
    app_.set_mouse_pointer(toolkit::mouse_pointer::default_pointer);
    generating_ = -1;
}

bool generate_commands::generate_one(int k) {
    const bool generated = design::generate_gear(design_, k, increment_text_(), io_).completed;
    generation_over();
    return generated;
}

std::vector<int> generate_commands::generate_all() {
    // The increment is read once, so one text serves the whole run. Each acceptance ends the gear
    // before; the call below ends the last.
    std::vector<int> generated = design::generate_all(design_, increment_text_(), io_);
    generation_over();
    return generated;
}

void generate_commands::wire_listing_started(int k) {
    meter_.set_caption(meter_caption("      Generating Wire List ", k));
    meter_.show_now();
}

void generate_commands::make_wire_list(int k) {
    if (!design_.generated(k)) return;
    toolkit::control* focused = gear_form_.active_control();
    {
        const toolkit::hourglass busy(app_);
        design::make_wire_list(design_, k, io_);
        meter_.hide_now();
    }
    // The filled list took the focus; it goes back to where the user left it.
    if (focused && focused->usable()) gear_form_.focus(focused);
}

}  // namespace pinaxel::forms

/*
 * Carries the program choices between the dialog's controls and a wire_choices value. The controls
 * themselves hold the choices between openings: Ok merely hides the form, while Cancel first
 * writes back the copy taken on opening. Box texts pass through as typed, with no check here.
 */
#include "plotfile/program_options_form.h"

namespace pinaxel {

program_options_form::program_options_form(toolkit::application& app)
    : form(app, {.name = "frmprogram", .caption = "Program options", .at = {0, 0, 17, 60}}) {
    on(ok_button.click, &program_options_form::ok_click);
    on(cancel_button.click, &program_options_form::cancel_click);
}

// Centred on the screen, halves rounded down.
void program_options_form::on_load() {
    move_to({.row = (toolkit::screen_rows - height()) / 2,
             .column = (toolkit::screen_columns - width()) / 2});
}

void program_options_form::edit() {
    // Copied before the modal show, while the controls still hold the values Cancel must restore.
    opened_with_ = choices();
    offsets_text.set_focus();
    show(toolkit::show_mode::modal);
}

wire_choices program_options_form::choices() const {
    wire_choices w;
    w.keep = keep_buttons(1).value() ? keep_side::opening : keep_side::gear;
    w.passes = offsets_text.text();
    w.alternate = alternate_box.value() != 0;
    w.lead_in = lead_in_text.text();
    // With "As kept" on, neither test sets start, which keeps its default.
    if (start_buttons(1).value()) w.start = start_land::tip;
    if (start_buttons(2).value()) w.start = start_land::root;
    w.overlap = overlap_text.text();
    w.tab = tab_text.text();
    w.compensate =
        compensation_buttons(1).value() ? compensation::controller : compensation::computed;
    return w;
}

void program_options_form::set_choices(const wire_choices& w) {
    keep_buttons(w.keep == keep_side::opening ? 1 : 0).set_value(true);
    offsets_text.set_text(w.passes);
    alternate_box.set_value(w.alternate ? 1 : 0);
    lead_in_text.set_text(w.lead_in);
    // No start picks button 0, the tip land 1 and the root land 2, matching the indexes choices()
    // reads.
    start_buttons(!w.start ? 0 : *w.start == start_land::tip ? 1 : 2).set_value(true);
    overlap_text.set_text(w.overlap);
    tab_text.set_text(w.tab);
    compensation_buttons(w.compensate == compensation::controller ? 1 : 0).set_value(true);
}

void program_options_form::cancel_click() {
    set_choices(opened_with_);
    hide();
}

}  // namespace pinaxel

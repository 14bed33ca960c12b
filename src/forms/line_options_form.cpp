/*
 * Sets up the dialog's frame and lets Ok hide it, leaving the boxes as set.
 */
#include "forms/line_options_form.h"

namespace pinaxel::forms {

line_options_form::line_options_form(toolkit::application& app)
    : form(app, {.name = "Lineopts", .caption = "Screen  Plot Options", .at = {4, 1, 17, 77}}) {
    on(enter_button.click, &line_options_form::enter_click);
}

}  // namespace pinaxel::forms

/*
 * Connects the Ok button to its handler; the check boxes need no handlers here.
 */
#include "forms/line_options_form.h"

namespace pinaxel::forms {

line_options_form::line_options_form(toolkit::application& app)
    : form(app, {.name = "Lineopts", .caption = "Screen  Plot Options", .at = {4, 1, 17, 77}}) {
    on(Cmdenter.click, &line_options_form::cmdenter_click);
}

}  // namespace pinaxel::forms

/*
 * Sets the form's place and size and ties Ok to hiding it.
 */
#include "forms/about_form.h"

namespace pinaxel::forms {

about_form::about_form(toolkit::application& app)
    : form(app, {.name = "About", .caption = "About", .at = {6, 9, 14, 61}}) {
    on(ok_button.click, &about_form::ok_click);
}

}  // namespace pinaxel::forms

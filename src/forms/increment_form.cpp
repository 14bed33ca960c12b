#include "forms/increment_form.h"

namespace pinaxel::forms {

increment_form::increment_form(toolkit::application& app)
    : form(app, {.name = "Incremen", .caption = "Generation Increment", .at = {5, 26, 16, 30}}) {
    on(enter_button.click, &increment_form::enter_click);
    // A double click on an item: its text is already the combo's; the dialog closes.
    on(increment_box.dbl_click, &increment_form::enter_click);
}

void increment_form::on_load() {
    for (const char* item : {".0001", ".0003", ".0005", ".001", ".003", ".010", ".015", ".030"})
        increment_box.add_item(item);
}

}  // namespace pinaxel::forms

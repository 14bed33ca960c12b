#include "forms/screen_interaction.h"

#include "toolkit/form.h"
#include "toolkit/message_box.h"

namespace pinaxel::forms {

toolkit::answer screen_interaction::box(std::string_view text, toolkit::message_buttons buttons) {
    toolkit::form* keys = app_.active_form();
    const toolkit::answer a = toolkit::message_box(app_, text, buttons);
    // The box was the active form; without this the keys would go to whichever form
    // happens to lie on top (the About form, the meter) instead of the one in use.
    if (keys && keys->visible()) app_.activate(*keys);
    return a;
}

void screen_interaction::message(std::string_view text) { box(text, toolkit::message_buttons::ok); }

bool screen_interaction::ask_yes_no(std::string_view text) {
    return box(text, toolkit::message_buttons::yes_no) == toolkit::answer::yes;
}

}  // namespace pinaxel::forms

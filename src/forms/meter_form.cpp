/*
 * Puts the meter on the screen around a long command and hands the keys back to the form that was
 * active before it.
 */
#include "forms/meter_form.h"

namespace pinaxel::forms {

meter_form::meter_form(toolkit::application& app)
    : form(app, {.name = "Meter", .at = {11, 22, 4, 36}}) {}

void meter_form::clear_bar() { meter_bar.set_caption(std::string(bar_cells, '\0')); }

void meter_form::show_bar(std::string_view bar) {
    meter_bar.set_caption(std::string(bar));
    if (visible()) app().present();
}

void meter_form::show_now() {
    if (!visible()) {
        // Recorded only while the meter is hidden: a repeated call would otherwise store the meter
        // itself, and hide_now() would have no form to return to.
        keys_before_ = app().active_form();
        show();
    }
    app().present();
}

void meter_form::hide_now() {
    if (!visible()) return;
    hide();
    // Showing activated the meter; the keys go back where they were.
    if (keys_before_ && keys_before_ != this && keys_before_->visible())
        app().activate(*keys_before_);
    keys_before_ = nullptr;
    app().present();
}

std::string meter_caption(std::string_view text, int k) {
    return std::string(text) + std::to_string(k + 1);
}

}  // namespace pinaxel::forms

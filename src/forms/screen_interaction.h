#pragma once
// The interaction of the program at the screen: messages in a message box with an OK
// button and the default title, Yes/No questions with No as the default answer, and the
// progress of a computation in the meter's bar. After a box closes, the keys go back to
// the form that had them.
//
//   forms::screen_interaction io{app, Meter};
//   io.message(error_message(11));   // " 11 Division by zero", OK

#include "platform/interaction.h"
#include "toolkit/application.h"
#include "forms/meter_form.h"

namespace pinaxel::forms {

class screen_interaction : public interaction {
public:
    screen_interaction(toolkit::application& app, meter_form& meter) : app_(app), meter_(meter) {}

    void message(std::string_view text) override;
    bool ask_yes_no(std::string_view text) override;
    void progress(std::string_view bar) override { meter_.show_bar(bar); }

private:
    toolkit::answer box(std::string_view text, toolkit::message_buttons buttons);
    toolkit::application& app_;
    meter_form& meter_;
};

}  // namespace pinaxel::forms

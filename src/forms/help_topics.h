#pragma once
// F1: the help topic of what the person is working on. A field or button of the gear data
// form has its own topic ("Diametral Pitch", "Mold"); in a dialog, the dialog's topic
// ("Plot To File"); anywhere else, Contents.
//
//   app.on_help_key([&] { pinaxel.help_system.ShowHelpTopic(focused_help_topic(pinaxel)); });

#include <string>

namespace pinaxel::forms {

class program;

// The topic of the focused control of the form that takes the keys.
std::string focused_help_topic(const program& p);

}  // namespace pinaxel::forms

#pragma once
// Message boxes, run modally through the application's event loop: an OK button, or Yes
// and No with No the default (Enter answers No unless Yes has the focus; Esc answers No;
// Left and Right move the focus between Yes and No).
// The text may hold CR LF line breaks; an empty title shows the default title.
//
//   if (toolkit::message_box(app, "Overwrite?", toolkit::message_buttons::yes_no)
//       == toolkit::answer::yes) ...

#include <string_view>

namespace pinaxel::toolkit {

class application;

enum class message_buttons { ok, yes_no };
enum class answer { ok, yes, no };

answer message_box(application& app, std::string_view text,
                   message_buttons buttons = message_buttons::ok, std::string_view title = {});

}  // namespace pinaxel::toolkit

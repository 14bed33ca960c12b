#pragma once
// The About form: the product line and an Ok button. Shown at start-up and by the About
// item of the menu bar, modeless; Ok (or Enter, or Esc) hides it.

#include "toolkit/toolkit.h"

namespace pinaxel::forms {

class about_form : public toolkit::form {
public:
    explicit about_form(toolkit::application& app);

    toolkit::label title_label{*this,
                               {.name = "Label1",
                                .at = {1, 8, 1, 50},
                                .caption = "Pinaxel 1.12   external spur gear design"}};
    toolkit::label subtitle_label{*this,
                                  {.name = "Label2",
                                   .at = {3, 8, 1, 50},
                                   .caption = "gears, mould cavities and EDM electrodes"}};
    toolkit::command_button ok_button{*this,
                                      {.name = "Command1",
                                       .at = {8, 23, 3, 12},
                                       .caption = "&Ok",
                                       .tab = 0,
                                       .default_button = true,
                                       .cancel_button = true}};

private:
    void ok_click() { hide(); }
};

}  // namespace pinaxel::forms

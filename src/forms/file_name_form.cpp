/*
 * One form serves saving and loading: filedialog sets the caption for the mode, and action_click
 * reads that caption back to choose the handler.
 */
#include "forms/file_name_form.h"

namespace pinaxel::forms {

file_name_form::file_name_form(toolkit::application& app)
    : form(app, {.name = "frmfiles", .at = {7, 11, 11, 54}}) {
    on(action_button.click, &file_name_form::action_click);
    on(cancel_button.click, &file_name_form::cancel_click);
}

void file_name_form::filedialog(file_mode mode) {
    const bool save = mode == file_mode::save;
    set_caption(save ? "Save File" : "Load File");
    action_button.set_caption(save ? "&Save File" : "&Load File");
    move_to({.row = 7, .column = 11});
    show();
    name_text.set_focus();
}

// The caption says which of the two the form was opened for.
void file_name_form::action_click() {
    const std::string name = name_text.text();
    // The texts must match those filedialog sets, letter for letter; with no handler installed the
    // click does nothing.
    if (caption() == "Save File" && savedata) savedata(name);
    else if (caption() == "Load File" && loaddata) loaddata(name);
}

}  // namespace pinaxel::forms

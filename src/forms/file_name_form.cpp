#include "forms/file_name_form.h"

namespace pinaxel::forms {

file_name_form::file_name_form(toolkit::application& app, interaction& io)
    : form(app, {.name = "frmfiles", .at = {7, 11, 11, 54}}) {
    savedata = [&io](const std::string&) { io.message(saving_unavailable_message); };
    loaddata = [&io](const std::string&) { io.message(loading_unavailable_message); };
    on(Command1.click, &file_name_form::command1_click);
    on(cmdcancel.click, &file_name_form::cmdcancel_click);
}

void file_name_form::filedialog(file_mode mode) {
    const bool save = mode == file_mode::save;
    set_caption(save ? "Save File" : "Load File");
    Command1.set_caption(save ? "&Save File" : "&Load File");
    move_to({.row = 7, .column = 11});
    show();
    Text1.set_focus();
}

// The caption says which of the two the form was opened for.
void file_name_form::command1_click() {
    const std::string name = Text1.text();
    if (caption() == "Save File") savedata(name);
    else if (caption() == "Load File") loaddata(name);
}

}  // namespace pinaxel::forms

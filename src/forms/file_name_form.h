#pragma once
// The file name form frmfiles: the user types the name of a data file and saves the design
// into it or loads one from it. File, Save Data and File, Load Data open it through
// filedialog(); the name typed last stays for the next use, in either mode.
//
// What its Save and Load buttons do is replaceable: `savedata` and `loaddata` receive the
// typed name; the program installs the data file's writer and reader (design_link.h).

#include <functional>
#include <string>

#include "toolkit/toolkit.h"

namespace pinaxel::forms {

enum class file_mode { save = 0, load = 1 };

class file_name_form : public toolkit::form {
public:
    explicit file_name_form(toolkit::application& app);

    // Mode save: caption "Save File", button "&Save File"; load: "Load File", "&Load File".
    // Places the form at column 11, row 7, shows it modeless with the cursor in the name.
    void filedialog(file_mode mode);

    toolkit::frame name_frame{
        *this, {.name = "Frame1", .at = {1, 2, 3, 49}, .caption = "(path and) filename"}};
    toolkit::text_box name_text{name_frame,
                                {.name = "Text1", .at = {0, 1, 1, 44}, .text = "*.*", .tab = 0}};
    toolkit::command_button action_button{
        *this, {.name = "Command1", .at = {5, 10, 3, 12}, .tab = 1, .default_button = true}};
    toolkit::command_button cancel_button{*this,
                                          {.name = "cmdcancel",
                                           .at = {5, 29, 3, 12},
                                           .caption = "&Cancel",
                                           .tab = 2,
                                           .cancel_button = true}};

    // Called with the typed name; each hides the form itself when it succeeded.
    std::function<void(const std::string& name)> savedata;
    std::function<void(const std::string& name)> loaddata;

private:
    void action_click();
    void cancel_click() { hide(); }
};

}  // namespace pinaxel::forms

#pragma once
// The generation increment dialog Incremen: the row spacing of generated tooth forms, picked
// from the list (.0001 to .030 inch) or typed. The combo's text is the setting; it is read,
// not checked, when a gear is generated, and the configuration file keeps the text itself.

#include <string>

#include "toolkit/toolkit.h"

namespace pinaxel::forms {

class increment_form : public toolkit::form {
public:
    explicit increment_form(toolkit::application& app);

    // The setting as typed (".0001"): the one way the rest of the program reads it.
    std::string increment_text() const { return increment_box.text(); }
    void set_increment_text(const std::string& text) { increment_box.set_text(text); }

    toolkit::combo_box increment_box{
        *this, {.name = "Cboincre", .at = {1, 7, 8, 15}, .text = ".0001", .tab = 0}};
    toolkit::command_button enter_button{*this,
                                         {.name = "Cmdenter",
                                          .at = {10, 9, 3, 12},
                                          .caption = "&Ok",
                                          .tab = 1,
                                          .default_button = true,
                                          .cancel_button = true}};

protected:
    void on_load() override;

private:
    void enter_click() { hide(); }
};

}  // namespace pinaxel::forms

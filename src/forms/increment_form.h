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
    std::string increment_text() const { return Cboincre.text(); }
    void set_increment_text(const std::string& text) { Cboincre.set_text(text); }

    toolkit::combo_box Cboincre{
        *this, {.name = "Cboincre", .at = {1, 7, 8, 15}, .text = ".0001", .tab = 0}};
    toolkit::command_button Cmdenter{*this,
                                     {.name = "Cmdenter",
                                      .at = {10, 9, 3, 12},
                                      .caption = "&Ok",
                                      .tab = 1,
                                      .default_button = true,
                                      .cancel_button = true}};

protected:
    void on_load() override;

private:
    void cmdenter_click() { hide(); }
};

}  // namespace pinaxel::forms

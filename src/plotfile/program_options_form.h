#pragma once
// The "Program options" dialog of the file plot dialog: the program that cuts the real part
// (wire_choices.h), where the 80 x 25 table has no room for it. An empty Offsets box
// writes the path on the outline as always; one offset, or offsets joined by commas, make
// the tool path a program at those offsets round the whole gear. Ok keeps what is shown,
// Cancel puts back what the dialog opened with. The choices hold while the program runs
// and are not saved.
//
//   program_options_form options{app};
//   options.edit();                          // modal, centred
//   const wire_choices w = options.choices();

#include "plotfile/wire_choices.h"
#include "toolkit/toolkit.h"

namespace pinaxel {

class program_options_form : public toolkit::form {
public:
    explicit program_options_form(toolkit::application& app);

    // Shows the dialog modal until Ok or Cancel.
    void edit();
    wire_choices choices() const;
    void set_choices(const wire_choices& w);

    using option_array = toolkit::control_array<toolkit::option_button>;

    toolkit::label offsets_label{
        *this, {.name = "lbloffsets", .at = {1, 2, 1, 22}, .caption = "&Offsets (D1,D2,...)"}};
    toolkit::text_box offsets_text{*this, {.name = "txtoffsets", .at = {1, 25, 1, 30}, .tab = 0}};
    toolkit::check_box alternate_box{
        *this, {.name = "chkalternate", .at = {2, 25, 1, 30}, .caption = "&Alternate", .tab = 1}};
    toolkit::frame keep_frame{*this, {.name = "frmkeep", .at = {4, 2, 4, 18}, .caption = "Keep"}};
    option_array keep_buttons{keep_frame,
                              "optkeep",
                              {{.at = {0, 0, 1, 16}, .caption = "Gear", .tab = 2, .value = true},
                               {.at = {1, 0, 1, 16}, .caption = "Opening", .tab = 3}}};
    toolkit::frame start_frame{*this,
                               {.name = "frmstart", .at = {4, 21, 5, 18}, .caption = "Start"}};
    option_array start_buttons{
        start_frame,
        "optstart",
        {{.at = {0, 0, 1, 16}, .caption = "As kept", .tab = 4, .value = true},
         {.at = {1, 0, 1, 16}, .caption = "Tip land", .tab = 5},
         {.at = {2, 0, 1, 16}, .caption = "Root land", .tab = 6}}};
    toolkit::frame compensation_frame{
        *this, {.name = "frmcomp", .at = {4, 40, 4, 18}, .caption = "Compensation"}};
    option_array compensation_buttons{
        compensation_frame,
        "optcomp",
        {{.at = {0, 0, 1, 16}, .caption = "Computed", .tab = 7, .value = true},
         {.at = {1, 0, 1, 16}, .caption = "Controller", .tab = 8}}};
    toolkit::label lead_in_label{
        *this, {.name = "lblleadin", .at = {10, 2, 1, 10}, .caption = "&Lead-in"}};
    toolkit::text_box lead_in_text{*this, {.name = "txtleadin", .at = {10, 12, 1, 8}, .tab = 9}};
    toolkit::label overlap_label{
        *this, {.name = "lbloverlap", .at = {10, 21, 1, 9}, .caption = "O&verlap"}};
    toolkit::text_box overlap_text{*this, {.name = "txtoverlap", .at = {10, 30, 1, 8}, .tab = 10}};
    toolkit::label tab_label{*this, {.name = "lbltab", .at = {10, 40, 1, 5}, .caption = "&Tab"}};
    toolkit::text_box tab_text{*this, {.name = "txttab", .at = {10, 45, 1, 8}, .tab = 11}};
    toolkit::command_button ok_button{*this,
                                      {.name = "cmdok",
                                       .at = {12, 12, 3, 14},
                                       .caption = "O&k",
                                       .tab = 12,
                                       .default_button = true}};
    toolkit::command_button cancel_button{*this,
                                          {.name = "cmdcancel",
                                           .at = {12, 32, 3, 14},
                                           .caption = "&Cancel",
                                           .tab = 13,
                                           .cancel_button = true}};

protected:
    void on_load() override;

private:
    void ok_click() { hide(); }
    void cancel_click();
    wire_choices opened_with_;
};

}  // namespace pinaxel

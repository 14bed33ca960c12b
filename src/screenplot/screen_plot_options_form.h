#pragma once
// The screen plot options dialog (form "screne"): the plot type, the gears to plot (a box per
// generated gear) and, in the one-space view, the measuring wire of each gear that has a
// wire list. Plot (or a double click on a plot type) hides the dialog and, when a gear is
// ticked, asks for the plot; the choices stay for the next opening.
//
//   options.setup_wire_boxes();                      // Plot, To Screen
//   options.move_to({.row = 3, .column = 1});
//   options.show(toolkit::show_mode::modal);
//
// It mirrors the gears' generated state: a generated gear's box is shown and enabled; a
// gear that loses it has its gear box cleared, disabled and hidden and its wire unticked.

#include <functional>

#include "toolkit/toolkit.h"
#include "screenplot/screen_plot_choices.h"
#include "design/design_events.h"

namespace pinaxel {

class screen_plot_options_form : public toolkit::form, public design::design_observer {
public:
    // `wire_list_shown(k)`: whether gear k's wire list box is visible (it has a wire list).
    screen_plot_options_form(toolkit::application& app, std::function<bool(int)> wire_list_shown);

    // Runs the screen plot of the choices; called with the dialog hidden.
    std::function<void()> plot;

    // Before the dialog opens: in the one-space view the wire box of each gear that has a
    // wire list and is generated is enabled and shown, the others disabled and hidden; in
    // the other views all three are disabled and hidden.
    void setup_wire_boxes();

    // What the dialog chose: the plot type, the ticked gears and wires (the rest of the
    // plot choices come from other forms).
    plot_choices choices() const;
    bool any_gear_ticked() const;
    // The gear column the plot hands the focus back to (0..2).
    int gear_column() const { return gear_column_; }

    void gear_generated(int k) override;
    void gear_voided(int k) override;

    template <class T>
    using array = toolkit::control_array<T>;

    toolkit::label plot_type_label{
        *this, {.name = "Label2", .at = {3, 5, 1, 34}, .caption = "Type of screen plot"}};
    array<toolkit::option_button> plot_type_buttons{
        *this,
        "Option1",
        {{.at = {5, 6, 1, 33}, .caption = "1 Tooth centered on Y+ axis", .tab = 0},
         {.at = {7, 6, 1, 33}, .caption = "1 Space centered on Y+ axis", .tab = 1},
         {.at = {9, 6, 1, 33}, .caption = "Whole gear, tooth on Y+ axis", .tab = 2},
         {.at = {11, 6, 1, 33}, .caption = "Whole gear, space on Y+ axis", .tab = 3}}};
    toolkit::label gears_label{
        *this, {.name = "Label1", .at = {3, 42, 1, 22}, .caption = "Gear(s) to plot"}};
    array<toolkit::check_box> gear_boxes{
        *this,
        "chkgear",
        {{.at = {5, 44, 1, 10}, .caption = "Gear 1", .tab = 4, .visible = false, .enabled = false},
         {.at = {7, 44, 1, 10}, .caption = "Gear 2", .tab = 6, .visible = false, .enabled = false},
         {.at = {9, 44, 1, 10},
          .caption = "Gear 3",
          .tab = 8,
          .visible = false,
          .enabled = false}}};
    array<toolkit::check_box> wire_boxes{*this,
                                         "chkwire",
                                         {{.at = {5, 57, 1, 13},
                                           .caption = "with wire",
                                           .tab = 5,
                                           .visible = false,
                                           .enabled = false},
                                          {.at = {7, 57, 1, 13},
                                           .caption = "with wire",
                                           .tab = 7,
                                           .visible = false,
                                           .enabled = false},
                                          {.at = {9, 57, 1, 13},
                                           .caption = "with wire",
                                           .tab = 9,
                                           .visible = false,
                                           .enabled = false}}};
    toolkit::command_button plot_button{*this,
                                        {.name = "Command1",
                                         .at = {14, 23, 3, 16},
                                         .caption = "&Plot",
                                         .tab = 10,
                                         .default_button = true}};
    toolkit::command_button cancel_button{*this,
                                          {.name = "cmdcancel",
                                           .at = {14, 41, 3, 16},
                                           .caption = "&Cancel",
                                           .tab = 11,
                                           .cancel_button = true}};

protected:
    void on_load() override;

private:
    void plot_type_click(int k);
    void plot_type_dbl_click(int k);
    void plot_click();
    void cancel_click() { hide(); }
    void show_wire_box(int k, bool shown);
    // Plots when a gear is ticked; the dialog is hidden first.
    void plot_if_ticked();

    std::function<bool(int)> wire_list_shown_;
    int gear_column_ = 0;
};

}  // namespace pinaxel

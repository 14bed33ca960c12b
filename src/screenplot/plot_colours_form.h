#pragma once
// The plot colours dialog Plotcols: the plot colour of each gear, chosen by moving a
// marker over sixteen colour swatches with the mouse or the arrow keys. Every element of
// a gear on the screen plot is drawn in its colour; the change shows at the next plot.
//
//   Plotcols.select_timer.set_enabled(true);             // Options, Plot Colors
//   Plotcols.move_to({.row = 3, .column = 13});
//   Plotcols.show(toolkit::show_mode::modal);
//
// The marker "┌┐" over "└┘" frames the swatch `selcolor`, the only swatch that is a tab
// stop. Once the dialog is on screen its timer selects "Gear 1" and marks its colour.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "design/design_model.h"
#include "toolkit/toolkit.h"

namespace pinaxel {

class plot_colours_form : public toolkit::form {
public:
    plot_colours_form(toolkit::application& app, design::design_model& design);

    std::int16_t selcolor() const { return selcolor_; }

    // Marks the colour of the gear named in the list; no gear named: colour 0.
    void showcolor();
    // Gives the gear named in the list the marked colour; no gear named: nothing.
    void applycolor();

    toolkit::list_box gear_list{*this, {.name = "List1", .at = {1, 4, 10, 21}, .tab = 0}};
    toolkit::frame colour_frame{*this, {.name = "Frmcol", .at = {2, 30, 6, 18}}};
    toolkit::control_array<toolkit::picture_box> colour_boxes;
    toolkit::command_button enter_button{*this,
                                         {.name = "Cmdenter",
                                          .at = {12, 20, 3, 15},
                                          .caption = "&Ok",
                                          .tab = 17,
                                          .default_button = true,
                                          .cancel_button = true}};
    toolkit::timer select_timer{*this, {.name = "Timer1", .interval = 100}};

protected:
    void on_load() override;

private:
    void select_timer_tick();
    void colour_click(int i);
    void piccolor_key_down(int i, const toolkit::key_event& e);
    void piccolor_got_focus(int i);
    void piccolor_lost_focus(int i);
    void enter_click();
    void mark(int i);
    void unmark(int i);
    // The gear whose name is the list's text, -1 for none.
    int listed_gear() const;

    design::design_model& design_;  // the gears' plot colours are kept with their records
    std::int16_t selcolor_ = 0;
};

}  // namespace pinaxel

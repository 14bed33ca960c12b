/*
 * Lays out the check boxes as one array per kind of line, with element k belonging to Gear k + 1.
 * The boxes themselves are the settings: nothing is copied out of them, so the form object must
 * live as long as its choices are wanted, shown or not. Positions and tab numbers follow one
 * pattern, which an added kind of line has to continue in all three columns.
 */
#pragma once
// The line options dialog Lineopts: which reference lines the screen plots draw with each
// gear (tooth and space centre lines, pitch, outside, root and base circle). One column of
// boxes per gear; the keys run down Gear 1's column, then Gear 2's, Gear 3's, then Ok.
//
//   if (Lineopts.pitch_circle_boxes(1).value() == 1) ...   // draw Gear 2's pitch circle

#include "toolkit/toolkit.h"

namespace pinaxel::forms {

class line_options_form : public toolkit::form {
public:
    explicit line_options_form(toolkit::application& app);

    using box = toolkit::check_box;
    template <class T>
    using array = toolkit::control_array<T>;

    // The gear columns are 24 apart: boxes start at 3, 27 and 51, and each heading sits 8 further
    // right, at 11, 35 and 59.
    array<toolkit::label> gear_headings{*this,
                                        "Label1",
                                        {{.at = {2, 11, 1, 6}, .caption = "Gear 1"},
                                         {.at = {2, 35, 1, 6}, .caption = "Gear 2"},
                                         {.at = {2, 59, 1, 6}, .caption = "Gear 3"}}};
    // Tab numbers are 6 * k plus the box's place in its column, counted from 0. This first row
    // therefore has 0, 6 and 12, and the keys finish one gear before the next.
    array<box> tooth_centre_boxes{
        *this,
        "Chktcl",
        {{.at = {4, 3, 1, 21}, .caption = "Tooth center line", .tab = 0},
         {.at = {4, 27, 1, 21}, .caption = "Tooth center line", .tab = 6},
         {.at = {4, 51, 1, 21}, .caption = "Tooth center line", .tab = 12}}};
    array<box> space_centre_boxes{
        *this,
        "Chkscl",
        {{.at = {5, 3, 1, 21}, .caption = "Space center line", .tab = 1},
         {.at = {5, 27, 1, 21}, .caption = "Space center line", .tab = 7},
         {.at = {5, 51, 1, 21}, .caption = "Space center line", .tab = 13}}};
    array<box> pitch_circle_boxes{*this,
                                  "Chkpcir",
                                  {{.at = {6, 3, 1, 16}, .caption = "Pitch circle", .tab = 2},
                                   {.at = {6, 27, 1, 16}, .caption = "Pitch circle", .tab = 8},
                                   {.at = {6, 51, 1, 16}, .caption = "Pitch circle", .tab = 14}}};
    array<box> outside_circle_boxes{
        *this,
        "Chkodcir",
        {{.at = {7, 3, 1, 20}, .caption = "Outside diameter", .tab = 3},
         {.at = {7, 27, 1, 20}, .caption = "Outside diameter", .tab = 9},
         {.at = {7, 51, 1, 20}, .caption = "Outside diameter", .tab = 15}}};
    array<box> root_circle_boxes{*this,
                                 "Chkrdcir",
                                 {{.at = {8, 3, 1, 17}, .caption = "Root diameter", .tab = 4},
                                  {.at = {8, 27, 1, 17}, .caption = "Root diameter", .tab = 10},
                                  {.at = {8, 51, 1, 17}, .caption = "Root diameter", .tab = 16}}};
    // Last row of each column: for Gear 3 the tab is 6 * 2 + 5 = 17, so Ok follows with 18.
    // Another row would shift the later columns and Ok.
    array<box> base_circle_boxes{*this,
                                 "Chkbcir",
                                 {{.at = {9, 3, 1, 20}, .caption = "Base circle", .tab = 5},
                                  {.at = {9, 27, 1, 20}, .caption = "Base circle", .tab = 11},
                                  {.at = {9, 51, 1, 20}, .caption = "Base circle", .tab = 17}}};
    // Being both default and cancel button, it answers Enter and Esc alike, so leaving with Esc
    // keeps the changes.
    toolkit::command_button enter_button{*this,
                                         {.name = "Cmdenter",
                                          .at = {11, 30, 3, 12},
                                          .caption = "&Ok",
                                          .tab = 18,
                                          .default_button = true,
                                          .cancel_button = true}};

private:
    void enter_click() { hide(); }
};

}  // namespace pinaxel::forms

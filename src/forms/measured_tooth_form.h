#pragma once
// The Inspect dialog (Run, Inspect..., Gear 1..3): a measured size of the gear's cut part,
// over two wires, over k teeth or across one tooth at a chordal height, with the NCTT
// limits; Inspect shows below what the tooth really is and what to change for the next
// cut (measuring/measured_tooth.h computes it). An empty measurement gives the gear's own
// values over the wire; an empty wire size, k or height their usual values.
//
// On a generated gear the wire is measured on its tooth form and wire list; Gear 1 is also
// read as the moulded part of a mould set while the cavity expansion is not 1.

#include <functional>

#include "forms/application_state.h"
#include "platform/interaction.h"
#include "toolkit/toolkit.h"

namespace pinaxel::forms {

class measured_tooth_form : public toolkit::form {
public:
    // `generated`: whether gear k has its generated tooth form.
    measured_tooth_form(toolkit::application& app, const application_state& state,
                        std::function<bool(int)> generated, interaction& io);

    // Shows the dialog modal for gear k, its results cleared.
    void inspect_gear(int k);
    int gear() const { return gear_; }

    using text = toolkit::text_box;
    using label = toolkit::label;
    template <class T>
    using array = toolkit::control_array<T>;

    label gear_label{*this, {.name = "lblgear", .at = {0, 2, 1, 66}}};
    array<toolkit::option_button> method_buttons{
        *this,
        "optmethod",
        {{.at = {1, 2, 1, 16}, .caption = "Over &wires", .tab = 0, .value = true},
         {.at = {1, 22, 1, 17}, .caption = "Over &k teeth", .tab = 1},
         {.at = {1, 43, 1, 14}, .caption = "Chor&dal", .tab = 2}}};
    label measured_label{*this,
                         {.name = "lblmeasured", .at = {3, 2, 1, 15}, .caption = "&Measured"}};
    text measured_text{*this, {.name = "txtmeasured", .at = {3, 18, 1, 14}, .tab = 3}};
    label wire_label{*this, {.name = "lblwire", .at = {3, 36, 1, 15}, .caption = "Wire size"}};
    text wire_text{*this, {.name = "txtwire", .at = {3, 52, 1, 14}, .tab = 4}};
    label teeth_label{*this, {.name = "lblteeth", .at = {4, 2, 1, 15}, .caption = "k (teeth)"}};
    text teeth_text{*this, {.name = "txtteeth", .at = {4, 18, 1, 14}, .tab = 5}};
    label height_label{*this,
                       {.name = "lblheight", .at = {4, 36, 1, 15}, .caption = "Chordal height"}};
    text height_text{*this, {.name = "txtheight", .at = {4, 52, 1, 14}, .tab = 6}};
    label low_label{*this, {.name = "lbllow", .at = {5, 2, 1, 15}, .caption = "NCTT min."}};
    text low_text{*this, {.name = "txtlow", .at = {5, 18, 1, 14}, .tab = 7}};
    label high_label{*this, {.name = "lblhigh", .at = {5, 36, 1, 15}, .caption = "NCTT max."}};
    text high_text{*this, {.name = "txthigh", .at = {5, 52, 1, 14}, .tab = 8}};
    toolkit::command_button inspect_button{*this,
                                           {.name = "cmdinspect",
                                            .at = {7, 17, 3, 14},
                                            .caption = "&Inspect",
                                            .tab = 9,
                                            .default_button = true}};
    toolkit::command_button close_button{*this,
                                         {.name = "cmdclose",
                                          .at = {7, 39, 3, 14},
                                          .caption = "&Close",
                                          .tab = 10,
                                          .cancel_button = true}};
    toolkit::list_box results{*this, {.name = "lstresults", .at = {10, 1, 10, 70}, .tab = 11}};

private:
    void inspect_click();
    void close_click() { hide(); }

    const application_state& state_;
    std::function<bool(int)> generated_;
    interaction& io_;
    int gear_ = 0;
};

}  // namespace pinaxel::forms

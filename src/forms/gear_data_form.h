#pragma once
// The gear data form Gear2: the working surface of the program. Three columns of fields,
// one per gear (columns 19, 39 and 59 for Gear 1, 2 and 3, gear index k = 0, 1, 2), the
// buttons for Calc. Values, Generate All, Mold and Max. Fillet, the two mould allowances
// and the three wire lists.
//
// The form is a view of the design (design/design_model.h): an edit of a box types the
// field into the design, which stores the number the whole text reads as ("20 Stub"
// stores 20, "1 2" stores 12, an empty box 0) and voids the gear's generated state and wire
// list; the buttons run the design's commands, and the boxes show the texts the design
// holds, also after undo and redo. Under the calculate buttons of Gears 2 and 3 "from
// older Gear 1" says that Mold made them from values Gear 1 no longer holds; "older Calc.
// Values" under a button that Calc. Values' values came from another pitch, tooth count
// or pressure angle than the gear holds.
//
// The form owns the wire list view and the generate commands, which work on its controls.

#include <array>
#include <functional>
#include <string>

#include "design/design_events.h"
#include "forms/application_state.h"
#include "forms/column_covers.h"
#include "forms/generate_commands.h"
#include "forms/meter_form.h"
#include "forms/wire_list_view.h"
#include "geometry/field_write.h"
#include "platform/interaction.h"
#include "toolkit/toolkit.h"

namespace pinaxel::forms {

class gear_data_form : public toolkit::form, public design::design_observer {
public:
    // `wire_list_items`: the Wire List items of the main window's Run menu. `increment_text`: the
    // generation increment setting, read when a gear is generated.
    gear_data_form(toolkit::application& app, application_state& state,
                   toolkit::control_array<toolkit::menu_item>& wire_list_items, meter_form& meter,
                   interaction& io, std::function<std::string()> increment_text);
    ~gear_data_form() override;

    // Generate Gear k, and Generate All; each says on the status line which gears it
    // generated ("Gears 1-3 generated").
    void generate(int k);
    void generate_all();
    // The name of the design file in use, shown at the right of the strip.
    void show_design_name(const std::string& name);
    // The design's commands on gear k, their messages shown by the form's interaction.
    // Calculate values: pitch, outside and root diameter, fillet radius, NCTT.
    void calculate(int k);
    // Max. Fillet: the largest edge radius the generating rack carries.
    void maximum_fillet(int k);
    // Mold: Gears 2 and 3 become the mould cavity and the electrode of Gear 1.
    void mold();
    // The text box of a gear field (pitch_text..nctt_text; not the pressure angle, a combo box).
    toolkit::text_box& field_box(int k, gear_field field);
    // The text of a gear field's box (the combo text for the pressure angle).
    std::string field_text(int k, gear_field field);

    using button = toolkit::command_button;
    using text = toolkit::text_box;
    using caption = toolkit::label;
    template <class T>
    using array = toolkit::control_array<T>;

    toolkit::picture_box menu_strip{
        *this, {.name = "Picture1", .at = {0, 0, 1, 80}, .tab = 55, .border = true}};
    // Over the strip below the menu bar: what the last command did, until the next key,
    // and the name of the design file in use (the one last saved or loaded).
    toolkit::status_line status{*this, {.name = "status", .at = {0, 1, 1, 52}}};
    caption design_name{
        *this, {.name = "lbldesign", .at = {0, 54, 1, 25}, .align = toolkit::alignment::right}};
    caption pressure_angle_label{
        *this, {.name = "Label8", .at = {2, 3, 1, 13}, .caption = "  Press. Ang."}};
    array<toolkit::combo_box> pressure_angle_boxes{*this,
                                                   "cbo1arr",
                                                   {{.at = {1, 19, 5, 16}, .tab = 7},
                                                    {.at = {1, 39, 5, 16}, .tab = 18},
                                                    {.at = {1, 59, 5, 16}, .tab = 29}}};
    caption pitch_label{*this, {.name = "Label1", .at = {6, 3, 1, 13}, .caption = " Diam. Pitch"}};
    array<text> pitch_text{*this,
                           "Text1",
                           {{.at = {6, 19, 1, 16}, .tab = 8, .border = true},
                            {.at = {6, 39, 1, 16}, .tab = 19, .border = true},
                            {.at = {6, 59, 1, 16}, .tab = 30, .border = true}}};
    caption teeth_label{*this, {.name = "Label2", .at = {7, 3, 1, 13}, .caption = "No. of Teeth"}};
    array<text> teeth_text{*this,
                           "Text2",
                           {{.at = {7, 19, 1, 16}, .tab = 9},
                            {.at = {7, 39, 1, 16}, .tab = 20},
                            {.at = {7, 59, 1, 16}, .tab = 31}}};
    caption calculate_label{*this,
                            {.name = "Label9", .at = {8, 3, 1, 13}, .caption = "Calc. Values"}};
    // Gear 1's button is enabled at the end of start-up.
    array<button> calculate_buttons{
        *this,
        "cmdcalcarr",
        {{.at = {8, 20, 2, 13}, .caption = "Gear 1", .tab = 11, .enabled = false},
         {.at = {8, 40, 2, 13}, .caption = "Gear 2", .tab = 22},
         {.at = {8, 60, 2, 13}, .caption = "Gear 3", .tab = 33}}};
    // Covers the calculate button of its gear while a command runs (declared after it, so
    // it lies on top).
    array<button> covering_buttons{
        *this,
        "cmddummy",
        {{.at = {8, 20, 2, 13}, .caption = "Gear 1", .tab = 10, .visible = false},
         {.at = {8, 40, 2, 13}, .caption = "Gear 2", .tab = 21, .visible = false},
         {.at = {8, 60, 2, 13}, .caption = "Gear 3", .tab = 32, .visible = false}}};
    // "from older Gear 1" or "older Calc. Values" under a gear's calculate button, hidden
    // while the gear's values are its own (declared after the buttons, so a shown mark
    // lies on their lower row).
    array<caption> older_marks{*this,
                               "Lblolder",
                               {{.at = {9, 19, 1, 18}, .visible = false},
                                {.at = {9, 39, 1, 18}, .visible = false},
                                {.at = {9, 59, 1, 18}, .visible = false}}};
    caption pitch_diameter_label{
        *this, {.name = "Label3", .at = {10, 3, 1, 13}, .caption = "   Pitch Dia."}};
    array<text> pitch_diameter_text{*this,
                                    "Text3",
                                    {{.at = {10, 19, 1, 16}, .tab = 12},
                                     {.at = {10, 39, 1, 16}, .tab = 23},
                                     {.at = {10, 59, 1, 16}, .tab = 34}}};
    caption outside_diameter_label{
        *this, {.name = "Label4", .at = {11, 3, 1, 13}, .caption = " Outside Dia."}};
    array<text> outside_diameter_text{*this,
                                      "Text4",
                                      {{.at = {11, 19, 1, 16}, .tab = 13},
                                       {.at = {11, 39, 1, 16}, .tab = 24},
                                       {.at = {11, 59, 1, 16}, .tab = 35}}};
    caption root_diameter_label{
        *this, {.name = "Label5", .at = {12, 3, 1, 13}, .caption = "    Root Dia."}};
    array<text> root_diameter_text{*this,
                                   "Text5",
                                   {{.at = {12, 19, 1, 16}, .tab = 14},
                                    {.at = {12, 39, 1, 16}, .tab = 25},
                                    {.at = {12, 59, 1, 16}, .tab = 36}}};
    caption fillet_label{*this,
                         {.name = "Label6", .at = {13, 3, 1, 13}, .caption = "  Fillet Rad."}};
    array<text> fillet_text{*this,
                            "Text6",
                            {{.at = {13, 19, 1, 16}, .tab = 15},
                             {.at = {13, 39, 1, 16}, .tab = 26},
                             {.at = {13, 59, 1, 16}, .tab = 37}}};
    caption nctt_label{*this, {.name = "Label7", .at = {14, 3, 1, 13}, .caption = "        NCTT"}};
    array<text> nctt_text{*this,
                          "Text7",
                          {{.at = {14, 19, 1, 16}, .tab = 16},
                           {.at = {14, 39, 1, 16}, .tab = 27},
                           {.at = {14, 59, 1, 16}, .tab = 38}}};
    caption expansion_label{
        *this, {.name = "lblexp", .at = {15, 39, 1, 18}, .caption = "Cavity Expansion"}};
    text expansion_text{*this,
                        {.name = "Txtexp", .at = {16, 39, 1, 16}, .text = "1.000", .tab = 3}};
    caption overburn_label{
        *this, {.name = "lbloburn", .at = {15, 59, 1, 19}, .caption = "Electrode Overburn"}};
    text overburn_text{*this,
                       {.name = "Txtoburn", .at = {16, 59, 1, 16}, .text = ".000", .tab = 5}};
    // The lists of Gears 2 and 3 take the cells of the allowance boxes; declared after
    // them, a shown list lies on top.
    array<toolkit::list_box> wire_lists{*this,
                                        "lstwire",
                                        {{.at = {15, 17, 7, 20}, .tab = 17, .visible = false},
                                         {.at = {16, 37, 6, 20}, .tab = 28, .visible = false},
                                         {.at = {16, 57, 6, 20}, .tab = 39, .visible = false}}};
    array<caption> wire_headings{
        *this,
        "Lblwl",
        {{.at = {22, 17, 1, 20}, .caption = "  Wire  Wire Cen.to", .visible = false},
         {.at = {22, 37, 1, 20}, .caption = "  Wire  Wire Cen.to", .visible = false},
         {.at = {22, 57, 1, 20}, .caption = "  Wire  Wire Cen.to", .visible = false}}};
    array<caption> wire_subheadings{
        *this,
        "Lblwl2",
        {{.at = {23, 17, 1, 20}, .caption = "  Size   Gear Cen.", .visible = false},
         {.at = {23, 37, 1, 20}, .caption = "  Size   Gear Cen.", .visible = false},
         {.at = {23, 57, 1, 20}, .caption = "  Size   Gear Cen.", .visible = false}}};
    button generate_all_button{
        *this, {.name = "Cmdgenall", .at = {16, 2, 2, 14}, .caption = "Generate All", .tab = 0}};
    button mold_button{*this,
                       {.name = "Cmdmold", .at = {18, 2, 2, 14}, .caption = "Mold", .tab = 1}};
    button max_fillet_button{
        *this, {.name = "Cmdmaxfill", .at = {20, 2, 2, 14}, .caption = "Max. Fillet", .tab = 6}};
    // Shown between a click on Max. Fillet and the choice of a gear or Esc.
    toolkit::frame max_fillet_frame{*this,
                                    {.name = "Frmmax", .at = {19, 15, 5, 14}, .visible = false}};
    array<button> max_fillet_gear_buttons{max_fillet_frame,
                                          "Cmdmax",
                                          {{.at = {0, 0, 1, 12}, .caption = "Gear 1", .tab = 57},
                                           {.at = {1, 0, 1, 12}, .caption = "Gear 2", .tab = 58},
                                           {.at = {2, 0, 1, 12}, .caption = "Gear 3", .tab = 59}}};
    array<toolkit::timer> cover_timers{
        *this, "Timer1", {{.interval = 100}, {.interval = 100}, {.interval = 100}}};

    // The text boxes of the gear fields after the pressure angle, in field order (as the
    // data file lists them): pitch_text, diametral pitch, to nctt_text, NCTT.
    struct text_field {
        array<text> gear_data_form::*boxes;
        gear_field field;
    };
    static const std::array<text_field, 7> text_fields;

    // Declared after the controls they work on.
    column_covers covers;
    wire_list_view lists;
    generate_commands commands;

    // While a covering button is shown (a command ran and its 100 ms have not passed),
    // keys and clicks that were typed during the command reach no control of the form;
    // the menu bar still takes its keys.
    bool covered() const;
    // Ctrl+Z and Ctrl+Y undo and redo the last change of the design.
    bool handle_key(const toolkit::key_event& e) override;
    bool handle_mouse(const toolkit::mouse_event& e) override;

    // design_observer: the boxes show what the design holds.
    void field_written(int k, gear_field field) override;
    void allowances_written() override;
    void marks_changed() override;

protected:
    void on_load() override;

private:
    void field_change(int k, gear_field field);
    // Gives a box the design's text, without typing it into the design again.
    template <class Box>
    void show_text(Box& box, const std::string& shown);

    void pressure_angle_change(int k);
    void calculate_click(int k) { calculate(k); }
    void expansion_change();
    void overburn_change();
    void generate_all_click() { generate_all(); }
    void mold_click() { mold(); }
    void max_fillet_click();
    void max_fillet_gear_click(int k);
    // Hides the Max. Fillet frame, the focus back on its button when the frame had it.
    void close_max_fillet();
    void expansion_label_click() { expansion_text.set_focus(); }
    void overburn_label_click() { overburn_text.set_focus(); }
    void cover_timer_tick(int k);

    application_state& state_;
    interaction& io_;
    bool showing_design_ = false;  // a box is being given the design's text
};

}  // namespace pinaxel::forms

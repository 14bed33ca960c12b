#pragma once
// The file plot dialog "File Plot": the gear, the file name and the options of a plot
// file, written with Plot as often as wanted (the dialog stays open); Cancel(Done) hides
// it. Opened modal at column 0, row 0 by Plot, To File.
//
// The ".DXF File" format hides the tool-path frames (resolution, plot type, direction)
// and shows the DXF plot types; a name ending in ".svg" then writes the SVG outline.
// The gear buttons are shown, enabled and selected when the gear is generated and hidden
// again when it is voided (it observes the design); the first visible selected one is the
// gear Plot writes; with none chosen nothing is written and Plot says "Choose a gear to
// plot". A file written is named on the dialog's status line with its size ("Wrote
// cavity.dxf (8.2 MB)"); a format chosen takes a file name that is its default pattern
// with it ("*.txt", "*.nc", "*.dxf"). Enter anywhere but on a button presses Plot. Tab
// goes through the boxes as the dialog reads, top to bottom and left to right, the two
// buttons last.
//
// Beside the table, for CAM: a Tolerance the flanks are written within (empty: every
// row), "Millimetres" for a file in millimetres (the resolution and the tolerance then
// typed in millimetres), and where they apply: "Arcs" to fit the flanks with arcs (a DXF
// or a G-code format), "Closed" for one contour of a whole gear, the DXF Version and
// "Units header" (a DXF), "Complete program" for a tool path a controller runs as it
// stands (a G-code format). A choice hidden by the format is not applied. They hold while
// the program runs and are not saved.
//
//   file_plot_form file_plot{app, state.design.gears(), io};
//   file_plot.show(toolkit::show_mode::modal);

#include "geometry/gear_record.h"
#include "platform/counted_files.h"
#include "platform/interaction.h"
#include "platform/text_file.h"
#include "toolkit/toolkit.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/cam_choices.h"
#include "design/design_events.h"

namespace pinaxel {

class file_plot_form : public toolkit::form, public design::design_observer {
public:
    // `gears`: the program-wide gear records and tooth forms, read when Plot is pressed.
    file_plot_form(toolkit::application& app, const gear_set& gears, interaction& io,
                   file_system& files = local_files());

    // The choices as the writers read them: the first selected button of each group (0
    // when none is).
    dxf_choices dxf_options() const;
    path_choices path_options() const;
    cam_choices cam_options() const;
    // The gear Plot writes: the first visible selected gear button; with none of them, 0
    // when all three are visible and 3 (no gear) otherwise.
    int chosen_gear() const;
    move_kind prevmove() const { return prevmove_; }
    // Asked before Plot writes gear k; false writes nothing. Unset, every gear is written.
    std::function<bool(int)> may_plot;

    // design_observer
    void gear_generated(int k) override;
    void gear_voided(int k) override;

    using option_array = toolkit::control_array<toolkit::option_button>;

    toolkit::frame file_frame{
        *this, {.name = "Frmfile", .at = {0, 0, 3, 47}, .caption = "(Path and)Output File Name"}};
    toolkit::text_box file_name_text{
        file_frame, {.name = "Text1", .at = {0, 2, 1, 41}, .text = "*.txt", .tab = 1}};
    toolkit::frame resolution_frame{
        *this, {.name = "Frame2", .at = {0, 50, 3, 25}, .caption = "Output Resolution"}};
    toolkit::text_box resolution_text{
        resolution_frame, {.name = "Text2", .at = {0, 0, 1, 23}, .text = ".00005", .tab = 3}};
    toolkit::frame gear_frame{*this,
                              {.name = "Frmgear", .at = {4, 3, 5, 16}, .caption = "Gear to Plot"}};
    option_array gear_buttons{
        gear_frame,
        "Optgear",
        {{.at = {0, 1, 1, 13},
          .caption = "Gear 1",
          .tab = 5,
          .value = true,
          .visible = false,
          .enabled = false},
         {.at = {1, 1, 1, 13}, .caption = "Gear 2", .tab = 6, .visible = false, .enabled = false},
         {.at = {2, 1, 1, 13}, .caption = "Gear 3", .tab = 7, .visible = false, .enabled = false}}};
    toolkit::frame path_plot_frame{
        *this, {.name = "Frmplot", .at = {4, 23, 6, 29}, .caption = "Plot Type"}};
    option_array path_plot_buttons{
        path_plot_frame,
        "Optplot",
        {{.at = {0, 0, 1, 27}, .caption = "1 Space", .tab = 9, .value = true},
         {.at = {1, 0, 1, 27}, .caption = "1 Tooth", .tab = 10},
         {.at = {2, 0, 1, 27}, .caption = "Whole Gear (OD Start)", .tab = 11},
         {.at = {3, 0, 1, 27}, .caption = "Whole gear (RD Start)", .tab = 12}}};
    toolkit::frame dxf_frame{
        *this,
        {.name = "Frame1", .at = {4, 22, 6, 33}, .caption = ".DXF File Plot", .visible = false}};
    option_array dxf_plot_type{
        dxf_frame,
        "Option1",
        {{.at = {0, 0, 1, 31}, .caption = "1 Tooth centered on axis", .tab = 14, .value = true},
         {.at = {1, 0, 1, 31}, .caption = "1 Space centered on axis", .tab = 15},
         {.at = {2, 0, 1, 31}, .caption = "Whole gear, tooth on axis", .tab = 16},
         {.at = {3, 0, 1, 31}, .caption = "Whole gear, space on axis", .tab = 17}}};
    toolkit::frame direction_frame{
        *this, {.name = "Frmdir", .at = {4, 57, 4, 13}, .caption = "Direction"}};
    option_array direction_buttons{
        direction_frame,
        "Optdir",
        {{.at = {0, 0, 1, 11}, .caption = "CW", .tab = 19, .value = true},
         {.at = {1, 0, 1, 11}, .caption = "CCW", .tab = 20}}};
    toolkit::frame start_frame{
        *this, {.name = "Frmstart", .at = {11, 3, 6, 15}, .caption = "Start Point"}};
    option_array start_buttons{
        start_frame,
        "Optstart",
        {{.at = {0, 0, 1, 13}, .caption = "X+ Axis", .tab = 25, .value = true},
         {.at = {1, 0, 1, 13}, .caption = "Y+ Axis", .tab = 26},
         {.at = {2, 0, 1, 13}, .caption = "X- Axis", .tab = 27},
         {.at = {3, 0, 1, 13}, .caption = "Y- Axis", .tab = 28}}};
    toolkit::frame format_frame{
        *this, {.name = "Frmrmat", .at = {11, 23, 7, 29}, .caption = "Plot Format"}};
    toolkit::label format_heading{format_frame,
                                  {.name = "Label1", .at = {0, 5, 1, 11}, .caption = "(X)   (Y)"}};
    option_array format_buttons{
        format_frame,
        "Optrmat",
        {{.at = {1, 0, 1, 27}, .caption = "#####,#####", .tab = 30, .value = true},
         {.at = {2, 0, 1, 27}, .caption = "G01X#####Y#####", .tab = 31},
         {.at = {3, 0, 1, 27}, .caption = "G01X#####Y#####(Model)", .tab = 32},
         {.at = {4, 0, 1, 27}, .caption = ".DXF File", .tab = 33}}};
    toolkit::frame arc_frame{*this,
                             {.name = "Frmcir", .at = {11, 55, 4, 20}, .caption = "Arc Options"}};
    option_array arc_buttons{
        arc_frame,
        "Optcir",
        {{.at = {0, 0, 1, 18}, .caption = "G02(G03)", .tab = 35, .value = true},
         {.at = {1, 0, 1, 18}, .caption = "Linear Incr.", .tab = 36}}};
    toolkit::command_button plot_button{*this,
                                        {.name = "Cmdplot",
                                         .at = {18, 18, 3, 18},
                                         .caption = "&Plot",
                                         .tab = 40,
                                         .default_button = true}};
    toolkit::command_button done_button{*this,
                                        {.name = "Cmdcancel",
                                         .at = {18, 40, 3, 18},
                                         .caption = "&Cancel(Done)",
                                         .tab = 41,
                                         .cancel_button = true}};
    // The CAM choices the pair format starts with hidden (see format_click); "Units header"
    // takes the place of "Complete program" for a DXF, the DXF Version that of the Arc
    // Options.
    toolkit::check_box arcs_box{
        *this,
        {.name = "Chkarcs", .at = {8, 57, 1, 20}, .caption = "Arcs", .tab = 21, .visible = false}};
    toolkit::check_box closed_box{*this,
                                  {.name = "Chkclosed",
                                   .at = {9, 57, 1, 20},
                                   .caption = "Closed",
                                   .tab = 22,
                                   .visible = false}};
    toolkit::check_box program_box{*this,
                                   {.name = "Chkprogram",
                                    .at = {10, 57, 1, 20},
                                    .caption = "Complete program",
                                    .tab = 23,
                                    .visible = false}};
    toolkit::check_box units_header_box{*this,
                                        {.name = "Chkheader",
                                         .at = {10, 57, 1, 20},
                                         .caption = "Units header",
                                         .tab = 24,
                                         .visible = false}};
    toolkit::frame tolerance_frame{
        *this, {.name = "Frmtolerance", .at = {15, 55, 3, 20}, .caption = "Tolerance"}};
    toolkit::text_box tolerance_text{
        tolerance_frame, {.name = "Txttolerance", .at = {0, 0, 1, 18}, .text = "", .tab = 39}};
    toolkit::check_box millimetres_box{
        *this, {.name = "Chkmm", .at = {9, 3, 1, 18}, .caption = "Millimetres", .tab = 8}};
    toolkit::frame dxf_version_frame{
        *this,
        {.name = "Frmversion", .at = {11, 55, 4, 20}, .caption = "DXF Version", .visible = false}};
    option_array dxf_version_buttons{
        dxf_version_frame,
        "Optversion",
        {{.at = {0, 0, 1, 18}, .caption = "R12", .tab = 37, .value = true},
         {.at = {1, 0, 1, 18}, .caption = "R2000 (AC1015)", .tab = 38}}};
    toolkit::status_line status{*this, {.name = "status", .at = {21, 1, 1, 76}}};

private:
    void format_click(int k);
    void plot_click();
    void done_click();

    const gear_set& gears_;
    interaction& io_;
    counted_files files_;
    // The kind of the last move of the model's format, kept from one tool path to the next.
    move_kind prevmove_ = move_kind::none;
};

}  // namespace pinaxel

#pragma once
// The main window: the menu bar of every command, and the program's start-up in its Load.
// It keeps the program-wide graphics mode: `bestmode`, the best screen mode the display
// showed at start-up, limits the Video menu; `vidmode` is the one ticked there.

#include <cstdint>
#include <functional>
#include <optional>

#include "forms/application_state.h"
#include "forms/video_probe.h"
#include "persistence/configuration.h"
#include "platform/text_file.h"
#include "toolkit/toolkit.h"

namespace pinaxel::forms {

class gearmdi : public toolkit::main_window, public design::design_observer {
public:
    gearmdi(toolkit::application& app, application_state& state, video_probe& probe);
    ~gearmdi() override;

    // design_observer: Undo and Redo enabled while there is something to undo or redo.
    void history_changed() override;

    // Picks `vidmode` at start-up: the best mode the display shows, or the requested
    // mode when that is lower; disables the Video items above the best mode.
    void probemode(std::optional<graphics::screen_mode> request);
    // Moves the Video check mark to `mode` and makes it the mode of the plots.
    void setvideo(graphics::screen_mode mode);

    // The configuration block as the main window holds it now: the check marks, the plot
    // mode, the gears' plot colours and the mould allowances, with the option dialogs'
    // settings as last read (the program takes those from the dialogs themselves).
    configuration current_configuration() const;
    // Where the start-up read finds "px112.cfg"; tests put theirs here before the window
    // is shown.
    void use_files(file_system& files) { files_ = &files; }
    // The settings of the configuration file that start-up found out of range and
    // replaced (the program names them once the forms are shown).
    const replaced_settings& replaced_at_start_up() const { return replaced_at_start_up_; }
    // Puts a configuration that was read into the check marks, the gears' colours and the
    // allowances, and keeps the option forms' settings; the video mode is the caller's.
    void apply_configuration(const configuration& settings);

    // Asked by File, Exit before the program ends; false keeps it running. Unset, Exit
    // ends it at once.
    std::function<bool()> exit_allowed;

    using item = toolkit::menu_item;
    using item_array = toolkit::control_array<toolkit::menu_item>;

    item file_menu{menu, {.name = "mnufile", .caption = "&File"}};
    item save_data_item{file_menu, {.name = "mnusavedata", .caption = "&Save Data..."}};
    item load_data_item{file_menu, {.name = "mnuloaddata", .caption = "&Load Data..."}};
    item save_configuration_item{file_menu,
                                 {.name = "mnusavcfg", .caption = "Save &Configuration"}};
    item exit_item{file_menu, {.name = "mnufilexit", .caption = "E&xit"}};

    // Undo and Redo of the design's last change (Ctrl+Z, Ctrl+Y on the gear data form),
    // enabled while there is one.
    item edit_menu{menu, {.name = "mnuedit", .caption = "&Edit"}};
    item undo_item{edit_menu, {.name = "mnuundo", .caption = "&Undo", .enabled = false}};
    item redo_item{edit_menu, {.name = "mnuredo", .caption = "&Redo", .enabled = false}};

    item run_menu{menu, {.name = "mnurun", .caption = "&Run"}};
    item calculate_menu{run_menu, {.name = "mnucalcvals", .caption = "&Calculate Values..."}};
    item_array calculate_items{
        calculate_menu,
        "mnucalc",
        {{.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};
    item generate_menu{run_menu, {.name = "mnugener", .caption = "&Generate Gear..."}};
    item_array generate_items{
        generate_menu,
        "mnugen",
        {{.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};
    item wire_list_menu{run_menu, {.name = "mnuwirelist", .caption = "&Wire List"}};
    // Disabled while the gear has no generated tooth form.
    item_array wire_list_items{wire_list_menu,
                               "mnuwire",
                               {{.caption = "Gear 1", .enabled = false},
                                {.caption = "Gear 2", .enabled = false},
                                {.caption = "Gear 3", .enabled = false}}};
    item cut_plot_menu{run_menu, {.name = "mnucutplot", .caption = "C&ut Plot..."}};
    item_array cut_plot_items{
        cut_plot_menu,
        "mnucut",
        {{.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};

    item inspect_menu{run_menu, {.name = "mnuinspection", .caption = "&Inspect..."}};
    item_array inspect_items{inspect_menu,
                             "mnuinspect",
                             {{.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};

    item plot_menu{menu, {.name = "mnuplot", .caption = "&Plot"}};
    item plot_to_screen_item{plot_menu, {.name = "mnuplotscrn", .caption = "To &Screen..."}};
    item plot_to_file_item{plot_menu, {.name = "mnufileplot", .caption = "To &File..."}};

    item options_menu{menu, {.name = "mnuoptions", .caption = "&Options"}};
    item plot_colours_item{options_menu, {.name = "mnuplotcolors", .caption = "&Plot Colors..."}};
    item line_options_item{options_menu,
                           {.name = "mnulineopts", .caption = "Plot &Line Options..."}};
    item increment_item{options_menu,
                        {.name = "mnugenincr", .caption = "&Generation Increment..."}};
    item prompt_item{options_menu,
                     {.name = "mnuprom", .caption = "&Plot screen prompt", .checked = true}};
    item intro_item{options_menu,
                    {.name = "mnuintro", .caption = "&Intro Screen", .checked = true}};
    item video_menu{options_menu, {.name = "mnuvid", .caption = "&Video"}};
    item vga_item{video_menu, {.name = "mnuvga", .caption = "&VGA"}};
    item vga_bw_item{video_menu, {.name = "mnuvgabw", .caption = "VGA &B+W"}};
    item ega_item{video_menu, {.name = "mnuega", .caption = "&EGA"}};
    item cga_item{video_menu, {.name = "mnucga", .caption = "&CGA"}};
    item monochrome_item{video_menu, {.name = "mnumono", .caption = "&MONOCHROME"}};

    // The leading blanks push About to the right of the bar.
    item about_item{menu, {.name = "mnuabout", .caption = "                           &About"}};
    item help_item{menu, {.name = "mnuhelp", .caption = "&Help"}};

protected:
    void on_load() override;

private:
    // The Video item of a mode.
    item& video_item(graphics::screen_mode mode);

    void exit_click();
    void prompt_click();
    void intro_click();

    application_state& state_;
    video_probe& probe_;
    file_system* files_ = &local_files();
    replaced_settings replaced_at_start_up_;
    // The settings as last read, of which the option dialogs take their own part.
    configuration option_settings_;
};

}  // namespace pinaxel::forms

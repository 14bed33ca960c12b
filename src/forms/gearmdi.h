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

class gearmdi : public toolkit::main_window {
public:
    gearmdi(toolkit::application& app, application_state& state, video_probe& probe);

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

    item mnufile{menu, {.name = "mnufile", .caption = "&File"}};
    item mnusavedata{mnufile, {.name = "mnusavedata", .caption = "&Save Data..."}};
    item mnuloaddata{mnufile, {.name = "mnuloaddata", .caption = "&Load Data..."}};
    item mnusavcfg{mnufile, {.name = "mnusavcfg", .caption = "Save &Configuration"}};
    item mnufilexit{mnufile, {.name = "mnufilexit", .caption = "E&xit"}};

    item mnurun{menu, {.name = "mnurun", .caption = "&Run"}};
    item mnucalcvals{mnurun, {.name = "mnucalcvals", .caption = "&Calculate Values..."}};
    item_array mnucalc{mnucalcvals,
                       "mnucalc",
                       {{.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};
    item mnugener{mnurun, {.name = "mnugener", .caption = "&Generate Gear..."}};
    item_array mnugen{
        mnugener, "mnugen", {{.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};
    item mnuwirelist{mnurun, {.name = "mnuwirelist", .caption = "&Wire List"}};
    // Disabled while the gear has no generated tooth form.
    item_array mnuwire{mnuwirelist,
                       "mnuwire",
                       {{.caption = "Gear 1", .enabled = false},
                        {.caption = "Gear 2", .enabled = false},
                        {.caption = "Gear 3", .enabled = false}}};
    item mnucutplot{mnurun, {.name = "mnucutplot", .caption = "C&ut Plot..."}};
    item_array mnucut{mnucutplot,
                      "mnucut",
                      {{.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};

    item mnuinspection{mnurun, {.name = "mnuinspection", .caption = "&Inspect..."}};
    item_array mnuinspect{mnuinspection,
                          "mnuinspect",
                          {{.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};

    item mnuplot{menu, {.name = "mnuplot", .caption = "&Plot"}};
    item mnuplotscrn{mnuplot, {.name = "mnuplotscrn", .caption = "To &Screen..."}};
    item mnufileplot{mnuplot, {.name = "mnufileplot", .caption = "To &File..."}};

    item mnuoptions{menu, {.name = "mnuoptions", .caption = "&Options"}};
    item mnuplotcolors{mnuoptions, {.name = "mnuplotcolors", .caption = "&Plot Colors..."}};
    item mnulineopts{mnuoptions, {.name = "mnulineopts", .caption = "Plot &Line Options..."}};
    item mnugenincr{mnuoptions, {.name = "mnugenincr", .caption = "&Generation Increment..."}};
    item mnuprom{mnuoptions,
                 {.name = "mnuprom", .caption = "&Plot screen prompt", .checked = true}};
    item mnuintro{mnuoptions, {.name = "mnuintro", .caption = "&Intro Screen", .checked = true}};
    item mnuvid{mnuoptions, {.name = "mnuvid", .caption = "&Video"}};
    item mnuvga{mnuvid, {.name = "mnuvga", .caption = "&VGA"}};
    item mnuvgabw{mnuvid, {.name = "mnuvgabw", .caption = "VGA &B+W"}};
    item mnuega{mnuvid, {.name = "mnuega", .caption = "&EGA"}};
    item mnucga{mnuvid, {.name = "mnucga", .caption = "&CGA"}};
    item mnumono{mnuvid, {.name = "mnumono", .caption = "&MONOCHROME"}};

    // The leading blanks push About to the right of the bar.
    item mnuabout{menu, {.name = "mnuabout", .caption = "                                 &About"}};
    item mnuhelp{menu, {.name = "mnuhelp", .caption = "&Help"}};

protected:
    void on_load() override;

private:
    // The Video item of a mode.
    item& video_item(graphics::screen_mode mode);

    void mnufilexit_click();
    void mnuprom_click();
    void mnuintro_click();

    application_state& state_;
    video_probe& probe_;
    file_system* files_ = &local_files();
    replaced_settings replaced_at_start_up_;
    // The settings as last read, of which the option dialogs take their own part.
    configuration option_settings_;
};

}  // namespace pinaxel::forms

#pragma once
// The help window: the whole screen, a button bar on its first row, the text pane below
// and scroll bars on its bottom and right border. Keys in the pane:
//
//   Tab / Shift+Tab     select the next / previous link      Enter   follow the selected link
//   arrows              scroll by one line or column          Home    first column (Ctrl: line)
//   PgUp / PgDn         scroll by a page                      End     last column (Ctrl: line)
//   C S B T P           Contents, Search..., Back, History..., close (while enabled)
//   Esc                 close
//
// A mouse click anywhere from a link's start marker to its end marker follows the link.
// Closing only hides the window: the file stays registered for the next use.

#include <cstdint>

#include "toolkit/toolkit.h"

namespace pinaxel::help {

class help_engine;

class help_window : public toolkit::form {
public:
    help_window(toolkit::application& app, help_engine& engine);

    using button = toolkit::command_button;
    // Index: 0 Contents, 1 Search..., 2 Back, 3 History..., 4 esc=cancel (the cancel button).
    toolkit::control_array<button> cmdButtonBar{
        *this,
        "cmdButtonBar",
        {{.at = {0, 19, 1, 12},
          .caption = "&Contents",
          .tab = 1,
          .enabled = false,
          .background = 1},
         {.at = {0, 34, 1, 12},
          .caption = "&Search...",
          .tab = 2,
          .enabled = false,
          .background = 1},
         {.at = {0, 49, 1, 11}, .caption = "&Back", .tab = 3, .enabled = false, .background = 1},
         {.at = {0, 64, 1, 12},
          .caption = "His&tory...",
          .tab = 4,
          .enabled = false,
          .background = 1},
         {.at = {0, 4, 1, 12},
          .caption = "esc=cancel",
          .tab = 5,
          .cancel_button = true,
          .background = 1}}};
    // Laid out again at every resize: row 2, the full client width, client height - 2.
    toolkit::picture_box pctBackground{
        *this, {.name = "pctBackground", .at = {2, 0, 21, 78}, .tab = 0, .takes_tab = true}};
    toolkit::scroll_bar hscHelp{*this,
                                {.name = "hscHelp",
                                 .at = {24, 1, 1, 77},
                                 .direction = toolkit::orientation::horizontal,
                                 .min = 1,
                                 .max = 1,
                                 .value = 1,
                                 .small_change = 1,
                                 .large_change = 20,
                                 .on_frame = true,
                                 .tab_stop = false}};
    toolkit::scroll_bar vscHelp{*this,
                                {.name = "vscHelp",
                                 .at = {1, 79, 22, 1},
                                 .min = 1,
                                 .max = 1,
                                 .value = 1,
                                 .small_change = 1,
                                 .large_change = 21,
                                 .on_frame = true,
                                 .tab_stop = false}};

    int pane_height() const { return pctBackground.surface_height(); }
    int pane_width() const { return pctBackground.surface_width(); }
    // The scroll bars' ends for the topic on display: its last page, and its longest line
    // scrolled to the pane's right edge.
    void set_scroll_limits();

protected:
    void on_load() override;
    void on_resize() override;
    void on_unload(bool& cancel) override;

private:
    void cmdButtonBar_click(int index);
    void show_history();
    void pctBackground_key_press(std::uint8_t& key);
    void pctBackground_key_up(const toolkit::key_event& e);
    void pctBackground_mouse_up(const toolkit::mouse_event& e);
    void hscHelp_change();
    void vscHelp_change();
    // Tab and Shift+Tab: select the next or previous link and bring it into view.
    void select_link(bool backward);

    help_engine& engine_;
};

}  // namespace pinaxel::help

#pragma once
// The main window: the whole screen, the menu bar on row 0 and the desktop below it,
// filled with the screen's desktop fill character. MDI children sit on the desktop; the
// other forms float above them. There is at most one per application.
//
//   class gearmdi : public toolkit::main_window {
//       toolkit::menu_item file_menu{menu, {.name = "mnufile", .caption = "&File"}};
//       ...
//   };

#include "toolkit/form.h"
#include "toolkit/menu.h"

namespace pinaxel::toolkit {

struct main_window_declaration {
    std::string_view name = {};
    std::string caption = {};
    int foreground = 0;
    int background = 7;
};

class main_window : public form {
public:
    main_window(application& app, main_window_declaration declared);
    ~main_window() override;

    menu_bar menu;

    // The desktop: screen rows 1 to 24.
    cell_position client_origin() const override { return {1, 0}; }
    int client_height() const override { return screen_rows - 1; }
    int client_width() const override { return screen_columns; }
    void draw(painter& screen) const override;
};

}  // namespace pinaxel::toolkit

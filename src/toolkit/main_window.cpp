/*
 * Registers a borderless form of screen size as the application's main window and paints it: the
 * desktop fill, the menu bar, then the controls.
 */
#include "toolkit/main_window.h"

#include "toolkit/application.h"

namespace pinaxel::toolkit {

main_window::main_window(application& app, main_window_declaration declared)
    : form(app, {.name = declared.name,
                 .caption = std::move(declared.caption),
                 .at = {0, 0, screen_rows, screen_columns},
                 .border = border_style::none,
                 .foreground = declared.foreground,
                 .background = declared.background}),
      menu(app) {
    app.set_main(this);
}

main_window::~main_window() {
    // Another window may have been registered since, and that registration must survive.
    if (app().main() == this) app().set_main(nullptr);
}

void main_window::draw(painter& screen) const {
    screen.fill(1, 0, client_height(), client_width(), app().appearance().desktop_fill,
                foreground(), background());
    menu.draw_bar(screen, foreground(), background());
    // Controls draw relative to the desktop, so their row 0 is screen row 1.
    painter desktop = screen.inside(1, 0, client_height(), client_width());
    draw_controls(*this, desktop);
}

}  // namespace pinaxel::toolkit

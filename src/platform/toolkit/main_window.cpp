/*
 * Sets up a borderless form of full screen size, registers it as the application's main window,
 * and draws its menu bar and controls.
 */
#include "platform/toolkit/main_window.h"

#include "platform/toolkit/application.h"

namespace pinaxel::toolkit {

main_window::main_window(application& app, main_window_spec spec)
    : form(app, {.name = spec.name,
                 .caption = std::move(spec.caption),
                 .at = {0, 0, screen_rows, screen_columns},
                 .border = border_style::none,
                 .foreground = spec.foreground,
                 .background = spec.background}),
      menu(app) {
    app.set_main(this);
}

main_window::~main_window() {
    // Clears the registration only if it is still this window's, so one made later by another
    // window survives.
    if (app().main() == this) app().set_main(nullptr);
}

void main_window::draw(painter& screen) const {
    // The fill starts at row 1 and comes before the controls, which it would otherwise paint over.
    screen.fill(1, 0, client_height(), client_width(), app().appearance().desktop_fill,
                foreground(), background());
    menu.draw_bar(screen, foreground(), background());
    painter desktop = screen.inside(1, 0, client_height(), client_width());
    draw_controls(*this, desktop);
}

}  // namespace pinaxel::toolkit

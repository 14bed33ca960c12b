#pragma once
// The plot commands of the menus: Plot, To Screen with its options dialog, the screen plot
// it starts, Run, Cut Plot, and Options, Plot Colors. While a plot has the screen the main
// window is hidden and the gear column the plot came from is covered; 100 ms after the
// forms are back the gear form's timer takes the cover away (keys typed during the plot
// reach no field).
//
//   plot_commands plots{...};
//   Gearmdi.plot_to_screen_item.click = [&] { plots.to_screen(); };

#include "forms/application_state.h"
#include "forms/gear_data_form.h"
#include "forms/gearmdi.h"
#include "forms/increment_form.h"
#include "forms/line_options_form.h"
#include "graphics/graphics_display.h"
#include "platform/interaction.h"
#include "screenplot/cut_plot.h"
#include "screenplot/plot_colours_form.h"
#include "screenplot/screen_plot_options_form.h"

namespace pinaxel::forms {

struct plot_forms {
    gearmdi& main;
    gear_data_form& gears;
    line_options_form& lines;
    increment_form& increment;
    screen_plot_options_form& options;
    plot_colours_form& colours;
};

class plot_commands final : public plot_host {
public:
    plot_commands(application_state& state, plot_forms forms, graphics::graphics_display& display,
                  interaction& io);

    // Plot, To Screen: the wire boxes set up for the plot type, the options dialog modal
    // at column 1, row 3; its Plot runs screen_plot().
    void to_screen();
    // The screen plot of the options dialog's choices with the line options, the selected
    // wire lines and the prompt mark of the Options menu.
    void screen_plot();
    // Run, Cut Plot, Gear k+1.
    void cut_plot(int k);
    // Options, Plot Colors: the colours dialog modal at column 13, row 3, its timer on.
    void plot_colors();

    // plot_host: the main window leaves the screen to a plot and comes back.
    void hide_forms() override;
    void show_forms() override;

private:
    // The choices of every form that has a say in the screen plot.
    plot_choices gather_choices() const;
    void say_saved_picture();

    application_state& state_;
    plot_forms forms_;
    graphics::graphics_display& display_;
    interaction& io_;
    generation_context ctx_;
    toolkit::form* keys_to_ = nullptr;  // the active form while a plot has the screen
    bool gears_take_keys_ = false;      // a screen plot ran from the options dialog
};

}  // namespace pinaxel::forms

#include "forms/program.h"

#include "forms/design_link.h"
#include "forms/help_topics.h"
#include "platform/escaped_error.h"
#include "platform/run_time_error.h"
#include "screenplot/intro.h"

namespace pinaxel::forms {

program::program(toolkit::application& application, video_probe& video)
    : program(application, video, screen_io) {}

program::program(toolkit::application& application, video_probe& video, interaction& shown_to)
    : program(application, video, shown_to, headless_display) {}

program::program(toolkit::application& application, video_probe& video,
                 graphics::graphics_display& shown_on)
    : program(application, video, screen_io, shown_on) {}

program::program(toolkit::application& application, video_probe& video, interaction& shown_to,
                 graphics::graphics_display& shown_on)
    : app(application),
      main_form(app, state, video),
      meter(app),
      screen_io(app, meter),
      io(shown_to),
      increment_options(app),
      line_options(app),
      about(app),
      file_names(app),
      gear_data(app, state, main_form.mnuwire, meter, io,
                [this] { return increment_options.increment_text(); }),
      screen_plot_options(app, [this](int k) { return gear_data.wire_lists(k).visible(); }),
      plot_colours(app, state.gears),
      display(shown_on),
      plots(state,
            {main_form, gear_data, line_options, increment_options, screen_plot_options,
             plot_colours},
            display, io),
      help_system(app),
      file_plot(app, state.gears, io, typed_files),
      inspection(
          app, state, [this](int k) { return gear_data.store.generated(k); }, io) {
    gear_data.store.add_mirror(screen_plot_options);
    gear_data.store.add_mirror(file_plot);
    bind_menus();
    bind_design_files(*this, local_files());
    // What a command lets escape (a table too large for memory, say) is shown as its
    // run-time error on the text screen with the menu bar back, and the program goes on.
    app.on_handler_error([this](std::exception_ptr escaped) {
        const int error_number = escaped_error_number(escaped);
        display.text_mode();
        if (!main_form.visible()) main_form.show();
        io.message(error_message(error_number));
    });
}

void program::bind_menus() {
    gearmdi& m = main_form;
    m.mnusavedata.click = [this] { file_names.filedialog(file_mode::save); };
    m.mnuloaddata.click = [this] { file_names.filedialog(file_mode::load); };
    for (int k = 0; k < gear_count; ++k) {
        m.mnucalc(k).click = [this, k] { gear_data.calculate(k); };
        m.mnugen(k).click = [this, k] { gear_data.generate(k); };
        m.mnuwire(k).click = [this, k] { gear_data.commands.make_wire_list(k); };
        m.mnucut(k).click = [this, k] { plots.cut_plot(k); };
        m.mnuinspect(k).click = [this, k] { inspection.inspect_gear(k); };
    }
    m.mnulineopts.click = [this] {
        line_options.move_to({.row = 4, .column = 1});
        line_options.show(toolkit::show_mode::modal);
    };
    m.mnugenincr.click = [this] {
        increment_options.move_to({.row = 5, .column = 26});
        increment_options.show(toolkit::show_mode::modal);
    };
    m.mnufileplot.click = [this] {
        file_plot.move_to({.row = 0, .column = 0});
        file_plot.show(toolkit::show_mode::modal);
    };
    m.mnuplotscrn.click = [this] { plots.to_screen(); };
    m.mnuplotcolors.click = [this] { plots.plot_colors(); };
    m.mnuabout.click = [this] { show_about(); };
    m.mnuhelp.click = [this] { help_system.ShowHelpContents(); };
    app.on_help_key([this] { help_system.ShowHelpTopic(focused_help_topic(*this)); });
}

void program::show_about() {
    about.move_to({.row = 6, .column = 9});
    about.show();
}

void program::start_up() {
    main_form.show();
    // The main window read the configuration; the option dialogs take their part of it.
    apply_configuration(*this, main_form.current_configuration());
    if (main_form.mnuintro.checked()) {
        showintro(display, state.vidmode);
        display.text_mode();
    }
    show_about();
    gear_data.show();
    changes.mark_unchanged(*this);
    gear_data.calculate_buttons(0).set_enabled(true);
    // The keys go to the About form while it is shown, so Enter or Esc puts it away
    // before they go to the gear fields.
    app.activate(about);
    const std::string replaced =
        replaced_settings_message(configuration_file_name, main_form.replaced_at_start_up(),
                                  graphics::screen_mode_number(state.vidmode));
    if (!replaced.empty()) io.message(replaced);
}

}  // namespace pinaxel::forms

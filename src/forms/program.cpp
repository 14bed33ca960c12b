/*
 * Builds the forms, displays and commands into one object and joins them. The shorter constructors
 * fill in default outputs and pass on to the last one, which registers the design's observers,
 * binds menus and design files, and installs the handler for escaped errors. The handlers capture
 * this, so the object must outlive every call the application makes to them. start_up() follows
 * construction, and its order decides which form ends up with the keys.
 */
#include "forms/program.h"

#include "design/design_commands.h"
#include "forms/design_link.h"
#include "forms/help_topics.h"
#include "platform/escaped_error.h"
#include "platform/run_time_error.h"
#include "screenplot/intro.h"

namespace pinaxel::forms {

program::program(toolkit::application& application, video_probe& video)
    : program(application, video, screen_io) {}

// headless_display is a member not yet built when it is passed here, as screen_io is above, so the
// constructors along the way may only hand the reference on.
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
      gear_data(app, state, main_form.wire_list_items, meter, io,
                [this] { return increment_options.increment_text(); }),
      screen_plot_options(app, [this](int k) { return state.design.wire_listed(k); }),
      plot_colours(app, state.design),
      display(shown_on),
      plots(state,
            {main_form, gear_data, line_options, increment_options, screen_plot_options,
             plot_colours},
            display, io),
      help_system(app),
      file_plot(app, state.design.gears(), io, typed_files),
      inspection(
          app, state, [this](int k) { return state.design.generated(k); }, io) {
    state.design.add_observer(screen_plot_options);
    state.design.add_observer(file_plot);
    // A gear whose values may be out of date is written only when the user says so.
    file_plot.may_plot = [this](int k) { return design::may_use_gear(state.design, k, io); };
    bind_menus();
    bind_design_files(*this, local_files());
    // What a command lets escape (a table too large for memory, say) is shown as its
    // run-time error on the text screen with the menu bar back, and the program goes on.
    app.on_handler_error([this](std::exception_ptr escaped) {
        // An error can escape in the middle of a plot, with the display in a graphics mode and the
        // main window hidden by hide_forms(). Both are put back before the message, which needs
        // the text screen.
        const int error_number = escaped_error_number(escaped);
        display.text_mode();
        if (!main_form.visible()) main_form.show();
        io.message(error_message(error_number));
    });
}

// state is declared before both forms and so is destroyed after them; without these calls the
// design would keep observers that no longer exist.
program::~program() {
    state.design.remove_observer(file_plot);
    state.design.remove_observer(screen_plot_options);
}

void program::bind_menus() {
    gearmdi& m = main_form;
    m.undo_item.click = [this] { state.design.undo(); };
    m.redo_item.click = [this] { state.design.redo(); };
    m.save_data_item.click = [this] { file_names.filedialog(file_mode::save); };
    m.load_data_item.click = [this] { file_names.filedialog(file_mode::load); };
    // Each handler copies k, because it runs long after the loop has ended. The index counts from
    // 0: cut_plot_items(2) calls cut_plot(2), which is Gear 3.
    for (int k = 0; k < gear_count; ++k) {
        m.calculate_items(k).click = [this, k] { gear_data.calculate(k); };
        m.generate_items(k).click = [this, k] { gear_data.generate(k); };
        m.wire_list_items(k).click = [this, k] { gear_data.commands.make_wire_list(k); };
        m.cut_plot_items(k).click = [this, k] { plots.cut_plot(k); };
        m.inspect_items(k).click = [this, k] { inspection.inspect_gear(k); };
    }
    // Nothing is collected when this dialog closes: plot_commands reads its boxes afresh whenever
    // a screen plot starts.
    m.line_options_item.click = [this] {
        line_options.move_to({.row = 4, .column = 1});
        line_options.show(toolkit::show_mode::modal);
    };
    m.increment_item.click = [this] {
        increment_options.move_to({.row = 5, .column = 26});
        increment_options.show(toolkit::show_mode::modal);
    };
    m.plot_to_file_item.click = [this] {
        file_plot.move_to({.row = 0, .column = 0});
        file_plot.show(toolkit::show_mode::modal);
    };
    m.plot_to_screen_item.click = [this] { plots.to_screen(); };
    m.plot_colours_item.click = [this] { plots.plot_colors(); };
    m.about_item.click = [this] { show_about(); };
    m.help_item.click = [this] { help_system.show_contents(); };
    app.on_help_key([this] { help_system.ShowHelpTopic(focused_help_topic(*this)); });
}

// Shown without the modal mode, so start_up() can go on to the gear form while About is still
// open.
void program::show_about() {
    about.move_to({.row = 6, .column = 9});
    about.show();
}

void program::start_up() {
    main_form.show();
    // The main window read the configuration; the option dialogs take their part of it.
    apply_configuration(*this, main_form.current_configuration());
    if (main_form.intro_item.checked()) {
        // The intro needs the video mode that showing the main window has settled, and text mode
        // must be back before the next forms appear.
        showintro(display, state.vidmode);
        display.text_mode();
    }
    show_about();
    gear_data.show();
    state.design.mark_saved();
    gear_data.calculate_buttons(0).set_enabled(true);
    // The keys go to the About form while it is shown, so Enter or Esc puts it away
    // before they go to the gear fields.
    app.activate(about);
    const std::string replaced =
        replaced_settings_message(configuration_file_name, main_form.replaced_at_start_up(),
                                  graphics::screen_mode_number(state.vidmode));
    // Comes after About is activated, since screen_interaction returns the keys to whichever form
    // was active before its box.
    if (!replaced.empty()) io.message(replaced);
}

}  // namespace pinaxel::forms

#include "forms/program.h"

#include "forms/design_link.h"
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
      Gearmdi(app, state, video),
      Meter(app),
      screen_io(app, Meter),
      io(shown_to),
      Incremen(app),
      Lineopts(app),
      About(app),
      frmfiles(app),
      Gear2(app, state, Gearmdi.mnuwire, Meter, io, [this] { return Incremen.Cboincre.text(); }),
      screne(app, [this](int k) { return Gear2.wire_lists(k).visible(); }),
      Plotcols(app, state.gears),
      display(shown_on),
      plots(state, {Gearmdi, Gear2, Lineopts, Incremen, screne, Plotcols}, display, io),
      Help(app),
      Frmfilep(app, state.gears, io, typed_files) {
    Gear2.store.add_mirror(screne);
    Gear2.store.add_mirror(Frmfilep);
    bind_menus();
    bind_design_files(*this, local_files());
    // What a command lets escape (a table too large for memory, say) is shown as its
    // run-time error on the text screen with the menu bar back, and the program goes on.
    app.on_handler_error([this](std::exception_ptr escaped) {
        const int error_number = escaped_error_number(escaped);
        display.text_mode();
        if (!Gearmdi.visible()) Gearmdi.show();
        io.message(error_message(error_number));
    });
}

void program::bind_menus() {
    gearmdi& m = Gearmdi;
    m.mnusavedata.click = [this] { frmfiles.filedialog(file_mode::save); };
    m.mnuloaddata.click = [this] { frmfiles.filedialog(file_mode::load); };
    for (int k = 0; k < gear_count; ++k) {
        m.mnucalc(k).click = [this, k] { Gear2.calculate(k); };
        m.mnugen(k).click = [this, k] { Gear2.commands.generate_one(k); };
        m.mnuwire(k).click = [this, k] { Gear2.commands.make_wire_list(k); };
        m.mnucut(k).click = [this, k] { plots.cut_plot(k); };
    }
    m.mnulineopts.click = [this] {
        Lineopts.move_to({.row = 4, .column = 1});
        Lineopts.show(toolkit::show_mode::modal);
    };
    m.mnugenincr.click = [this] {
        Incremen.move_to({.row = 5, .column = 26});
        Incremen.show(toolkit::show_mode::modal);
    };
    m.mnufileplot.click = [this] {
        Frmfilep.move_to({.row = 0, .column = 0});
        Frmfilep.show(toolkit::show_mode::modal);
    };
    m.mnuplotscrn.click = [this] { plots.to_screen(); };
    m.mnuplotcolors.click = [this] { plots.plot_colors(); };
    m.mnuabout.click = [this] { show_about(); };
    m.mnuhelp.click = [this] { Help.ShowHelpContents(); };
}

void program::show_about() {
    About.move_to({.row = 6, .column = 9});
    About.show();
}

void program::start_up() {
    Gearmdi.show();
    // The main window read the configuration; the option dialogs take their part of it.
    apply_configuration(*this, Gearmdi.current_configuration());
    if (Gearmdi.mnuintro.checked()) {
        showintro(display, state.vidmode);
        display.text_mode();
    }
    show_about();
    Gear2.show();
    changes.mark_unchanged(*this);
    Gear2.calculate_buttons(0).set_enabled(true);
    // The keys go to the About form while it is shown, so Enter or Esc puts it away
    // before they go to the gear fields.
    app.activate(About);
    const std::string replaced = replaced_settings_message(
        configuration_file_name, Gearmdi.replaced_at_start_up(), state.vidmode);
    if (!replaced.empty()) io.message(replaced);
}

}  // namespace pinaxel::forms

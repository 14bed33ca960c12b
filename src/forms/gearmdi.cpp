/*
 * Keeps the main window's menu in step with the program's state. At load it reads the
 * configuration, probes the display for its best mode, then puts the settings into the check marks
 * and the design; current_configuration gathers them back the other way. The graphics mode lives
 * in the shared application_state and the Video check marks follow it. The window observes the
 * design from constructor to destructor, so that Undo and Redo follow its history.
 */
#include "forms/gearmdi.h"

#include "screenplot/screen_plot_choices.h"

namespace pinaxel::forms {

using graphics::screen_mode;

gearmdi::gearmdi(toolkit::application& app, application_state& state, video_probe& probe)
    : main_window(app, {.name = "Gearmdi", .caption = " ", .foreground = 0, .background = 7}),
      state_(state),
      probe_(probe) {
    on(exit_item.click, &gearmdi::exit_click);
    on(prompt_item.click, &gearmdi::prompt_click);
    on(intro_item.click, &gearmdi::intro_click);
    vga_item.click = [this] { setvideo(screen_mode::vga); };
    vga_bw_item.click = [this] { setvideo(screen_mode::vga_bw); };
    ega_item.click = [this] { setvideo(screen_mode::ega); };
    cga_item.click = [this] { setvideo(screen_mode::cga); };
    monochrome_item.click = [this] { setvideo(screen_mode::text); };
    state_.design.add_observer(*this);
}

// The design is held by reference and must outlive the window; without the removal it would go on
// notifying a destroyed observer.
gearmdi::~gearmdi() { state_.design.remove_observer(*this); }

void gearmdi::history_changed() {
    undo_item.set_enabled(state_.design.can_undo());
    redo_item.set_enabled(state_.design.can_redo());
}

// Start-up. The desktop behind the forms is blank (fill character 255). The configuration
// file asks for a video mode (15 when it does not), which the display may not have. The
// gears take the plot colours and allowances the configuration gave.
void gearmdi::on_load() {
    app().set_desktop_fill(255);
    replaced_at_start_up_.clear();
    const configuration settings =
        startup_configuration(*files_, configuration_file_name, &replaced_at_start_up_);
    probemode(graphics::screen_mode_from_number(settings.vidmode));
    apply_configuration(settings);
    probe_.text_mode();
}

void gearmdi::apply_configuration(const configuration& c) {
    prompt_item.set_checked(c.plot_screen_prompt != 0);
    intro_item.set_checked(c.intro_screen != 0);
    state_.design.apply_settings(c.cavity_expansion, c.electrode_overburn, c.plot_colour);
    option_settings_ = c;
}

configuration gearmdi::current_configuration() const {
    // Starts from the settings last applied, so fields not overwritten below, the option dialogs'
    // own, come through unchanged.
    configuration c = option_settings_;
    c.plot_screen_prompt = prompt_item.checked() ? -1 : 0;
    c.vidmode = graphics::screen_mode_number(state_.vidmode);
    const gear_set& gears = state_.design.gears();
    for (int k = 0; k < gear_count; ++k) c.plot_colour[k] = gears.records[k].plot_colour;
    c.electrode_overburn = gears.electrode_overburn;
    c.cavity_expansion = gears.cavity_expansion;
    c.intro_screen = intro_item.checked() ? -1 : 0;
    return c;
}

gearmdi::item& gearmdi::video_item(screen_mode mode) {
    switch (mode) {
    case screen_mode::vga: return vga_item;
    case screen_mode::vga_bw: return vga_bw_item;
    case screen_mode::ega: return ega_item;
    case screen_mode::cga: return cga_item;
    case screen_mode::text: break;
    }
    // Reached for text, and for a value outside the enumerators.
    return monochrome_item;
}

void gearmdi::probemode(std::optional<screen_mode> request) {
    // A display that refuses even mode 0 leaves the monochrome mode.
    state_.vidmode = screen_mode::text;
    // Best mode first: the loop stops at the first one the display accepts, so this order decides
    // bestmode.
    for (screen_mode mode : {screen_mode::vga, screen_mode::vga_bw, screen_mode::ega,
                             screen_mode::cga, screen_mode::text}) {
        if (probe_.switch_to(mode)) {
            state_.vidmode = mode;
            break;
        }
    }
    // A successful switch has left the display in that mode.
    probe_.text_mode();
    state_.bestmode = state_.vidmode;
    // A request can only lower the mode, which relies on the enumerators rising from text to vga.
    // With bestmode ega, a request for cga gives cga, while one for vga, or none, leaves ega.
    if (request && *request < state_.bestmode) state_.vidmode = *request;

    if (state_.bestmode < screen_mode::vga) vga_item.set_enabled(false);
    if (state_.bestmode < screen_mode::vga_bw) vga_bw_item.set_enabled(false);
    if (state_.bestmode < screen_mode::ega) ega_item.set_enabled(false);
    if (state_.bestmode < screen_mode::cga) cga_item.set_enabled(false);
    video_item(state_.vidmode).set_checked(true);
}

void gearmdi::setvideo(screen_mode mode) {
    // The items do not exclude one another, so the old mark has to be cleared by hand.
    for (item* video : {&vga_item, &vga_bw_item, &ega_item, &cga_item, &monochrome_item})
        video->set_checked(false);
    // Not compared with bestmode here: the disabled menu items keep clicks within it, and another
    // caller must do so itself.
    state_.vidmode = mode;
    video_item(mode).set_checked(true);
}

// Ends the program: nothing is saved, and it asks only when exit_allowed has a question.
void gearmdi::exit_click() {
    if (exit_allowed && !exit_allowed()) return;
    app().quit();
}

void gearmdi::prompt_click() { prompt_item.set_checked(!prompt_item.checked()); }

void gearmdi::intro_click() { intro_item.set_checked(!intro_item.checked()); }

}  // namespace pinaxel::forms

#pragma once
// A form: a window of controls placed at a row and column of the screen (MDI children: of
// the desktop below the menu bar), with a single-line border and its caption as title, or
// borderless. A bordered form's client area is two cells smaller each way.
//
// A form is loaded once (its Load runs) when first shown or by load(), and then kept:
// hide() only hides it, unload() asks its Unload (which may cancel) and puts every
// control back into its design state for the next load.
//
// Declaring a form: derive, declare the controls as members in table order, bind the
// handlers in the constructor, override on_load / on_unload / on_resize:
//
//   class about_form : public toolkit::form {
//   public:
//       explicit about_form(toolkit::application& app)
//           : form(app, {.name = "About", .caption = "About", .at = {6, 9, 14, 61}}) {
//           on(ok_button.click, &about_form::ok_click);
//       }
//       toolkit::command_button ok_button{*this, {.name = "Command1", .at = {8, 23, 3, 12},
//           .caption = "&Ok", .tab = 0, .default_button = true, .cancel_button = true}};
//   private:
//       void ok_click() { hide(); }
//   };

#include <string>
#include <string_view>
#include <utility>

#include "toolkit/control.h"
#include "toolkit/control_array.h"
#include "toolkit/event.h"

namespace pinaxel::toolkit {

enum class border_style { none, single };
enum class show_mode { modeless, modal };

struct form_declaration {
    std::string_view name = {};
    std::string caption = {};
    place at = {};  // outer place and size, border included
    border_style border = border_style::single;
    bool mdi_child = false;  // placed on the desktop below the menu bar, under other forms
    int foreground = 0;
    int background = 7;
    std::string tag = {};
};

class form : public container {
public:
    form(application& app, form_declaration declared);
    form(const form&) = delete;
    form& operator=(const form&) = delete;
    ~form() override;

    application& app() const { return *app_; }
    const std::string& name() const { return name_; }

    void load();  // runs Load when the form is not loaded
    bool loaded() const { return loaded_; }
    // Loads and shows the form on top and activates it. Modal: blocks the other forms
    // and returns when the form is hidden (the one event loop runs nested until then).
    void show(show_mode mode = show_mode::modeless);
    void hide();
    // Runs Unload; unless a handler cancels, hides the form and returns every control and
    // the form's caption and tag to the design. Returns whether it was unloaded.
    bool unload();
    bool visible() const { return visible_; }
    bool modal() const { return modal_; }

    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    place position() const { return at_; }
    int row() const { return at_.row; }
    int column() const { return at_.column; }
    int height() const { return at_.height; }
    int width() const { return at_.width; }
    void move_to(cell_position top_left);
    // New height and width (the client area follows); fires Resize.
    void resize(int height, int width);
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    void set_foreground(int colour);
    void set_background(int colour);
    bool bordered() const { return border_ == border_style::single; }
    bool mdi_child() const { return mdi_child_; }

    // The control with the focus on this form (nullptr when none can have it).
    control* active_control() const { return active_; }

    // container
    form& owner() override { return *this; }
    cell_position client_origin() const override;
    int client_height() const override;
    int client_width() const override;
    int container_foreground() const override { return foreground_; }
    int container_background() const override { return background_; }
    bool shown() const override { return visible_; }
    bool usable() const override { return visible_; }

    // ---- what the application calls ----
    // Screen cell of the form's top left corner.
    cell_position screen_origin() const;
    virtual void draw(painter& screen) const;
    // A key for this form: the focused control first, then Tab order, default and
    // cancel buttons, access letters. True when something took it.
    virtual bool handle_key(const key_event& e);
    // A mouse event at a screen cell inside the form; the moves while a button is held go
    // to the control pressed, the wheel to the control under the pointer or else to the
    // form's vertical scroll bar.
    virtual bool handle_mouse(const mouse_event& e);
    bool contains(int screen_row, int screen_column) const;
    // The button went up somewhere on the screen: moves no longer drag what it pressed.
    void mouse_released() { held_ = nullptr; }
    // Moves the focus to the next (or previous) control in Tab order.
    void focus_next(bool backward);
    // Gives the focus to a control of this form, firing LostFocus and GotFocus.
    void focus(control* c);
    // Where the caret is on the screen, when the focused control shows one.
    bool caret_at(cell_position& screen) const;
    // Fixes the focus after a control was hidden or disabled.
    void control_state_changed(control& c);
    // A control that is being destroyed: drops it as the focus without any event.
    void forget(control& c);

protected:
    // Draws the visible controls of a container into its client area, in declaration
    // order (later ones on top), frames with their contents.
    static void draw_controls(const container& c, painter& client);

    virtual void on_load() {}
    virtual void on_unload(bool& cancel) { (void)cancel; }
    virtual void on_resize() {}

    // Binds a handler of the derived form to an event:  on(Cmdmold.click, &gear_form::f);
    template <class F, class... A>
    void on(event<A...>& e, void (F::*handler)(A...)) {
        F* self = static_cast<F*>(this);
        e = [self, handler](A... args) { (self->*handler)(std::forward<A>(args)...); };
    }
    // Binds a handler taking the element's index to an event of every element:
    //   on(cmdcalcarr, &command_button::click, &gear_form::cmdcalcarr_click);  // f(int k)
    template <class F, class T, class C, class... A>
    void on(control_array<T>& array, event<A...> C::*e, void (F::*handler)(int, A...)) {
        F* self = static_cast<F*>(this);
        for (int k = 0; k < array.size(); ++k)
            (array(k).*e) = [self, handler, k](A... args) {
                (self->*handler)(k, std::forward<A>(args)...);
            };
    }

private:
    friend class application;
    control* first_focusable() const;
    bool press_default_or_cancel(bool cancel);
    void key_to_control(control& c, const key_event& e, bool& took);
    bool access_letter(std::uint8_t letter);
    void draw_frame(painter& screen) const;

    application* app_;
    form_declaration design_;
    std::string name_ = {};
    std::string caption_ = {};
    std::string tag_ = {};
    place at_ = {};
    border_style border_;
    bool mdi_child_;
    int foreground_, background_;
    bool loaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool resize_pending_ = false;
    bool entering_press_ = false;  // a mouse press is giving a control the focus
    control* active_ = nullptr;
    control* held_ = nullptr;  // the control pressed while the button is still down
};

}  // namespace pinaxel::toolkit

#pragma once
// The application: the screen's cell grid, the forms in their stacking order, the timers
// and the one event loop. Input goes to the menu bar when a menu is open, else to the
// topmost modal form, else to the active form; mouse events to the form under the
// pointer. The grid is redrawn and presented only when something changed.
//
//   toolkit::application app{terminal};
//   gearmdi main{app};
//   main.show();
//   app.run();             // until File, Exit calls app.quit() or the terminal hangs up
//
// The application must outlive its forms (declare it first). Timers fire at most once per
// pass of the loop, so a clock that jumps several intervals gives one Timer event.

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/back_end.h"
#include "toolkit/cell_grid.h"
#include "toolkit/input_event.h"

namespace pinaxel::toolkit {

class form;
class main_window;
class timer;

enum class mouse_pointer { default_pointer, hourglass };

// Screen-wide appearance settings.
struct appearance {
    std::uint8_t desktop_fill = 176;  // the desktop's character (255 shows blank)
    int button_caption_colour = 0;    // caption colour of buttons without their own
};

class application {
public:
    explicit application(back_end& screen);
    application(const application&) = delete;
    application& operator=(const application&) = delete;
    ~application();

    back_end& screen() const { return *screen_; }

    // ---- the event loop ----
    // Runs until quit() or a hangup of the terminal.
    void run();
    // Ends run() and every modal loop once the running handler returns.
    void quit();
    bool quitting() const { return quitting_; }
    // One pass: presents the screen when it changed, waits for input at most
    // `longest_wait` (less when a timer falls due), fires due timers, dispatches the
    // input. Returns whether an event was dispatched or a timer fired.
    bool step(std::chrono::milliseconds longest_wait);
    // Steps without waiting while there is input or a due timer, then presents.
    void run_until_idle();
    // Handles one input event now (the benchmark and the loop use it).
    void dispatch(const input_event& e);
    // An exception that escapes an event or timer handler unwinds the modal loops it is
    // in, so that a command that opened one may trap it; what no command traps goes no
    // further than the outermost loop (run, run_until_idle): `report` gets the exception
    // (the program shows it as the run-time error it stands for) and the loop goes on, the
    // forms as the handlers left them. Until one is set the error is dropped.
    void on_handler_error(std::function<void(std::exception_ptr escaped)> report) {
        report_handler_error_ = std::move(report);
    }

    // Runs `f` once when the next key or mouse press arrives, before it is handled: what
    // a status line says stays until then.
    void at_next_input(std::function<void()> f) { at_next_input_.push_back(std::move(f)); }

    // F1 anywhere, before any form or menu sees it: the program's help.
    void on_help_key(std::function<void()> f) { help_key_ = std::move(f); }

    // ---- the screen ----
    // The grid as last drawn; redraw() draws it now.
    const cell_grid& grid() const { return grid_; }
    void redraw();
    // Marks the screen for redrawing before the next wait (controls call it).
    void changed() { dirty_ = true; }
    // Presents the grid through the back end if anything changed since last time.
    void present();
    caret caret_state() const;

    mouse_pointer pointer() const { return pointer_; }
    void set_mouse_pointer(mouse_pointer p) { pointer_ = p; }
    const toolkit::appearance& appearance() const { return appearance_; }
    void set_desktop_fill(std::uint8_t character);
    void set_button_caption_colour(int colour);
    // Title of message boxes shown without one.
    const std::string& default_title() const { return default_title_; }
    void set_default_title(std::string title) { default_title_ = std::move(title); }

    // ---- forms ----
    main_window* main() const { return main_; }
    // The form that receives keys: the topmost modal one, else the active one.
    form* active_form() const;
    bool modal_open() const { return !modal_stack_.empty(); }
    // Forms in stacking order, bottom first.
    const std::vector<form*>& forms() const { return forms_; }
    // The order forms are drawn in, bottom first: main, MDI children, the rest.
    std::vector<form*> stacking() const;

    // ---- what forms, the menu and timers call ----
    void add_form(form& f);
    void remove_form(form& f);
    void set_main(main_window* m) { main_ = m; }
    void bring_to_front(form& f);
    void activate(form& f);
    void form_hidden(form& f);
    // Runs the loop until `f` is hidden (or quit); `f` is on top of the modal stack.
    void run_modal(form& f);
    void add_timer(timer& t);
    void remove_timer(timer& t);

private:
    bool fire_due_timers();
    std::chrono::milliseconds wait_for(std::chrono::milliseconds longest_wait);
    // A step of the outermost loop, reporting what escapes it.
    bool guarded_step(std::chrono::milliseconds longest_wait);
    void dispatch_key(const key_event& e);
    // Tells which typed characters the screen cannot show (and so were not typed).
    void refuse_characters(const unshowable_characters& e);
    void dispatch_mouse(const mouse_event& e);
    form* form_at(int row, int column) const;

    back_end* screen_;
    cell_grid grid_;
    bool dirty_ = true;
    bool quitting_ = false;
    bool refusing_characters_ = false;  // the message of refused characters shows
    bool presented_once_ = false;
    cell_grid last_grid_;
    caret last_caret_;
    mouse_pointer pointer_ = mouse_pointer::default_pointer;
    toolkit::appearance appearance_;
    std::string default_title_ = "Pinaxel";
    main_window* main_ = nullptr;
    form* active_ = nullptr;
    std::vector<form*> forms_;
    std::vector<form*> modal_stack_;
    std::vector<timer*> timers_;
    std::function<void(std::exception_ptr)> report_handler_error_;
    std::vector<std::function<void()>> at_next_input_;
    std::function<void()> help_key_;
    void run_at_next_input();
};

}  // namespace pinaxel::toolkit

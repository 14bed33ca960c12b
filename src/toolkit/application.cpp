#include "toolkit/application.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <variant>

#include "toolkit/form.h"
#include "toolkit/main_window.h"
#include "toolkit/message_box.h"
#include "toolkit/painter.h"
#include "toolkit/timer.h"

namespace pinaxel::toolkit {

namespace {

// How long the loop waits for input when nothing else is due; a real back end returns as
// soon as a key arrives.
constexpr std::chrono::milliseconds idle_wait{1000};

std::string unshowable_characters_message(const unshowable_characters& e) {
    // Each as its code point: the message box can show none of them.
    std::string codes;
    for (std::size_t k = 0; k < e.count && k < e.most_kept; ++k) {
        char code[16];
        std::snprintf(code, sizeof code, "%sU+%04X", k ? " " : "", unsigned(e.first[k]));
        codes += code;
    }
    if (e.count > e.most_kept) codes += " ...";
    return "Not typed: " + codes + "\r\nThe screen's character set (code page 437) has no such " +
           (e.count == 1 ? "character." : "characters.");
}

}  // namespace

application::application(back_end& screen) : screen_(&screen) {}

application::~application() = default;

// ---- the event loop ----

void application::run() {
    while (!quitting_) guarded_step(idle_wait);
    present();
}

void application::quit() { quitting_ = true; }

bool application::step(std::chrono::milliseconds longest_wait) {
    present();
    if (fire_due_timers()) return true;
    const std::chrono::milliseconds before = screen_->now();
    const std::optional<input_event> e = screen_->next_event(wait_for(longest_wait));
    // A clock that moved without input still counts when nothing was waited for: the
    // memory back end moves its clock as a step of a test's script.
    bool did = fire_due_timers() || (longest_wait.count() == 0 && screen_->now() != before);
    if (e && !quitting_) {
        dispatch(*e);
        did = true;
    }
    return did;
}

void application::run_until_idle() {
    while (!quitting_ && guarded_step(std::chrono::milliseconds(0))) {
    }
    present();
}

bool application::guarded_step(std::chrono::milliseconds longest_wait) {
    try {
        return step(longest_wait);
    } catch (...) {
        try {
            if (report_handler_error_) report_handler_error_(std::current_exception());
        } catch (...) {
            // A report that cannot be shown (no memory left for its box) is dropped.
        }
        return true;
    }
}

void application::run_modal(form& f) {
    if (main_) main_->menu.close();  // a modal form takes the keys from an open menu too
    modal_stack_.push_back(&f);
    // The loop is left the same way when a handler's error unwinds it to a command that
    // traps it: a modal form left on the stack would keep the keys from every other form.
    struct leave_modal {
        application& app;
        form& f;
        ~leave_modal() {
            auto& stack = app.modal_stack_;
            stack.erase(std::remove(stack.begin(), stack.end(), &f), stack.end());
            if (app.active_ == &f || (app.active_ && !app.active_->visible()))
                app.active_ = nullptr;
            app.changed();
        }
    } leave{*this, f};
    while (f.visible() && !quitting_) step(idle_wait);
}

bool application::fire_due_timers() {
    const std::chrono::milliseconds now = screen_->now();
    bool fired = false;
    const std::vector<timer*> due = timers_;  // a handler may enable, disable or add timers
    for (timer* t : due) {
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
        if (!t->enabled() || t->interval() <= 0 || !t->owner().loaded() || t->due() > now) continue;
        t->fire(now);
        fired = true;
        if (quitting_) break;
    }
    return fired;
}

std::chrono::milliseconds application::wait_for(std::chrono::milliseconds longest_wait) {
    const std::chrono::milliseconds now = screen_->now();
    std::chrono::milliseconds wait = longest_wait;
    for (const timer* t : timers_)
        if (t->enabled() && t->interval() > 0 && t->owner().loaded())
            wait = std::min(wait, std::max(t->due() - now, std::chrono::milliseconds(0)));
    return wait;
}

void application::dispatch(const input_event& e) {
    std::visit(
        [this](const auto& event) {
            using type = std::decay_t<decltype(event)>;
            if constexpr (std::is_same_v<type, key_event>) dispatch_key(event);
            else if constexpr (std::is_same_v<type, mouse_event>) dispatch_mouse(event);
            else if constexpr (std::is_same_v<type, resize_event>) {
                presented_once_ = false;  // the terminal lost what it showed
                changed();
            } else if constexpr (std::is_same_v<type, unshowable_characters>) {
                refuse_characters(event);
            } else {
                static_assert(std::is_same_v<type, hangup_event>);
                quit();
            }
        },
        e);
}

void application::run_at_next_input() {
    std::vector<std::function<void()>> due;
    due.swap(at_next_input_);
    for (const auto& f : due) f();
}

void application::refuse_characters(const unshowable_characters& e) {
    // One message at a time: more such characters while it shows (a paste) are dropped.
    if (refusing_characters_ || e.count == 0) return;
    refusing_characters_ = true;
    struct done {
        bool& flag;
        ~done() { flag = false; }
    } reset{refusing_characters_};
    message_box(*this, unshowable_characters_message(e));
}

void application::dispatch_key(const key_event& e) {
    run_at_next_input();
    if (e.code == key::f1 && !e.alt && !e.ctrl && help_key_) {
        help_key_();
        return;
    }
    const bool menu_usable = main_ && main_->visible() && !modal_open();
    if (menu_usable && main_->menu.is_open()) {
        main_->menu.handle_key(e);
        return;
    }
    form* f = active_form();
    if (f && f->visible() && f->handle_key(e)) return;
    if (menu_usable) main_->menu.handle_key(e);
}

void application::dispatch_mouse(const mouse_event& e) {
    // Moves matter only to a drag on the form that took the press: the one taking keys.
    if (e.action == mouse_action::move) {
        form* f = active_form();
        if (f && f->visible()) f->handle_mouse(e);
        return;
    }
    if (e.action == mouse_action::press) run_at_next_input();
    if (e.action == mouse_action::release)
        for (form* f : forms_) f->mouse_released();
    const bool wheel = e.action == mouse_action::wheel_up || e.action == mouse_action::wheel_down;
    if (wheel && main_ && main_->menu.is_open()) return;  // an open menu does not scroll
    if (modal_open()) {
        form* top = modal_stack_.back();
        if (top->contains(e.row, e.column)) top->handle_mouse(e);
        return;
    }
    form* f = form_at(e.row, e.column);
    if (main_ && main_->visible()) {
        // The bar lies under floating forms but open menus lie above everything.
        const bool covered = f && f != main_ && !f->mdi_child();
        if ((main_->menu.is_open() || (!covered && e.row == 0)) && main_->menu.handle_mouse(e))
            return;
    }
    if (!f) return;
    if (e.action == mouse_action::press && f != active_) activate(*f);
    f->handle_mouse(e);  // the wheel scrolls the form under the pointer, active or not
}

// ---- the screen ----

std::vector<form*> application::stacking() const {
    std::vector<form*> order;
    if (main_) order.push_back(main_);
    for (form* f : forms_)
        if (f != main_ && f->mdi_child()) order.push_back(f);
    for (form* f : forms_)
        if (f != main_ && !f->mdi_child()) order.push_back(f);
    return order;
}

void application::redraw() {
    grid_.fill(cell{' ', 7, 0});
    painter screen(grid_);
    painter desktop(grid_, 0, 0, main_ ? 1 : 0, 0, grid_.rows(), grid_.columns());
    for (form* f : stacking()) {
        if (!f->visible()) continue;
        f->draw(f->mdi_child() && f != main_ ? desktop : screen);
    }
    if (main_ && main_->visible()) main_->menu.draw_menus(screen);
}

caret application::caret_state() const {
    if (main_ && main_->menu.is_open()) return {};
    form* f = active_form();
    cell_position at;
    if (!f || !f->visible() || !f->caret_at(at)) return {};
    return {at.row, at.column, true};
}

void application::present() {
    if (!dirty_) return;
    dirty_ = false;
    redraw();
    const caret c = caret_state();
    if (presented_once_ && grid_ == last_grid_ && c == last_caret_) return;
    screen_->present(grid_, c);
    last_grid_ = grid_;
    last_caret_ = c;
    presented_once_ = true;
}

void application::set_desktop_fill(std::uint8_t character) {
    appearance_.desktop_fill = character;
    changed();
}

void application::set_button_caption_colour(int colour) {
    appearance_.button_caption_colour = colour;
    changed();
}

// ---- forms ----

form* application::active_form() const {
    if (!modal_stack_.empty()) return modal_stack_.back();
    if (active_ && active_->visible()) return active_;
    const std::vector<form*> order = stacking();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->visible()) return *it;
    return nullptr;
}

form* application::form_at(int row, int column) const {
    const std::vector<form*> order = stacking();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        form* f = *it;
        if (!f->visible() || !f->contains(row, column)) continue;
        if (f->mdi_child() && f != main_ && main_ && row == 0) continue;  // under the bar
        return f;
    }
    return nullptr;
}

void application::add_form(form& f) { forms_.push_back(&f); }

void application::remove_form(form& f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &f), forms_.end());
    modal_stack_.erase(std::remove(modal_stack_.begin(), modal_stack_.end(), &f),
                       modal_stack_.end());
    if (active_ == &f) active_ = nullptr;
    if (main_ == &f) main_ = nullptr;
    changed();
}

void application::bring_to_front(form& f) {
    auto it = std::find(forms_.begin(), forms_.end(), &f);
    if (it == forms_.end()) return;
    forms_.erase(it);
    forms_.push_back(&f);
    changed();
}

void application::activate(form& f) {
    // A modal form blocks the others, except one that is just being shown modal over it.
    if (!modal_stack_.empty() && modal_stack_.back() != &f && !f.modal()) return;
    active_ = &f;
    bring_to_front(f);
}

void application::form_hidden(form& f) {
    if (active_ == &f) active_ = nullptr;
    if (main_ && &f == main_) main_->menu.close();
    changed();
}

void application::add_timer(timer& t) { timers_.push_back(&t); }

void application::remove_timer(timer& t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &t), timers_.end());
}

}  // namespace pinaxel::toolkit

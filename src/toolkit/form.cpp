#include "toolkit/form.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/command_button.h"
#include "toolkit/main_window.h"
#include "toolkit/frame.h"
#include "toolkit/list_scroll_column.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/visible_cells.h"

namespace pinaxel::toolkit {

namespace {

// Every control of a container, frames' contents after their frame, in declaration order.
void collect(const container& c, std::vector<control*>& out) {
    for (control* child : c.children()) {
        out.push_back(child);
        if (auto* inner = dynamic_cast<frame*>(child)) collect(*inner, out);
    }
}

std::vector<control*> all_controls(const container& c) {
    std::vector<control*> out;
    collect(c, out);
    return out;
}

bool inside(const control& c, int row, int column) {
    const cell_position at = screen_origin_of(c);
    return row >= at.row && row < at.row + c.height() && column >= at.column &&
           column < at.column + c.width();
}

// The topmost visible control at a screen cell: later siblings lie on top, and a frame's
// contents on the frame.
control* control_at(const container& c, int row, int column) {
    const cell_position client = c.client_origin();
    if (row < client.row || row >= client.row + c.client_height() || column < client.column ||
        column >= client.column + c.client_width())
        return nullptr;
    const auto& children = c.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        control* child = *it;
        if (on_form_border(*child) || !child->visible() || !inside(*child, row, column)) continue;
        if (auto* inner = dynamic_cast<frame*>(child))
            if (control* found = control_at(*inner, row, column)) return found;
        return child;
    }
    return nullptr;
}

// The character a key delivers to KeyPress, 0 for keys without one.
std::uint8_t press_character(const key_event& e) {
    if (e.alt || e.ctrl) return 0;
    switch (e.code) {
    case key::character: return e.character;
    case key::enter: return 13;
    case key::escape: return 27;
    case key::backspace: return 8;
    case key::tab: return 9;
    default: return 0;
    }
}

// An option button that is not selected while another of its group is: Tab passes over
// it, so a group is one stop in the Tab order.
bool passed_over_option(const control& c) {
    auto* option = dynamic_cast<const option_button*>(&c);
    if (!option || option->value()) return false;
    for (control* sibling : c.parent().children())
        if (auto* other = dynamic_cast<option_button*>(sibling))
            if (other->value() && other->usable()) return true;
    return false;
}

// The visible control on a form's border at a screen cell (they lie outside the client area).
control* border_control_at(const form& f, int row, int column) {
    const auto& children = f.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (on_form_border(**it) && (*it)->visible() && inside(**it, row, column)) return *it;
    return nullptr;
}

}  // namespace

form::form(application& app, form_declaration declared)
    : app_(&app), design_(std::move(declared)), name_(design_.name) {
    caption_ = design_.caption;
    tag_ = design_.tag;
    at_ = design_.at;
    border_ = design_.border;
    mdi_child_ = design_.mdi_child;
    foreground_ = design_.foreground;
    background_ = design_.background;
    app_->add_form(*this);
}

form::~form() { app_->remove_form(*this); }

void form::load() {
    if (loaded_) return;
    loaded_ = true;
    resize_pending_ = true;
    on_load();
}

void form::show(show_mode mode) {
    load();
    const bool enter_modal = mode == show_mode::modal && !modal_;
    if (enter_modal) modal_ = true;
    const bool opening = !visible_;
    if (opening) {
        visible_ = true;
        app_->changed();
    }
    app_->activate(*this);
    if (resize_pending_) {
        resize_pending_ = false;
        on_resize();
    }
    if (!active_ || !active_->usable() || visible_cells(*app_).covered(*active_))
        focus(first_focusable());
    else if (opening)
        active_->focus_entered(false);  // the form opens with it focused: as if entered
    if (enter_modal) {
        struct leave_modal {
            bool& modal;
            ~leave_modal() { modal = false; }  // also when an error unwinds the loop
        } leave{modal_};
        if (visible_) app_->run_modal(*this);
    }
}

void form::hide() {
    if (!visible_) return;
    visible_ = false;
    held_ = nullptr;
    app_->form_hidden(*this);
    app_->changed();
}

bool form::unload() {
    if (!loaded_) return true;
    bool cancel = false;
    on_unload(cancel);
    if (cancel) return false;
    hide();
    loaded_ = false;
    caption_ = design_.caption;
    tag_ = design_.tag;
    at_ = design_.at;
    foreground_ = design_.foreground;
    background_ = design_.background;
    active_ = nullptr;
    held_ = nullptr;
    for (control* c : all_controls(*this)) c->reset();
    app_->changed();
    return true;
}

void form::set_caption(std::string caption) {
    caption_ = std::move(caption);
    app_->changed();
}

void form::move_to(cell_position top_left) {
    at_.row = top_left.row;
    at_.column = top_left.column;
    app_->changed();
}

void form::resize(int height, int width) {
    at_.height = height;
    at_.width = width;
    app_->changed();
    if (loaded_) on_resize();
}

void form::set_foreground(int colour) {
    foreground_ = colour;
    app_->changed();
}

void form::set_background(int colour) {
    background_ = colour;
    app_->changed();
}

cell_position form::screen_origin() const {
    const form* main = app_->main();
    const int desktop = (mdi_child_ && main && main != this) ? 1 : 0;
    return {at_.row + desktop, at_.column};
}

cell_position form::client_origin() const {
    const cell_position outer = screen_origin();
    return bordered() ? cell_position{outer.row + 1, outer.column + 1} : outer;
}

int form::client_height() const { return std::max(bordered() ? at_.height - 2 : at_.height, 0); }
int form::client_width() const { return std::max(bordered() ? at_.width - 2 : at_.width, 0); }

bool form::contains(int screen_row, int screen_column) const {
    const cell_position at = screen_origin();
    return screen_row >= at.row && screen_row < at.row + at_.height && screen_column >= at.column &&
           screen_column < at.column + at_.width;
}

void form::draw_controls(const container& c, painter& client) {
    for (control* child : c.children()) {
        if (!child->visible() || on_form_border(*child)) continue;
        painter area =
            client.inside(child->row(), child->column(), child->height(), child->width());
        child->draw(area);
        if (auto* inner = dynamic_cast<frame*>(child)) {
            painter contents = client.inside(child->row() + 1, child->column() + 1,
                                             inner->client_height(), inner->client_width());
            draw_controls(*inner, contents);
        }
    }
}

void form::draw_frame(painter& p) const {
    p.box(0, 0, at_.height, at_.width, foreground_, background_);
    if (caption_.empty()) return;
    // The title sits centred in the top line with a blank on each side.
    const std::string title = " " + caption_ + " ";
    const int room = at_.width - 2;
    const std::string shown = title.substr(0, std::size_t(std::max(room, 0)));
    p.text(0, 1 + (room - int(shown.size())) / 2, shown, foreground_, background_);
}

void form::draw(painter& screen) const {
    const cell_position at = screen_origin();
    painter p = screen.inside(at.row, at.column, at_.height, at_.width);
    p.fill(0, 0, at_.height, at_.width, ' ', foreground_, background_);
    if (bordered()) draw_frame(p);
    painter client = bordered() ? p.inside(1, 1, at_.height - 2, at_.width - 2) : p;
    draw_controls(*this, client);
    for (control* child : children())
        if (child->visible() && on_form_border(*child)) {
            painter area = p.inside(child->row(), child->column(), child->height(), child->width());
            child->draw(area);
        }
}

namespace {

int tab_key(const control* c) { return c->tab_index() < 0 ? INT_MAX : c->tab_index(); }

// Whether the focus may rest on a control: it takes the focus and can be seen and used.
bool can_focus(const control& c, const visible_cells& cells) {
    return c.focusable() && c.usable() && !cells.covered(c);
}

// The controls that Tab stops at, in Tab order (TabIndex, then declaration order).
std::vector<control*> tab_order(const std::vector<control*>& all, const visible_cells& cells) {
    std::vector<control*> order;
    for (control* c : all)
        if (can_focus(*c, cells) && c->tab_stop() && !passed_over_option(*c)) order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](control* a, control* b) { return tab_key(a) < tab_key(b); });
    return order;
}

}  // namespace

control* form::first_focusable() const {
    const std::vector<control*> all = all_controls(*this);
    const visible_cells cells(*app_);
    const std::vector<control*> order = tab_order(all, cells);
    if (!order.empty()) return order.front();
    // Without tab stops the focus may still rest on any control that takes it.
    for (control* c : all)
        if (can_focus(*c, cells)) return c;
    return nullptr;
}

void form::focus_next(bool backward) {
    const std::vector<control*> all = all_controls(*this);
    const visible_cells cells(*app_);
    const std::vector<control*> order = tab_order(all, cells);
    const int n = int(order.size());
    if (n == 0) {
        if (active_ && !can_focus(*active_, cells)) focus(nullptr);
        return;
    }
    // Where the focus stands in the order; a control outside it (no tab stop, just hidden)
    // stands where its TabIndex and declaration place it.
    int before = 0;  // stops that come before the focus
    bool on_stop = false;
    if (active_) {
        const auto declared = [&](const control* c) {
            return std::find(all.begin(), all.end(), c) - all.begin();
        };
        for (control* c : order) {
            if (c == active_) {
                on_stop = true;
                break;
            }
            if (tab_key(c) < tab_key(active_) ||
                (tab_key(c) == tab_key(active_) && declared(c) < declared(active_)))
                ++before;
        }
    } else {
        before = backward ? 0 : n;
    }
    int next;
    if (on_stop) next = backward ? before - 1 : before + 1;
    else next = backward ? before - 1 : before;
    focus(order[std::size_t((next % n + n) % n)]);
}

void form::focus(control* c) {
    if (c == active_) return;
    if (c && visible_cells(*app_).covered(*c)) return;  // what cannot be seen takes no focus
    control* old = active_;
    active_ = c;
    app_->changed();
    if (old) old->focus_left();
    if (c) c->focus_entered(entering_press_);
    if (!visible_) return;
    if (old) old->lost_focus.fire();
    if (c && active_ == c) c->got_focus.fire();
}

void form::forget(control& c) {
    if (active_ == &c) active_ = nullptr;
    if (held_ == &c) held_ = nullptr;
}

// Hiding, disabling or covering the focused control moves the focus on (a wire list shown
// over the allowance box that had it).
void form::control_state_changed(control& c) {
    if (!active_) return;
    // Only a control that is shown now can have come to lie over the focus.
    const bool may_cover = &c != active_ && c.shown();
    if (!active_->usable() || (may_cover && visible_cells(*app_).covered(*active_)))
        focus_next(false);
}

bool form::press_default_or_cancel(bool cancel) {
    for (control* c : all_controls(*this))
        if (auto* button = dynamic_cast<command_button*>(c))
            if (button->usable() && (cancel ? button->is_cancel() : button->is_default())) {
                button->press();
                return true;
            }
    return false;
}

bool form::access_letter(std::uint8_t letter) {
    if (letter == 0) return false;
    const visible_cells cells(*app_);
    for (control* c : all_controls(*this))
        if (c->usable() && !cells.covered(*c) && c->access_key() == letter) {
            c->access();
            return true;
        }
    return false;
}

// KeyDown, KeyPress (which may swallow or change a character), the control's own
// handling, KeyUp. A handler may move the focus or hide the form; the rest is then skipped.
void form::key_to_control(control& c, const key_event& e, bool& took) {
    auto still_here = [&] { return visible_ && active_ == &c && c.usable(); };
    took = false;
    c.key_down.fire(e);
    if (!still_here()) {
        took = true;
        return;
    }
    key_event k = e;
    std::uint8_t ch = press_character(e);
    if (ch != 0) {
        c.key_press.fire(ch);
        if (!still_here()) {
            took = true;
            return;
        }
        if (ch == 0) {
            c.key_up.fire(e);
            took = true;
            return;
        }
        if (k.code == key::character) k.character = ch;
    }
    took = c.handle_key(k);
    if (still_here()) c.key_up.fire(e);
}

bool form::handle_key(const key_event& e) {
    // A focused control that has come to lie under another takes no keys.
    control* c = (active_ && active_->usable() && !visible_cells(*app_).covered(*active_))
                     ? active_
                     : nullptr;
    const bool tab = e.code == key::tab || e.code == key::back_tab;
    if (tab && !(c && c->takes_tab())) {
        focus_next(e.code == key::back_tab || e.shift);
        return true;
    }
    if (e.code == key::escape && !e.alt && press_default_or_cancel(true)) return true;
    if (e.code == key::enter && !e.alt && !dynamic_cast<command_button*>(c) &&
        !(c && c->takes_enter()) && press_default_or_cancel(false))
        return true;
    if (c) {
        bool took = false;
        key_to_control(*c, e, took);
        if (took) return true;
    }
    if (e.code == key::character && !e.ctrl && (e.alt || !(c && c->takes_characters())))
        return access_letter(upper(e.character));
    return false;
}

namespace {

mouse_event relative_to(const control& c, mouse_event e) {
    const cell_position at = screen_origin_of(c);
    e.row -= at.row;
    e.column -= at.column;
    return e;
}

bool is_wheel(mouse_action a) {
    return a == mouse_action::wheel_up || a == mouse_action::wheel_down;
}

// The form's vertical scroll bar that the wheel turns when the control under the pointer
// does not scroll itself (the help window's text is a picture beside its bar).
scroll_bar* vertical_bar(const std::vector<control*>& all, const visible_cells& cells) {
    for (control* c : all)
        if (auto* bar = dynamic_cast<scroll_bar*>(c))
            if (bar->vertical() && bar->usable() && !cells.covered(*bar)) return bar;
    return nullptr;
}

}  // namespace

bool form::handle_mouse(const mouse_event& e) {
    // While the button is held after a press, the moves go to the control pressed (a
    // scroll bar's thumb follows the pointer off the bar).
    if (e.action == mouse_action::move) {
        if (held_ && held_->usable()) held_->handle_mouse(relative_to(*held_, e));
        return true;
    }
    control* c = border_control_at(*this, e.row, e.column);
    if (!c) c = control_at(*this, e.row, e.column);
    if (is_wheel(e.action)) {
        const int rows = e.action == mouse_action::wheel_up ? -wheel_rows : wheel_rows;
        if (c && c->usable() && c->wheel(rows)) return true;
        if (scroll_bar* bar = vertical_bar(all_controls(*this), visible_cells(*app_)))
            bar->wheel(rows);
        return true;
    }
    if (e.action == mouse_action::press || e.action == mouse_action::double_click) held_ = c;
    if (!c || !c->usable()) return true;
    const mouse_event local = relative_to(*c, e);
    if (e.action == mouse_action::press && c->focusable() && !c->has_focus()) {
        entering_press_ = true;  // the press follows: a text box keeps the selection it makes
        c->set_focus();
        entering_press_ = false;
    }
    if (e.action == mouse_action::release) {
        c->mouse_up.fire(local);
        if (!c->usable() || !visible_) return true;
    }
    c->handle_mouse(local);
    return true;
}

bool form::caret_at(cell_position& screen) const {
    if (!active_ || !active_->shown() || visible_cells(*app_).covered(*active_)) return false;
    cell_position local;
    if (!active_->caret_at(local)) return false;
    if (local.row < 0 || local.row >= active_->height() || local.column < 0 ||
        local.column >= active_->width())
        return false;
    const cell_position at = screen_origin_of(*active_);
    screen = {at.row + local.row, at.column + local.column};
    return contains(screen.row, screen.column);
}

}  // namespace pinaxel::toolkit

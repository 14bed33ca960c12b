#pragma once
// The one control model: a control has a place in its container, the common properties
// (Visible, Enabled, TabIndex, TabStop, Tag, colours), the common events, draws itself
// with a painter and handles a key or a mouse event, saying whether it took it.
//
// Controls are members of their form's class and are declared like the form's table:
//   toolkit::text_box Txtexp{*this, {.name = "Txtexp", .at = {16, 39, 1, 16}, .tab = 3,
//                                    .text = "1.000"}};
// Every kind has its own declaration struct; the fields come in the same order in all of them:
// name, at, caption or text, tab, the kind's own fields, then visible, enabled, tab_stop,
// foreground, background, tag.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/event.h"
#include "toolkit/geometry.h"
#include "toolkit/input_event.h"
#include "toolkit/painter.h"

namespace pinaxel::toolkit {

class application;
class control;
class form;

// A form or a frame: holds controls in declaration order and gives them their colours.
class container {
public:
    virtual ~container() = default;
    virtual form& owner() = 0;
    // Screen cell of the client area's top left corner.
    virtual cell_position client_origin() const = 0;
    virtual int client_height() const = 0;
    virtual int client_width() const = 0;
    virtual int container_foreground() const = 0;
    virtual int container_background() const = 0;
    // A container is shown when it and every container around it are visible.
    virtual bool shown() const = 0;
    virtual bool usable() const = 0;  // shown and enabled all the way up

    const std::vector<control*>& children() const { return children_; }

private:
    friend class control;
    std::vector<control*> children_;
};

// The design state every control returns to when its form is unloaded.
struct control_design {
    std::string name = {};
    place at = {};
    std::string caption = {};  // Caption, or Text for text boxes and combo boxes
    int tab_index = no_tab;
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class control {
public:
    control(const control&) = delete;
    control& operator=(const control&) = delete;
    virtual ~control();

    const std::string& name() const { return name_; }
    int index() const { return index_; }  // position in its control array, -1 outside one

    place position() const { return at_; }
    virtual void move(place at);
    int row() const { return at_.row; }
    int column() const { return at_.column; }
    int height() const { return at_.height; }
    int width() const { return at_.width; }

    bool visible() const { return visible_; }
    void set_visible(bool visible);
    bool enabled() const { return enabled_; }
    virtual void set_enabled(bool enabled);
    int tab_index() const { return tab_index_; }
    void set_tab_index(int tab_index) { tab_index_ = tab_index; }
    bool tab_stop() const { return tab_stop_; }
    void set_tab_stop(bool tab_stop) { tab_stop_ = tab_stop; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    // The colour in use (the container's when declared with inherit_colour).
    int foreground() const;
    int background() const;
    void set_foreground(int colour);
    void set_background(int colour);

    container& parent() const { return *parent_; }
    form& owner() const { return parent_->owner(); }

    // Visible and enabled, and so is every container around it.
    bool usable() const;
    bool shown() const;
    bool has_focus() const;
    // Gives this control the keyboard focus (and its form the activation when visible).
    void set_focus();

    // The events every kind has; a kind fires those that make sense for it.
    event<> click;
    event<> dbl_click;
    event<> got_focus;
    event<> lost_focus;
    event<const key_event&> key_down;
    event<const key_event&> key_up;
    event<std::uint8_t&> key_press;      // a handler may set the character to 0 to swallow it
    event<const mouse_event&> mouse_up;  // row and column relative to the control

    // ---- what the toolkit calls ----
    virtual void draw(painter& p) const = 0;
    // A key for the focused control; true when the control used it.
    virtual bool handle_key(const key_event&) { return false; }
    // A mouse event over the control, in the control's own coordinates. While a button is
    // held after a press on the control, the moves come to it wherever the pointer is.
    virtual bool handle_mouse(const mouse_event&) { return false; }
    // The wheel turned over the control by `rows` (negative towards the top); true when it
    // scrolled. A control that does not scroll leaves it to its form's vertical scroll bar.
    virtual bool wheel(int rows) {
        (void)rows;
        return false;
    }
    // Whether the control can hold the focus at all (labels, frames, timers cannot).
    virtual bool focusable() const { return false; }
    // Whether it takes Tab and Shift+Tab itself instead of moving the focus.
    virtual bool takes_tab() const { return false; }
    // Enter goes to the control rather than to the form's default button.
    virtual bool takes_enter() const { return false; }
    // Whether typed letters are text for it (then plain letters are no access keys).
    virtual bool takes_characters() const { return false; }
    // The access letter of its caption (upper case), 0 for none.
    virtual std::uint8_t access_key() const { return 0; }
    // What pressing its access letter does (a button clicks, a label focuses the next
    // control in tab order, a check box toggles...).
    virtual void access() {}
    // The caret position relative to the control while it has the focus.
    virtual bool caret_at(cell_position&) const { return false; }
    // The focus arrived (by Tab, a click, code, or its form opening with it focused): a
    // text field selects its whole text. `by_press` when a mouse press on it brought the
    // focus; that press comes next and must not undo the selection.
    virtual void focus_entered(bool by_press) { (void)by_press; }
    // The focus went to another control: a text field shows the start of its text again.
    virtual void focus_left() {}
    // Whether it lies on its form's border rather than in the client area (a scroll bar
    // along a window's edge): its place then counts from the form's outer corner.
    virtual bool on_frame() const { return false; }
    // Back to the design state (after an unload).
    virtual void reset();

    // Used by control_array and the form: names an element and gives it its index.
    void set_array_index(std::string_view array_name, int index);

protected:
    control(container& parent, control_design design);
    // Colours of a control declared with inherit_colour: the container's, except for
    // fields (text, list and combo boxes), which have their own.
    virtual int default_foreground() const { return parent_->container_foreground(); }
    virtual int default_background() const { return parent_->container_background(); }
    // Marks the screen for redrawing.
    void changed() const;
    application& app() const;
    const control_design& design() const { return design_; }
    std::uint8_t caption_access_key(std::string_view caption) const;

private:
    container* parent_;
    control_design design_;
    std::string name_ = {};
    int index_ = -1;
    place at_ = {};
    bool visible_ = true;
    bool enabled_ = true;
    int tab_index_ = no_tab;
    bool tab_stop_ = true;
    int foreground_ = inherit_colour;
    int background_ = inherit_colour;
    std::string tag_ = {};
};

// The common part of a kind's declaration: name, place, caption or text, tab, state, colours, tag.
template <class Declaration>
control_design design_of(const Declaration& s) {
    control_design d;
    d.name = std::string(s.name);
    if constexpr (requires { s.at; }) d.at = s.at;
    if constexpr (requires { s.caption; }) d.caption = s.caption;
    if constexpr (requires { s.text; }) d.caption = s.text;
    if constexpr (requires { s.tab; }) d.tab_index = s.tab;
    if constexpr (requires { s.visible; }) d.visible = s.visible;
    d.enabled = s.enabled;
    if constexpr (requires { s.tab_stop; }) d.tab_stop = s.tab_stop;
    if constexpr (requires { s.foreground; }) d.foreground = s.foreground;
    if constexpr (requires { s.background; }) d.background = s.background;
    d.tag = s.tag;
    return d;
}

}  // namespace pinaxel::toolkit

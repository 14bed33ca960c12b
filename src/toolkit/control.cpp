/*
 * Holds the state shared by every kind of control and links it to its container and form. Setters
 * store the new value first and then report it, so the form and the redraw see the current state.
 */
#include "toolkit/control.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace pinaxel::toolkit {

control::control(container& parent, control_design design)
    : parent_(&parent), design_(std::move(design)) {
    // The order of this list decides which sibling is drawn on top and settles ties in the Tab
    // order.
    parent_->children_.push_back(this);
    name_ = design_.name;
    // The qualified call runs only this class's reset, as the derived part is not built yet.
    control::reset();
}

control::~control() {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The form must drop its focus and held pointers to this control, so it has to be alive still.
    form& f = owner();
    f.forget(*this);
}

void control::reset() {
    // Name and array index are left alone, so an array element keeps its identity after an unload.
    at_ = design_.at;
    visible_ = design_.visible;
    enabled_ = design_.enabled;
    tab_index_ = design_.tab_index;
    tab_stop_ = design_.tab_stop;
    foreground_ = design_.foreground;
    background_ = design_.background;
    tag_ = design_.tag;
    changed();
}

void control::set_array_index(std::string_view array_name, int index) {
    name_ = std::string(array_name);
    index_ = index;
}

void control::move(place at) {
    if (at == at_) return;
    at_ = at;
    changed();
}

void control::set_visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed();
    // The form checks usable() here and may move the focus, so the flag must already be set.
    owner().control_state_changed(*this);
}

void control::set_enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
    owner().control_state_changed(*this);
}

int control::foreground() const {
    return foreground_ == inherit_colour ? default_foreground() : foreground_;
}
int control::background() const {
    return background_ == inherit_colour ? default_background() : background_;
}
void control::set_foreground(int colour) {
    foreground_ = colour;
    changed();
}
void control::set_background(int colour) {
    background_ = colour;
    changed();
}

bool control::shown() const { return visible_ && parent_->shown(); }
bool control::usable() const { return visible_ && enabled_ && parent_->usable(); }

bool control::has_focus() const { return owner().active_control() == this; }

void control::set_focus() {
    form& f = owner();
    f.focus(this);
    // While a modal form is open, a control on a non-modal form becomes that form's active control
    // without activating the form.
    if (f.visible() && (!app().modal_open() || f.modal())) app().activate(f);
}

void control::changed() const { parent_->owner().app().changed(); }
application& control::app() const { return parent_->owner().app(); }

std::uint8_t control::caption_access_key(std::string_view caption) const {
    return access_letter(caption);
}

}  // namespace pinaxel::toolkit

#pragma once
// Option button, shown as "(*) Caption": the option buttons of one container (a frame or
// the form) form a group in which at most one is selected. Selecting one, by the user or
// by code, clears the others and fires its Click; Up/Down (and Left/Right) move the
// selection within the group. A double click fires DblClick.

#include "toolkit/control.h"

namespace pinaxel::toolkit {

struct option_declaration {
    std::string_view name = {};
    place at = {};
    std::string caption = {};
    int tab = no_tab;
    bool value = false;  // selected
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class option_button : public control {
public:
    using declaration = option_declaration;
    option_button(container& parent, option_declaration declared);

    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);
    bool value() const { return value_; }
    // true selects it (clearing the group, firing Click when it was not selected);
    // false just clears it.
    void set_value(bool value);

    void draw(painter& p) const override;
    bool handle_key(const key_event& e) override;
    bool handle_mouse(const mouse_event& e) override;
    bool focusable() const override { return true; }
    std::uint8_t access_key() const override;
    void access() override;
    bool caret_at(cell_position& at) const override;
    void reset() override;

private:
    void choose();
    std::string caption_ = {};
    bool value_;
    bool design_value_;
};

}  // namespace pinaxel::toolkit

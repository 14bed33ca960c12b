#pragma once
// Check box: Value 0 (clear) or 1 (ticked), shown as "[X] Caption". Space, its access
// letter or a mouse click toggles it; every change of Value, by the user or by code,
// fires Click.

#include "toolkit/control.h"

namespace pinaxel::toolkit {

struct check_box_declaration {
    std::string_view name = {};
    place at = {};
    std::string caption = {};
    int tab = no_tab;
    int value = 0;
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class check_box : public control {
public:
    using declaration = check_box_declaration;
    check_box(container& parent, check_box_declaration declared);

    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);
    int value() const { return value_; }
    void set_value(int value);  // 0 or 1; other values count as 1

    void draw(painter& p) const override;
    bool handle_key(const key_event& e) override;
    bool handle_mouse(const mouse_event& e) override;
    bool focusable() const override { return true; }
    std::uint8_t access_key() const override;
    void access() override;
    bool caret_at(cell_position& at) const override;
    void reset() override;

private:
    std::string caption_ = {};
    int value_;
    int design_value_;
};

}  // namespace pinaxel::toolkit

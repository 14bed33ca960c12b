#pragma once
// Command button: Click on Enter or Space while focused, on its access letter, on a mouse
// click inside it; the form's default button takes Enter and its cancel button Esc.

#include "toolkit/control.h"

namespace pinaxel::toolkit {

struct button_declaration {
    std::string_view name = {};
    place at = {};
    std::string caption = {};
    int tab = no_tab;
    bool default_button = false;  // Enter anywhere on the form presses it
    bool cancel_button = false;   // Esc anywhere on the form presses it
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;  // the screen's button caption colour when inherited
    int background = inherit_colour;
    std::string tag = {};
};

class command_button : public control {
public:
    using declaration = button_declaration;
    command_button(container& parent, button_declaration declared);

    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);
    bool is_default() const { return default_; }
    bool is_cancel() const { return cancel_; }
    // Clicks the button as a person would (nothing when it is disabled or hidden).
    void press();

    void draw(painter& p) const override;
    bool handle_key(const key_event& e) override;
    bool handle_mouse(const mouse_event& e) override;
    bool focusable() const override { return true; }
    std::uint8_t access_key() const override;
    void access() override;
    void reset() override;

protected:
    int default_foreground() const override;

private:
    std::string caption_ = {};
    bool default_;
    bool cancel_;
};

}  // namespace pinaxel::toolkit

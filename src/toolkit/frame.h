#pragma once
// Frame: a single-line box with its caption in the top line, holding controls. Controls
// inside are placed in the frame's interior (one cell in from the box on every side), and
// are hidden and disabled with it; its option buttons form their own group.

#include "toolkit/control.h"

namespace pinaxel::toolkit {

struct frame_declaration {
    std::string_view name = {};
    place at = {};
    std::string caption = {};
    bool visible = true;
    bool enabled = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class frame : public control, public container {
public:
    using declaration = frame_declaration;
    frame(container& parent, frame_declaration declared);

    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);

    // control
    void draw(painter& p) const override;
    bool handle_mouse(const mouse_event& e) override;
    void reset() override;
    // container
    form& owner() override { return control::owner(); }
    cell_position client_origin() const override;
    int client_height() const override;
    int client_width() const override;
    int container_foreground() const override { return foreground(); }
    int container_background() const override { return background(); }
    bool shown() const override { return control::shown(); }
    bool usable() const override { return control::usable(); }

private:
    std::string caption_ = {};
};

}  // namespace pinaxel::toolkit

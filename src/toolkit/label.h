#pragma once
// Label: a caption in the container's colours. Its access letter moves the focus to the
// next control in tab order.

#include "toolkit/control.h"

namespace pinaxel::toolkit {

enum class alignment { left, right, centre };

struct label_declaration {
    std::string_view name = {};
    place at = {};
    std::string caption = {};
    alignment align = alignment::left;
    bool visible = true;
    bool enabled = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class label : public control {
public:
    using declaration = label_declaration;
    label(container& parent, label_declaration declared);

    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);

    void draw(painter& p) const override;
    bool handle_mouse(const mouse_event& e) override;
    std::uint8_t access_key() const override;
    void access() override;
    void reset() override;

private:
    std::string caption_ = {};
    alignment align_;
};

}  // namespace pinaxel::toolkit

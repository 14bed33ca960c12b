#pragma once
// Status line: one row that says what the last action did ("Saved gear.dat") and stays
// until the next key or click, which clears it before it is handled. Its text is shown as
// it is (an "&" in a file name is no access letter); it takes no focus and no clicks.
//
//   toolkit::status_line status{*this, {.name = "status", .at = {0, 1, 1, 50}}};
//   status.show("Gear 1 generated");

#include <string>

#include "toolkit/control.h"

namespace pinaxel::toolkit {

struct status_line_declaration {
    std::string_view name = {};
    place at = {};
    bool visible = true;
    bool enabled = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class status_line : public control {
public:
    using declaration = status_line_declaration;
    status_line(container& parent, status_line_declaration declared);

    const std::string& text() const { return text_; }
    // Shows the text until the next key or mouse press.
    void show(std::string text);

    void draw(painter& p) const override;
    bool handle_mouse(const mouse_event&) override { return false; }
    void reset() override;

private:
    void set_text(std::string text);

    std::string text_;
    int shown_ = 0;  // how many times show() ran; a clear of an older text leaves a newer one
};

}  // namespace pinaxel::toolkit

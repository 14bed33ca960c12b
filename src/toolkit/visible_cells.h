#pragma once
// Which control a person sees in each cell of the screen, worked out the way the screen is
// drawn: forms in stacking order, each form's controls in declaration order (later ones on
// top), a frame's contents on the frame, everything clipped to its container. A control
// that is shown but lies wholly under later controls of its form (a wire list over an
// allowance box) or under forms above its own (fields behind the About form) is covered:
// it takes no focus, no click and no typing, and Tab passes over it.

#include <unordered_map>
#include <vector>

#include "toolkit/cell_grid.h"
#include "toolkit/geometry.h"

namespace pinaxel::toolkit {

class application;
class container;
class control;

// A control on its form's border (a scroll bar along a window's edge) counts from the
// form's outer corner rather than from the client area.
bool on_form_border(const control& c);
// The screen cell of a control's top left corner.
cell_position screen_origin_of(const control& c);

class visible_cells {
public:
    // The screen as it stands now; build a new one after anything moved, showed or hid.
    explicit visible_cells(const application& app);

    // Shown on a visible form, inside its containers, and yet not one cell of it is seen.
    bool covered(const control& c) const;

private:
    struct area {
        int top, left, bottom, right;  // screen cells, bottom and right exclusive
    };
    void paint(const control* c, area a);
    void paint_controls(const container& parent, area clip);
    static area intersect(area a, area b);

    // The control seen in each cell; nullptr where a form's own background or border is.
    std::vector<const control*> seen_;
    std::unordered_map<const control*, int> painted_;  // cells each control was drawn into
};

}  // namespace pinaxel::toolkit

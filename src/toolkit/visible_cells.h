#pragma once
// Which cells of a control a person can see, worked out the way the screen is drawn: forms
// in stacking order, each form's controls in declaration order (later ones on top) and
// those on its border last, a frame's contents on the frame, everything clipped to its
// container. A control that is shown but lies wholly under later controls of its form (a
// wire list over an allowance box) or under forms above its own (fields behind the About
// form) is covered: it takes no focus, no click and no typing, and Tab passes over it. A
// control that can still be seen in part is not covered.

#include <cstddef>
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
    // The screen as it stands now; ask again after anything moved, showed or hid.
    explicit visible_cells(const application& app) : app_(app) {}

    // Shown on a visible form, inside its containers, and yet not one cell of it is seen.
    bool covered(const control& c) const;

private:
    struct area {
        int top, left, bottom, right;  // screen cells, bottom and right exclusive
        bool empty() const { return top >= bottom || left >= right; }
        bool contains(int row, int column) const {
            return row >= top && row < bottom && column >= left && column < right;
        }
        area operator&(const area& o) const;
    };
    area clip_of(const control& c) const;  // the screen cells a control may draw into
    area clip_of_contents(const container& parent) const;
    area own_area(const control& c) const { return rectangle_of(c) & clip_of(c); }
    static area rectangle_of(const control& c);
    // The parts of `own` (the cells of `c`) that are drawn after `c`: by later controls of
    // its form and by the forms above it.
    std::vector<area> drawn_over(const control& c, area own) const;
    // Adds the parts of `own` drawn by the visible children of `parent` from index `first`
    // on (those on the form's border, or the others), with the contents of frames.
    void add_drawn(const container& parent, std::size_t first, bool border, area own,
                   std::vector<area>& over) const;

    const application& app_;
};

}  // namespace pinaxel::toolkit

/*
 * Works out whether a control is wholly hidden by what is drawn after it. covered() takes the
 * control's own cells, clipped to its containers, form and screen; drawn_over() collects the
 * rectangles painted later over them; then each cell is looked up in those rectangles. Nothing is
 * cached: positions, visibility and stacking are read afresh on each call.
 */
#include "toolkit/visible_cells.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/main_window.h"
#include "toolkit/cell_grid.h"

namespace pinaxel::toolkit {

// Both tests matter: a control inside a frame counts from the frame's client area even if it asks
// for the border.
bool on_form_border(const control& c) { return c.on_frame() && &c.parent() == &c.owner(); }

cell_position screen_origin_of(const control& c) {
    const cell_position origin =
        on_form_border(c) ? c.owner().screen_origin() : c.parent().client_origin();
    return {origin.row + c.row(), origin.column + c.column()};
}

// Areas that do not meet give crossed edges, which empty() reports: rows 2 to 5 and 7 to 9 give
// top 7, bottom 5.
visible_cells::area visible_cells::area::operator&(const area& o) const {
    return {std::max(top, o.top), std::max(left, o.left), std::min(bottom, o.bottom),
            std::min(right, o.right)};
}

visible_cells::area visible_cells::rectangle_of(const control& c) {
    const cell_position at = screen_origin_of(c);
    return {at.row, at.column, at.row + c.height(), at.column + c.width()};
}

// A form draws into its outer cells, an MDI child only below the menu bar.
visible_cells::area visible_cells::clip_of(const control& c) const {
    const form& f = c.owner();
    const cell_position outer = f.screen_origin();
    const bool desktop = f.mdi_child() && app_.main() && app_.main() != &f;
    const area screen{desktop ? 1 : 0, 0, screen_rows, screen_columns};
    const area whole =
        area{outer.row, outer.column, outer.row + f.height(), outer.column + f.width()} & screen;
    // A border control lies outside the client area, so clipping it to the contents would wrongly
    // cut it away.
    return on_form_border(c) ? whole : clip_of_contents(c.parent()) & whole;
}

visible_cells::area visible_cells::clip_of_contents(const container& parent) const {
    const cell_position client = parent.client_origin();
    const area inside{client.row, client.column, client.row + parent.client_height(),
                      client.column + parent.client_width()};
    // Recurses outwards: own_area() of the frame calls clip_of(), which comes back here for the
    // frame's own parent, until the parent is no frame. A control in nested frames is thus cut by
    // each of them.
    if (auto* holder = dynamic_cast<const frame*>(&parent)) return inside & own_area(*holder);
    return inside;
}

void visible_cells::add_drawn(const container& parent, std::size_t first, bool border, area own,
                              std::vector<area>& over) const {
    const auto& children = parent.children();
    const cell_position origin = parent.client_origin();
    for (std::size_t i = first; i < children.size(); ++i) {
        const control& k = *children[i];
        // Border controls and the rest are drawn in separate passes, so one call collects just one
        // of the two kinds.
        if (!k.visible() || on_form_border(k) != border) continue;
        const cell_position at =
            border ? screen_origin_of(k)
                   : cell_position{origin.row + k.row(), origin.column + k.column()};
        // A frame's contents are clipped to it: a frame clear of `own` leaves it clear.
        const area drawn{at.row, at.column, at.row + k.height(), at.column + k.width()};
        if ((drawn & own).empty() || !k.shown()) continue;
        const area seen = own_area(k) & own;
        if (!seen.empty()) over.push_back(seen);
        if (auto* inner = dynamic_cast<const frame*>(&k)) add_drawn(*inner, 0, false, own, over);
    }
}

std::vector<visible_cells::area> visible_cells::drawn_over(const control& c, area own) const {
    std::vector<area> over;
    const form& f = c.owner();
    const bool border = on_form_border(c);
    // What comes after `c` in its container, and after each frame that holds it, with the
    // frames' contents: the drawing order is declaration order, a frame's contents right
    // after the frame.
    for (const control* at = &c;;) {
        const container& parent = at->parent();
        const auto& siblings = parent.children();
        // Relies on the control being among its parent's children. The + 1 leaves out the control
        // itself, and on later rounds the frame that holds it, which is drawn before its contents
        // and hides none of them.
        const auto next = std::find(siblings.begin(), siblings.end(), at) + 1;
        add_drawn(parent, std::size_t(next - siblings.begin()), border, own, over);
        auto* holder = dynamic_cast<const frame*>(&parent);
        if (!holder) break;
        at = holder;
    }
    // The controls on the form's border are drawn after the whole client area.
    if (!border) add_drawn(f, 0, true, own, over);
    const std::vector<form*> forms = app_.stacking();
    // Starts at the control's own form, as the forms before it in the stacking are drawn
    // underneath. If the form is not in the list, no other form counts as above it.
    for (auto it = std::find(forms.begin(), forms.end(), &f); it != forms.end(); ++it) {
        const form& above = **it;
        if (&above == &f || !above.visible()) continue;
        const cell_position outer = above.screen_origin();
        const area seen = area{outer.row, outer.column, outer.row + above.height(),
                               outer.column + above.width()} &
                          own;
        if (!seen.empty()) over.push_back(seen);
    }
    return over;
}

bool visible_cells::covered(const control& c) const {
    // A control that is not shown at all is not covered; nor, below, is one clipped down to no
    // cells.
    if (!c.owner().visible() || !c.shown()) return false;
    const area own = own_area(c);
    if (own.empty()) return false;
    const std::vector<area> over = drawn_over(c, own);
    if (over.empty()) return false;
    // Goes cell by cell because several areas can hide together what none hides alone: columns 0
    // to 6 and 5 to 10 cover a control 10 wide. The first cell found free settles the answer.
    for (int r = own.top; r < own.bottom; ++r)
        for (int k = own.left; k < own.right; ++k)
            if (std::none_of(over.begin(), over.end(),
                             [&](const area& a) { return a.contains(r, k); }))
                return false;
    return true;
}

}  // namespace pinaxel::toolkit

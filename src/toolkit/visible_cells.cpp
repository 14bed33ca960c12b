#include "toolkit/visible_cells.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/main_window.h"

namespace pinaxel::toolkit {

bool on_form_border(const control& c) { return c.on_frame() && &c.parent() == &c.owner(); }

cell_position screen_origin_of(const control& c) {
    const cell_position origin =
        on_form_border(c) ? c.owner().screen_origin() : c.parent().client_origin();
    return {origin.row + c.row(), origin.column + c.column()};
}

visible_cells::visible_cells(const application& app)
    : seen_(std::size_t(screen_rows) * screen_columns, nullptr) {
    const form* main = app.main();
    const area screen{0, 0, screen_rows, screen_columns};
    const area desktop{main ? 1 : 0, 0, screen_rows, screen_columns};
    for (const form* f : app.stacking()) {
        if (!f->visible()) continue;
        const cell_position outer = f->screen_origin();
        const area clip = (f->mdi_child() && f != main) ? desktop : screen;
        const area whole = intersect(
            {outer.row, outer.column, outer.row + f->height(), outer.column + f->width()}, clip);
        paint(nullptr, whole);
        const cell_position client = f->client_origin();
        paint_controls(*f, intersect({client.row, client.column, client.row + f->client_height(),
                                      client.column + f->client_width()},
                                     whole));
        for (const control* c : f->children())
            if (c->visible() && on_form_border(*c)) {
                const cell_position at = screen_origin_of(*c);
                paint(c, intersect({at.row, at.column, at.row + c->height(),
                                    at.column + c->width()},
                                   whole));
            }
    }
}

visible_cells::area visible_cells::intersect(area a, area b) {
    return {std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
            std::min(a.right, b.right)};
}

void visible_cells::paint(const control* c, area a) {
    int cells = 0;
    for (int r = a.top; r < a.bottom; ++r)
        for (int k = a.left; k < a.right; ++k) {
            seen_[std::size_t(r) * screen_columns + std::size_t(k)] = c;
            ++cells;
        }
    if (c) painted_[c] += cells;
}

void visible_cells::paint_controls(const container& parent, area clip) {
    for (const control* c : parent.children()) {
        if (!c->visible() || on_form_border(*c)) continue;
        const cell_position at = screen_origin_of(*c);
        const area own =
            intersect({at.row, at.column, at.row + c->height(), at.column + c->width()}, clip);
        paint(c, own);
        if (auto* inner = dynamic_cast<const frame*>(c)) {
            const cell_position client = inner->client_origin();
            paint_controls(*inner, intersect({client.row, client.column,
                                              client.row + inner->client_height(),
                                              client.column + inner->client_width()},
                                             own));
        }
    }
}

bool visible_cells::covered(const control& c) const {
    const auto drawn = painted_.find(&c);
    if (drawn == painted_.end() || drawn->second == 0) return false;
    return std::find(seen_.begin(), seen_.end(), &c) == seen_.end();
}

}  // namespace pinaxel::toolkit

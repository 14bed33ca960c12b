/*
 * Keeps printed text in a cell grid of its own and copies that grid to the screen on each draw, so
 * the contents outlast redraws. Printing and clearing change the grid and the current position. A
 * new size replaces the grid, which is then cleared to give its cells their colours.
 */
#include "toolkit/picture_box.h"

#include <algorithm>

namespace pinaxel::toolkit {

picture_box::picture_box(container& parent, picture_declaration declared)
    : control(parent, design_of(declared)),
      border_(declared.border),
      takes_tab_(declared.takes_tab) {
    resize_surface();
}

// A bordered box less than 2 cells high would give a negative size, so the result stops at 0.
int picture_box::surface_height() const { return std::max(border_ ? height() - 2 : height(), 0); }
int picture_box::surface_width() const { return std::max(border_ ? width() - 2 : width(), 0); }

void picture_box::resize_surface() {
    surface_ = cell_grid(surface_height(), surface_width());
    cls();
}

void picture_box::set_print_colours(int foreground, int background) {
    print_foreground_ = foreground;
    print_background_ = background;
}

void picture_box::cls() {
    // The colour is looked up at each call, so an inherited one follows the control's present
    // colour.
    const int fg = print_foreground_ == inherit_colour ? foreground() : print_foreground_;
    const int bg = print_background_ == inherit_colour ? background() : print_background_;
    surface_.fill(cell{' ', std::uint8_t(fg & 15), std::uint8_t(bg & 15)});
    current_ = {};
    changed();
}

void picture_box::print(std::string_view text, bool stay) {
    const int fg = print_foreground_ == inherit_colour ? foreground() : print_foreground_;
    const int bg = print_background_ == inherit_colour ? background() : print_background_;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int column = current_.column + int(i);
        // Cells outside the surface are dropped. Text neither wraps nor scrolls, though the
        // position still moves on, and line breaks in the text are stored as ordinary characters.
        if (surface_.contains(current_.row, column))
            surface_.at(current_.row, column) =
                cell{std::uint8_t(text[i]), std::uint8_t(fg & 15), std::uint8_t(bg & 15)};
    }
    if (stay) {
        current_.column += int(text.size());
    } else {
        ++current_.row;
        current_.column = 0;
    }
    changed();
}

void picture_box::draw(painter& p) const {
    const int offset = border_ ? 1 : 0;
    if (border_) p.box(0, 0, height(), width(), foreground(), background());
    for (int r = 0; r < surface_.rows(); ++r)
        for (int c = 0; c < surface_.columns(); ++c) {
            const cell& x = surface_.at(r, c);
            p.put(r + offset, c + offset, x.character, x.foreground, x.background);
        }
}

// The picture's own handlers see every plain key; Alt combinations go on to the form.
bool picture_box::handle_key(const key_event& e) { return !e.alt; }

bool picture_box::handle_mouse(const mouse_event& e) {
    if (e.action == mouse_action::release) click.fire();
    if (e.action == mouse_action::double_click) dbl_click.fire();
    return true;
}

void picture_box::move(place at) {
    // Compared before control::move changes the size; the surface is rebuilt after it, from the
    // new size.
    const bool resized = at.height != height() || at.width != width();
    control::move(at);
    if (resized) resize_surface();
}

void picture_box::reset() {
    control::reset();
    // The print colours go back first because resize_surface clears the new surface with them.
    print_foreground_ = print_background_ = inherit_colour;
    resize_surface();
}

}  // namespace pinaxel::toolkit

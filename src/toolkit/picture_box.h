#pragma once
// Picture box: a surface of cells that text is printed into. Print writes at the current
// row and column in the current colours and moves on; what was printed stays until Cls
// (or until the box is resized, which clears it). It takes the focus when it is a tab
// stop and passes keys to its KeyDown, KeyPress and KeyUp handlers.

#include <vector>

#include "toolkit/cell_grid.h"
#include "toolkit/control.h"

namespace pinaxel::toolkit {

struct picture_declaration {
    std::string_view name = {};
    place at = {};
    int tab = no_tab;
    bool border = false;     // single-line box; the surface is then inside it
    bool takes_tab = false;  // Tab and Shift+Tab go to its key handlers, not to focus moves
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class picture_box : public control {
public:
    using declaration = picture_declaration;
    picture_box(container& parent, picture_declaration declared);

    // Print: text at the current position in the current colours (clipped at the right
    // edge); the current row moves down one and the column back to 0 unless `stay` is set
    // (like a trailing semicolon), when the column moves past the text.
    void print(std::string_view text, bool stay = false);
    void cls();  // fills with blanks in the background colour, position to 0,0
    int current_row() const { return current_.row; }
    int current_column() const { return current_.column; }
    void set_current(cell_position at) { current_ = at; }
    int surface_height() const;
    int surface_width() const;
    // What the surface holds at a cell.
    const cell& at(int row, int column) const { return surface_.at(row, column); }
    // Colours for later prints (and the fill of cls): the control's own by default.
    void set_print_colours(int foreground, int background);

    void draw(painter& p) const override;
    bool handle_key(const key_event& e) override;
    bool handle_mouse(const mouse_event& e) override;
    bool focusable() const override { return true; }
    bool takes_tab() const override { return takes_tab_; }
    bool takes_characters() const override { return true; }
    void reset() override;
    void move(place at) override;

private:
    void resize_surface();
    bool border_;
    bool takes_tab_;
    cell_grid surface_;
    cell_position current_;
    int print_foreground_ = inherit_colour;
    int print_background_ = inherit_colour;
};

}  // namespace pinaxel::toolkit

#pragma once
// One-line text box: typing inserts at the cursor; Left/Right, Home/End move it;
// Backspace and Delete remove a character. Every change of the text, typed or written
// by code, fires Change (setting the same text again does not).
//
// Entering the box from elsewhere (Tab, Shift+Tab, a click, code, its form opening with
// it focused) selects the whole text, so the first typed character replaces it: a box
// holding "1." or "*.*" takes a new value without the old one being erased by hand. A
// click in the box that already has the focus places the cursor; a double click selects
// all. Leaving the box, or a text written by code, shows the text from its start.

#include "toolkit/control.h"
#include "toolkit/line_editor.h"

namespace pinaxel::toolkit {

struct text_box_declaration {
    std::string_view name = {};
    place at = {};
    std::string text = {};
    int tab = no_tab;
    bool border = false;  // a single-line box around it when it is three rows or more
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class text_box : public control {
public:
    using declaration = text_box_declaration;
    text_box(container& parent, text_box_declaration declared);

    const std::string& text() const { return editor_.text(); }
    void set_text(std::string text);
    // Cursor position: 0 before the first character .. text length after the last.
    int cursor() const { return editor_.cursor(); }
    void set_cursor(int position);  // drops the selection
    // The selected characters, [selection_start, selection_end); equal when none are.
    int selection_start() const { return editor_.selection_start(); }
    int selection_end() const { return editor_.selection_end(); }

    event<> change;

    void draw(painter& p) const override;
    bool handle_key(const key_event& e) override;
    bool handle_mouse(const mouse_event& e) override;
    bool focusable() const override { return true; }
    bool takes_characters() const override { return true; }
    bool caret_at(cell_position& at) const override;
    void focus_entered(bool by_press) override;
    void focus_left() override;
    void reset() override;

protected:
    int default_foreground() const override;
    int default_background() const override;

private:
    bool boxed() const;
    int field_width() const;
    line_editor editor_;
    bool border_;
    bool entering_press_ = false;  // the focus came with a press that is still to arrive
};

}  // namespace pinaxel::toolkit

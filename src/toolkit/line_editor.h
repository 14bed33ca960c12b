#pragma once
// The editing of one line of text shared by the text box and the text part of the combo
// box: a cursor between characters, a selection that runs from an anchor to the cursor,
// and the first character shown in a field of given width, so the cursor stays in view.
//
// With a selection, typing replaces it, Backspace and Delete remove it, Left and Right
// put the cursor at its start or end, Home and End at the text's; Shift with the arrows,
// Home and End moves the cursor and keeps the anchor, so the selection grows or shrinks.

#include <string>

#include "toolkit/input_event.h"

namespace pinaxel::toolkit {

class line_editor {
public:
    const std::string& text() const { return text_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }
    // The selected characters [selection_start, selection_end); empty when both are equal.
    int selection_start() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
    int selection_end() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
    bool has_selection() const { return anchor_ != cursor_; }

    // Replaces the text with the cursor before its first character and nothing selected,
    // as writing the text by code leaves it.
    void assign(std::string text);
    // Places the cursor and drops the selection.
    void set_cursor(int position, int width);
    // Selects the whole text with the cursor in front, so the field shows its start.
    void select_all();
    // Drops the selection and shows the text from its start, the cursor in front.
    void show_start();

    // Typing, Backspace, Delete, Left/Right, Home/End. Returns whether the key was an
    // editing key; `text_changed` tells whether the text is now different.
    bool handle(const key_event& e, int width, bool& text_changed);

private:
    // Moves the cursor for a key; Shift keeps the anchor, otherwise the selection goes.
    void move_to(int position, bool extend);
    bool erase_selection();
    void keep_in_view(int width);
    std::string text_ = {};
    int cursor_ = 0;
    int anchor_ = 0;
    int scroll_ = 0;
};

}  // namespace pinaxel::toolkit

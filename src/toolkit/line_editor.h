#pragma once
// The editing of one line of text shared by the text box and the text part of the combo
// box: a cursor between characters and the first character shown in a field of given
// width, so the cursor always stays in view.

#include <string>

#include "toolkit/input_event.h"

namespace pinaxel::toolkit {

class line_editor {
public:
    const std::string& text() const { return text_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }

    // Replaces the text with the cursor before its first character, as writing the text
    // by code leaves it.
    void assign(std::string text);
    void set_cursor(int position, int width);

    // Typing, Backspace, Delete, Left/Right, Home/End. Returns whether the key was an
    // editing key; `text_changed` tells whether the text is now different.
    bool handle(const key_event& e, int width, bool& text_changed);

private:
    void keep_in_view(int width);
    std::string text_ = {};
    int cursor_ = 0;
    int scroll_ = 0;
};

}  // namespace pinaxel::toolkit

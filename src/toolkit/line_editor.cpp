/*
 * Applies key events to one text, a cursor, a selection anchor and a scroll offset, all counted in
 * bytes. The field's width is not stored: the calls that need it take it as an argument, and an
 * editing key ends in keep_in_view, so the scroll follows what the key did. The cursor and the
 * anchor stay between 0 and the text's length, which the erase and insert calls rely on.
 */
#include "toolkit/line_editor.h"

#include <algorithm>

namespace pinaxel::toolkit {

void line_editor::assign(std::string text) {
    text_ = std::move(text);
    show_start();
}

void line_editor::set_cursor(int position, int width) {
    // A position past the end lands after the last character: 9 in a text of 5 becomes 5.
    cursor_ = std::clamp(position, 0, int(text_.size()));
    anchor_ = cursor_;
    keep_in_view(width);
}

void line_editor::select_all() {
    // With the cursor at 0 no width is needed to keep it in view.
    anchor_ = int(text_.size());
    cursor_ = 0;
    scroll_ = 0;
}

void line_editor::show_start() {
    cursor_ = 0;
    anchor_ = 0;
    scroll_ = 0;
}

void line_editor::move_to(int position, bool extend) {
    cursor_ = position;
    if (!extend) anchor_ = position;
}

bool line_editor::erase_selection() {
    if (!has_selection()) return false;
    const int start = selection_start();
    text_.erase(std::size_t(start), std::size_t(selection_end() - start));
    // Both ends must move to the start, since the old end may now lie beyond the text.
    cursor_ = anchor_ = start;
    return true;
}

bool line_editor::handle(const key_event& e, int width, bool& text_changed) {
    text_changed = false;
    if (e.alt || e.ctrl) return false;
    const int length = int(text_.size());
    // Without Shift an arrow first collapses a selection onto its end in that direction.
    const bool collapse = has_selection() && !e.shift;
    switch (e.code) {
    case key::character:
        if (e.character < 32) return false;  // control characters are no text
        // A selection goes first, so the insertion happens at the cursor it leaves behind.
        erase_selection();
        text_.insert(text_.begin() + cursor_, char(e.character));
        anchor_ = ++cursor_;
        text_changed = true;
        break;
    case key::backspace:
        if (erase_selection()) {
            text_changed = true;
        } else if (cursor_ > 0) {
            text_.erase(std::size_t(cursor_ - 1), 1);
            anchor_ = --cursor_;
            text_changed = true;
        }
        break;
    case key::delete_key:
        if (erase_selection()) {
            text_changed = true;
        } else if (cursor_ < length) {
            text_.erase(std::size_t(cursor_), 1);
            text_changed = true;
        }
        break;
    case key::left:
        move_to(collapse ? selection_start() : std::max(cursor_ - 1, 0), e.shift);
        break;
    case key::right:
        move_to(collapse ? selection_end() : std::min(cursor_ + 1, length), e.shift);
        break;
    case key::home: move_to(0, e.shift); break;
    case key::end: move_to(length, e.shift); break;
    default: return false;
    }
    keep_in_view(width);
    return true;
}

// The cursor may sit after the last character, so a full field scrolls by one more cell.
void line_editor::keep_in_view(int width) {
    if (width < 1) width = 1;
    if (cursor_ < scroll_) scroll_ = cursor_;
    // With width 10 and scroll 0, a cursor at 10 gives scroll 1 and sits in the last cell.
    if (cursor_ >= scroll_ + width) scroll_ = cursor_ - width + 1;
}

}  // namespace pinaxel::toolkit

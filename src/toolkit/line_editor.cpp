#include "toolkit/line_editor.h"

#include <algorithm>

namespace pinaxel::toolkit {

void line_editor::assign(std::string text) {
    text_ = std::move(text);
    cursor_ = 0;
    scroll_ = 0;
}

void line_editor::set_cursor(int position, int width) {
    cursor_ = std::clamp(position, 0, int(text_.size()));
    keep_in_view(width);
}

bool line_editor::handle(const key_event& e, int width, bool& text_changed) {
    text_changed = false;
    if (e.alt || e.ctrl) return false;
    const int length = int(text_.size());
    switch (e.code) {
        case key::character:
            if (e.character < 32) return false;  // control characters are no text
            text_.insert(text_.begin() + cursor_, char(e.character));
            ++cursor_;
            text_changed = true;
            break;
        case key::backspace:
            if (cursor_ > 0) {
                text_.erase(std::size_t(cursor_ - 1), 1);
                --cursor_;
                text_changed = true;
            }
            break;
        case key::delete_key:
            if (cursor_ < length) {
                text_.erase(std::size_t(cursor_), 1);
                text_changed = true;
            }
            break;
        case key::left: cursor_ = std::max(cursor_ - 1, 0); break;
        case key::right: cursor_ = std::min(cursor_ + 1, length); break;
        case key::home: cursor_ = 0; break;
        case key::end: cursor_ = length; break;
        default: return false;
    }
    keep_in_view(width);
    return true;
}

// The cursor may sit after the last character, so a full field scrolls by one more cell.
void line_editor::keep_in_view(int width) {
    if (width < 1) width = 1;
    if (cursor_ < scroll_) scroll_ = cursor_;
    if (cursor_ >= scroll_ + width) scroll_ = cursor_ - width + 1;
}

}  // namespace pinaxel::toolkit

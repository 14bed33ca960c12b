#pragma once
// Combo box with its list always shown: an editable text row on top and the list in the
// rows below. Typing edits the text (Change); picking an item by mouse or Up/Down puts
// its text into the text part and fires Click; a double click on an item fires DblClick.
// The text part behaves as a text box: entering the combo selects its whole text, so the
// first typed character replaces it; a click on the text of the focused combo places the
// cursor; leaving it shows the text from its start. A list with more items than rows has
// a scroll column on the right; it and the mouse wheel scroll the list.

#include "toolkit/control.h"
#include "toolkit/item_list.h"
#include "toolkit/line_editor.h"
#include "toolkit/list_scroll_column.h"

namespace pinaxel::toolkit {

struct combo_box_declaration {
    std::string_view name = {};
    place at = {};
    std::string text = {};
    int tab = no_tab;
    bool sorted = false;
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class combo_box : public control {
public:
    using declaration = combo_box_declaration;
    combo_box(container& parent, combo_box_declaration declared);

    const std::string& text() const { return editor_.text(); }
    void set_text(std::string text);  // fires Change when the text changes
    int cursor() const { return editor_.cursor(); }

    int add_item(std::string item);
    void remove_item(int index);
    void clear();
    int list_count() const { return items_.count(); }
    const std::string& list(int index) const { return items_.item(index); }
    int list_index() const { return items_.selected(); }
    // Selects an item, puts its text into the text part and fires Click.
    void set_list_index(int index);

    event<> change;

    void draw(painter& p) const override;
    bool handle_key(const key_event& e) override;
    bool handle_mouse(const mouse_event& e) override;
    bool wheel(int by) override;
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
    void select_matching();
    int list_rows() const { return height() > 1 ? height() - 1 : 0; }
    bool scrolls() const { return list_scroll_column::needed(items_, list_rows(), width()); }
    line_editor editor_;
    item_list items_;
    list_scroll_column column_;
    bool entering_press_ = false;  // the focus came with a press that is still to arrive
};

}  // namespace pinaxel::toolkit

#pragma once
// List box: items in rows, one selected (ListIndex, -1 for none), optionally kept sorted.
// Up/Down/PgUp/PgDn/Home/End and a mouse click select; a selection change, by the user
// or by code, fires Click; a double click on an item fires DblClick. A scroll column on
// the right shows when there are more items than rows; it and the mouse wheel scroll the
// list without changing the selection.

#include "toolkit/control.h"
#include "toolkit/item_list.h"
#include "toolkit/list_scroll_column.h"

namespace pinaxel::toolkit {

struct list_box_declaration {
    std::string_view name = {};
    place at = {};
    int tab = no_tab;
    bool sorted = false;
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class list_box : public control {
public:
    using declaration = list_box_declaration;
    list_box(container& parent, list_box_declaration declared);

    int add_item(std::string item);  // returns its index
    void remove_item(int index);
    void clear();
    int list_count() const { return items_.count(); }
    const std::string& list(int index) const { return items_.item(index); }
    void set_list(int index, std::string item);
    int list_index() const { return items_.selected(); }
    void set_list_index(int index);  // fires Click when the selection changes
    // The selected item's text, empty when nothing is selected.
    std::string text() const;
    int top_index() const { return items_.top(); }
    void set_top_index(int top);
    bool sorted() const { return items_.sorted(); }

    void draw(painter& p) const override;
    bool handle_key(const key_event& e) override;
    // A list whose lines have a double-click action takes Enter as a double click on the
    // selected line; any other leaves Enter to the form's default button.
    bool takes_enter() const override { return bool(dbl_click); }
    bool handle_mouse(const mouse_event& e) override;
    bool wheel(int by) override;
    bool focusable() const override { return true; }
    void reset() override;

protected:
    int default_foreground() const override;
    int default_background() const override;

private:
    int rows() const { return height(); }
    bool scrolls() const;
    item_list items_;
    list_scroll_column column_;
};

}  // namespace pinaxel::toolkit

#pragma once
// The menu bar of the main window: titles on screen row 0, each opening a drop-down menu
// of items; an item may open a submenu, carry a check mark, be disabled (shown dim and
// skipped by the arrows) or hidden. Items are declared in menu order under their parent:
//
//   toolkit::menu_item file_menu{menu, {.name = "mnufile", .caption = "&File"}};
//   toolkit::menu_item exit_item{file_menu, {.name = "mnufilexit", .caption = "E&xit"}};
//   toolkit::control_array<toolkit::menu_item> calculate_items{calculate_menu, "mnucalc", {
//       {.caption = "Gear 1"}, {.caption = "Gear 2"}, {.caption = "Gear 3"}}};
//
// Keys: Alt+letter opens the title with that access letter, F10 the first title; in an
// open menu Left/Right move between titles, Up/Down between usable items, Enter or the
// item's access letter chooses it (Right also opens a submenu), Esc closes one level.
// Choosing an item closes every menu and then fires its Click; opening a title fires the
// title's Click. Leading blanks of a title's caption are a gap before it on the bar.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/event.h"
#include "toolkit/input_event.h"
#include "toolkit/painter.h"

namespace pinaxel::toolkit {

class application;
class menu_bar;

struct menu_item_declaration {
    std::string_view name = {};
    std::string caption = {};
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

class menu_item {
public:
    using declaration = menu_item_declaration;
    menu_item(menu_bar& bar, menu_item_declaration declared);      // a title on the bar
    menu_item(menu_item& parent, menu_item_declaration declared);  // an item of parent's menu
    menu_item(const menu_item&) = delete;
    menu_item& operator=(const menu_item&) = delete;
    ~menu_item();

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);
    bool checked() const { return checked_; }
    void set_checked(bool checked);
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool visible() const { return visible_; }
    void set_visible(bool visible);

    menu_item* parent() const { return parent_; }
    const std::vector<menu_item*>& items() const { return items_; }
    bool has_items() const;  // opens a menu rather than running a command
    bool usable() const { return enabled_ && visible_; }
    std::uint8_t access_key() const;

    event<> click;

    void set_array_index(std::string_view array_name, int index);

private:
    void changed() const;
    menu_bar* bar_;
    menu_item* parent_ = nullptr;
    std::vector<menu_item*> items_;
    std::string name_ = {};
    int index_ = -1;
    std::string caption_ = {};
    bool checked_, enabled_, visible_;
};

class menu_bar {
public:
    explicit menu_bar(application& app) : app_(&app) {}
    menu_bar(const menu_bar&) = delete;
    menu_bar& operator=(const menu_bar&) = delete;

    const std::vector<menu_item*>& titles() const { return titles_; }

    // Whether a menu is open, and the path of highlighted items from the title down
    // (path[0] the title's index, path[1] the item highlighted in its drop-down, ...).
    bool is_open() const { return !path_.empty(); }
    const std::vector<int>& open_path() const { return path_; }
    void open(int title);  // drops the title's menu down
    void close();

    // Keys while a menu is open, and the Alt+letter / F10 that open one; true when used.
    bool handle_key(const key_event& e);
    // A mouse event anywhere on the screen while the bar is shown; true when the menu
    // took it (a click outside an open menu closes it and is taken too).
    bool handle_mouse(const mouse_event& e);

    // Row 0 with the titles; the open drop-downs come later, on top of every form.
    void draw_bar(painter& p, int foreground, int background) const;
    void draw_menus(painter& p) const;

private:
    friend class menu_item;
    struct box {
        int row, column, height, width;
    };
    const std::vector<menu_item*>& level(std::size_t depth) const;
    box drop_down_box(std::size_t depth) const;
    int title_column(int title) const;
    int title_at(int column) const;
    int next_usable(const std::vector<menu_item*>& items, int from, int step) const;
    // The first usable entry whose access letter is the character typed, -1 for none.
    static int with_access_letter(const std::vector<menu_item*>& items, std::uint8_t character);
    bool handle_closed_key(const key_event& e);
    bool handle_open_key(const key_event& e);
    void choose(menu_item& item, std::size_t depth);
    void changed() const;

    application* app_;
    std::vector<menu_item*> titles_;
    std::vector<int> path_;
};

}  // namespace pinaxel::toolkit

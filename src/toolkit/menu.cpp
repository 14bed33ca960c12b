/*
 * Holds the tree of menu items and runs the bar and its drop-downs: layout, drawing, keys and
 * mouse. Items enter the tree as they are constructed, and the bar's state is a single path of
 * indexes. The path is empty when closed; its first index is the title, and each further one is
 * the highlighted entry at that depth, or -1 if none is usable. Drawing and mouse hits both
 * compute their boxes from this path, so they agree. A command fires its Click after the path is
 * cleared, an entry with a drop-down while it is open.
 */
#include "toolkit/menu.h"

#include <algorithm>

#include "toolkit/application.h"

namespace pinaxel::toolkit {

namespace {

// Colours of the bar and the drop-downs: black on light grey, the access letters bright
// white, the highlighted entry inverted, disabled entries dark grey.
constexpr int menu_foreground = 0, menu_background = 7, access_colour = 15, dim = 8;

// On the bar, leading blanks push a title to the right; they are not part of its highlighted or
// clickable cells.
int leading_blanks(const std::string& caption) {
    int n = 0;
    while (n < int(caption.size()) && caption[std::size_t(n)] == ' ') ++n;
    return n;
}

// The view points into the caption, so the string must outlive it.
std::string_view without_leading_blanks(const std::string& caption) {
    return std::string_view(caption).substr(std::size_t(leading_blanks(caption)));
}

int shown_length(std::string_view caption) { return int(display_caption(caption).size()); }

}  // namespace

// Construction order is the order on the bar. The bar keeps a plain pointer, so the item must stay
// at its address, and the bar must outlive it.
menu_item::menu_item(menu_bar& bar, menu_item_declaration declared)
    : bar_(&bar),
      name_(declared.name),
      caption_(std::move(declared.caption)),
      checked_(declared.checked),
      enabled_(declared.enabled),
      visible_(declared.visible) {
    bar_->titles_.push_back(this);
}

// The bar is taken over from the parent, so an item at any depth reaches it directly to report
// changes.
menu_item::menu_item(menu_item& parent, menu_item_declaration declared)
    : bar_(parent.bar_),
      parent_(&parent),
      name_(declared.name),
      caption_(std::move(declared.caption)),
      checked_(declared.checked),
      enabled_(declared.enabled),
      visible_(declared.visible) {
    parent_->items_.push_back(this);
}

// The path holds indexes into these vectors, which shift when an item goes, so the menu is closed
// along with it. The parent is still used here and must be destroyed later than its items.
menu_item::~menu_item() {
    auto& siblings = parent_ ? parent_->items_ : bar_->titles_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    bar_->path_.clear();
}

void menu_item::set_caption(std::string caption) {
    caption_ = std::move(caption);
    changed();
}
void menu_item::set_checked(bool checked) {
    checked_ = checked;
    changed();
}
void menu_item::set_enabled(bool enabled) {
    enabled_ = enabled;
    changed();
}
void menu_item::set_visible(bool visible) {
    visible_ = visible;
    // An open path might run through the item being hidden, so the menu closes first.
    bar_->close();
    changed();
}

// Hidden items do not count: an entry whose items are all hidden behaves as a plain command.
bool menu_item::has_items() const {
    return std::any_of(items_.begin(), items_.end(), [](menu_item* i) { return i->visible(); });
}

std::uint8_t menu_item::access_key() const { return access_letter(caption_); }

void menu_item::set_array_index(std::string_view array_name, int index) {
    name_ = std::string(array_name);
    index_ = index;
}

void menu_item::changed() const { bar_->changed(); }

// ---- the bar ----

void menu_bar::changed() const { app_->changed(); }

// Each visible title takes its caption and one blank on either side. If the first shows 4
// characters, it starts at column 1 and the next at 1 + 4 + 2 = 7, plus that one's own leading
// blanks.
int menu_bar::title_column(int title) const {
    int column = 1;
    for (int t = 0; t < int(titles_.size()); ++t) {
        const menu_item& item = *titles_[std::size_t(t)];
        if (!item.visible()) continue;
        column += leading_blanks(item.caption());
        if (t == title) return column;
        column += shown_length(without_leading_blanks(item.caption())) + 2;
    }
    return column;
}

// Uses the same start and width as the drawing, the two surrounding blanks included.
int menu_bar::title_at(int column) const {
    for (int t = 0; t < int(titles_.size()); ++t) {
        const menu_item& item = *titles_[std::size_t(t)];
        if (!item.visible()) continue;
        const int start = title_column(t);
        if (column >= start &&
            column < start + shown_length(without_leading_blanks(item.caption())) + 2)
            return t;
    }
    return -1;
}

// Depth 1 is the title's own drop-down, and each further depth follows the highlighted entry of
// the one before. The menu must be open and the entries on the way must not be -1.
const std::vector<menu_item*>& menu_bar::level(std::size_t depth) const {
    const menu_item* node = titles_[std::size_t(path_[0])];
    for (std::size_t d = 1; d < depth; ++d) node = node->items()[std::size_t(path_[d])];
    return node->items();
}

// Walks in steps of 1 or -1 and wraps at both ends, trying `from` itself last. From -1 a step of 1
// begins at index 0; from 0 a step of -1 goes to the last one, as -1 % 3 + 3 is 2 for three items.
// An empty list gives -1.
int menu_bar::next_usable(const std::vector<menu_item*>& items, int from, int step) const {
    const int n = int(items.size());
    for (int k = 1; k <= n; ++k) {
        const int i = ((from + step * k) % n + n) % n;
        if (items[std::size_t(i)]->usable()) return i;
    }
    return -1;
}

menu_bar::box menu_bar::drop_down_box(std::size_t depth) const {
    const auto& items = level(depth);
    int longest = 0, shown = 0;
    bool submenus = false;
    for (const menu_item* item : items) {
        if (!item->visible()) continue;
        ++shown;
        longest = std::max(longest, shown_length(item->caption()));
        submenus = submenus || item->has_items();
    }
    // The width is two borders, the check mark's cell, the caption and two blanks, plus a cell if
    // any entry needs a submenu pointer: a longest caption of 8 gives 13 or 14.
    box b{1, title_column(path_[0]), shown + 2, longest + 5 + (submenus ? 1 : 0)};
    if (depth > 1) {
        // A submenu opens beside its item, its first entry level with the item.
        const box parent = drop_down_box(depth - 1);
        const auto& parent_items = level(depth - 1);
        int row = parent.row + 1;
        // Hidden entries take no row, so the entry's index alone would not give its row.
        for (int i = 0; i < path_[depth - 1]; ++i)
            if (parent_items[std::size_t(i)]->visible()) ++row;
        b.row = row - 1;
        b.column = parent.column + parent.width;
        // Without room on the right, the submenu opens on the parent's left side.
        if (b.column + b.width > screen_columns) b.column = parent.column - b.width;
    }
    // The last resort keeps the box on the screen and below the bar, even if it then covers its
    // parent.
    b.column = std::clamp(b.column, 0, std::max(screen_columns - b.width, 0));
    b.row = std::clamp(b.row, 1, std::max(screen_rows - b.height, 1));
    return b;
}

void menu_bar::open(int title) {
    // Callers may pass the -1 of a failed search, which leaves the bar as it is.
    if (title < 0 || title >= int(titles_.size())) return;
    menu_item& item = *titles_[std::size_t(title)];
    // Replacing the whole path also closes whatever was open under another title.
    path_.assign(1, title);
    changed();
    // A title that drops a menu down reports its Click as it opens; one without items
    // only runs when chosen (Enter), not when the arrows pass over it.
    if (!item.has_items()) return;
    path_.push_back(next_usable(item.items(), -1, 1));
    item.click.fire();
}

void menu_bar::close() {
    if (path_.empty()) return;
    path_.clear();
    changed();
}

// Expects path_[depth] to be the index of `item` already, since a submenu is opened by adding the
// next index behind it.
void menu_bar::choose(menu_item& item, std::size_t depth) {
    if (!item.usable()) return;
    if (item.has_items()) {
        // Drops any deeper submenus, so the new one hangs directly below this entry.
        path_.resize(depth + 1);
        path_.push_back(next_usable(item.items(), -1, 1));
        changed();
        item.click.fire();
        return;
    }
    close();
    item.click.fire();  // after the menu is closed: the command may show a modal form
}

// The first match wins, and entries that are not usable are passed over, so a later one with the
// same letter can still be reached.
int menu_bar::with_access_letter(const std::vector<menu_item*>& items, std::uint8_t character) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->usable() && items[i]->access_key() == upper(character)) return int(i);
    return -1;
}

bool menu_bar::handle_key(const key_event& e) {
    return is_open() ? handle_open_key(e) : handle_closed_key(e);
}

// With every menu closed only F10 and Alt+letter belong to the bar: F10 drops the first
// usable title down, Alt+letter its title (or runs a title without items).
bool menu_bar::handle_closed_key(const key_event& e) {
    if (e.code == key::f10 && !titles_.empty()) {
        open(next_usable(titles_, -1, 1));
        return true;
    }
    if (!e.alt || e.code != key::character) return false;
    const int t = with_access_letter(titles_, e.character);
    // An unknown letter is left for others to handle.
    if (t < 0) return false;
    menu_item& title = *titles_[std::size_t(t)];
    if (title.has_items()) open(t);
    else {
        close();
        title.click.fire();
    }
    return true;
}

// Everything typed while a menu is open belongs to the menu; unknown keys do nothing.
bool menu_bar::handle_open_key(const key_event& e) {
    const std::size_t depth = path_.size() - 1;  // the deepest open drop-down, 0 for none
    const menu_item& title = *titles_[std::size_t(path_[0])];
    auto move_title = [&](int step) {
        // The search wraps round the bar and may come back to the same title, if it is the sole
        // usable one.
        const int next = next_usable(titles_, path_[0], step);
        if (next >= 0) open(next);
    };
    switch (e.code) {
    case key::escape:
        if (depth > 1) {
            path_.pop_back();
            changed();
        } else {
            close();
        }
        return true;
    case key::f10: close(); return true;
    case key::left:
        if (depth > 1) {
            path_.pop_back();
            changed();
        } else {
            move_title(-1);
        }
        return true;
    case key::right: {
        // Right enters a submenu if the highlighted entry has one; otherwise it goes on to the
        // next title, even from within a submenu.
        if (depth >= 1 && path_[depth] >= 0) {
            menu_item& item = *level(depth)[std::size_t(path_[depth])];
            if (item.has_items()) {
                choose(item, depth);
                return true;
            }
        }
        move_title(1);
        return true;
    }
    case key::up:
    case key::down:
        if (depth >= 1) {
            // Up and Down wrap from one end of the drop-down to the other.
            const int next = next_usable(level(depth), path_[depth], e.code == key::up ? -1 : 1);
            if (next >= 0) path_[depth] = next;
            changed();
        } else if (title.has_items()) {
            open(path_[0]);
        }
        return true;
    case key::enter:
        if (depth == 0) {
            // The title is looked up before close empties the path, and its Click fires after, as
            // for a chosen entry.
            menu_item& chosen = *titles_[std::size_t(path_[0])];
            close();
            chosen.click.fire();
            return true;
        }
        if (path_[depth] >= 0) choose(*level(depth)[std::size_t(path_[depth])], depth);
        return true;
    case key::character: {
        // Alt+letter moves to another title; a plain letter chooses an item of the
        // deepest drop-down.
        if (e.alt) {
            const int t = with_access_letter(titles_, e.character);
            if (t >= 0) open(t);
            return true;
        }
        if (depth == 0) return true;
        const int i = with_access_letter(level(depth), e.character);
        if (i >= 0) {
            // The highlight moves first because choose builds on the path up to this entry.
            path_[depth] = i;
            choose(*level(depth)[std::size_t(i)], depth);
        }
        return true;
    }
    default: return true;
    }
}

bool menu_bar::handle_mouse(const mouse_event& e) {
    if (e.row == 0) {
        const int t = title_at(e.column);
        // Moves and releases on the bar change nothing. So the release after the press that opened
        // a menu leaves it open.
        if (e.action != mouse_action::press) return is_open() || t >= 0;
        if (t < 0) {
            close();
            // A press on an empty part of the bar closes the menu but is not taken.
            return false;
        }
        menu_item& title = *titles_[std::size_t(t)];
        if (!title.usable()) return true;
        // A second press on the open title closes it again.
        if (is_open() && path_[0] == t) close();
        else if (title.has_items()) open(t);
        else {
            close();
            title.click.fire();
        }
        return true;
    }
    if (!is_open()) return false;
    // The deepest drop-down under the pointer takes the event.
    for (int d = int(path_.size()) - 1; d >= 1; --d) {
        const std::size_t depth = std::size_t(d);
        const box b = drop_down_box(depth);
        // Tests the inside of the box first; the border takes the event without choosing, and a
        // point outside goes on to the next shallower box.
        if (e.row <= b.row || e.row >= b.row + b.height - 1 || e.column <= b.column ||
            e.column >= b.column + b.width - 1) {
            if (e.row >= b.row && e.row < b.row + b.height && e.column >= b.column &&
                e.column < b.column + b.width)
                return true;  // on the box's border
            continue;
        }
        const auto& items = level(depth);
        int row = b.row + 1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]->visible()) continue;
            // Counts rows over visible entries alone, in step with the drawing.
            if (row++ != e.row) continue;
            if (!items[i]->usable()) return true;
            // Shortening the path closes submenus that were open below another entry of this
            // drop-down.
            path_.resize(depth + 1);
            path_[depth] = int(i);
            changed();
            // A plain command waits for the release, so a press can slide to another entry before
            // it runs; an entry with items opens at once.
            if (e.action == mouse_action::release || items[i]->has_items())
                choose(*items[i], depth);
            return true;
        }
        return true;
    }
    // The press that closes the menu is used up here and reported as taken.
    if (e.action == mouse_action::press) close();
    return true;
}

void menu_bar::draw_bar(painter& p, int foreground, int background) const {
    p.fill(0, 0, 1, p.grid().columns(), ' ', foreground, background);
    for (int t = 0; t < int(titles_.size()); ++t) {
        const menu_item& item = *titles_[std::size_t(t)];
        if (!item.visible()) continue;
        const bool open_here = is_open() && path_[0] == t;
        // The open title swaps the two colours; a disabled one is dimmed, its access letter
        // included.
        const int fg = open_here ? background : (item.enabled() ? foreground : dim);
        const int bg = open_here ? foreground : background;
        const int column = title_column(t);
        const std::string_view caption = without_leading_blanks(item.caption());
        p.put(0, column, ' ', fg, bg);
        // The number of cells written places the closing blank, which completes the highlight.
        const int written =
            p.caption(0, column + 1, caption, fg, bg, item.enabled() ? access_colour : dim);
        p.put(0, column + 1 + written, ' ', fg, bg);
    }
}

void menu_bar::draw_menus(painter& p) const {
    // Runs from the title outwards, so a submenu that had to overlap its parent is painted on top.
    // A title without items has a path of one index and draws no box.
    for (std::size_t depth = 1; depth < path_.size(); ++depth) {
        const box b = drop_down_box(depth);
        p.fill(b.row, b.column, b.height, b.width, ' ', menu_foreground, menu_background);
        p.box(b.row, b.column, b.height, b.width, menu_foreground, menu_background);
        const auto& items = level(depth);
        int row = b.row + 1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const menu_item& item = *items[i];
            if (!item.visible()) continue;
            const bool lit = path_[depth] == int(i);
            const int fg = lit ? menu_background : (item.enabled() ? menu_foreground : dim);
            const int bg = lit ? menu_foreground : menu_background;
            // Fills the row between the borders first, so the highlight spans the full width and
            // not just the caption.
            p.fill(row, b.column + 1, 1, b.width - 2, ' ', fg, bg);
            if (item.checked()) p.put(row, b.column + 1, cp437::check_mark, fg, bg);
            p.caption(row, b.column + 2, item.caption(), fg, bg,
                      item.enabled() ? access_colour : dim);
            // Sits in the last cell before the border, the one drop_down_box adds to the width.
            if (item.has_items()) p.put(row, b.column + b.width - 2, cp437::right_pointer, fg, bg);
            ++row;
        }
    }
}

}  // namespace pinaxel::toolkit

/*
 * Moves a gear between its list states by driving the controls it was given. loadwire turns table
 * columns into list lines and shows them, and remove_list hides and empties the list. unloadwire
 * does the latter only for a visible list, then drops the generated flag. Both flag changes come
 * before the mirrors are called, so a mirror that asks generated(k) gets the new value.
 */
#include "wirelist/wire_list_store.h"

#include <new>

#include "platform/run_time_error.h"
#include "design/wire_line.h"

namespace pinaxel::wirelist {

wire_list_store::wire_list_store(meter_form& meter,
                                 std::array<wire_list_controls, gear_count> gears)
    : meter_(meter), gears_(gears) {}

void wire_list_store::show_list(int k, bool shown) {
    const wire_list_controls& g = gear(k);
    g.lstwire.set_visible(shown);
    g.Lblwl.set_visible(shown);
    g.Lblwl2.set_visible(shown);
}

void wire_list_store::loadwire(int k, const wire_table& table) {
    const wire_list_controls& g = gear(k);
    meter_.set_caption(meter_caption("        Loading Wire List ", k));
    meter_.clear_bar();
    // Emptying all at once leaves the list as removing the lines one by one from the top
    // would, without moving the remaining lines up for every line removed.
    g.lstwire.clear();
    const std::int32_t n = table.last_entry();
    try {
        // Sends a list over the limit to the same handler as a real allocation failure: at the
        // default limit 32768 entries are refused before any line is added, 32767 are not.
        if (n > line_limit_) throw std::bad_alloc();
        for (std::int32_t j = 1; j <= n; ++j)
            g.lstwire.add_item(wire_line(table.diameter[std::size_t(j)],
                                         table.centre_distance[std::size_t(j)]));
    } catch (const std::bad_alloc&) {
        g.lstwire.clear();
        throw run_time_error(error::out_of_memory);
    }
    show_list(k, true);
    g.lstwire.set_focus();
}

void wire_list_store::remove_list(int k, std::string_view text) {
    meter_.set_caption(meter_caption(text, k));
    meter_.clear_bar();
    meter_.show_now();
    show_list(k, false);
    gear(k).lstwire.clear();
    meter_.hide_now();
}

// Lines in a hidden list stay in the box here; the next loadwire clears them.
void wire_list_store::unloadwire(int k) {
    if (wire_list_present(k)) remove_list(k, "      Unloading Wire List ");
    generated_.at(std::size_t(k)) = false;
    gear(k).mnuwire.set_enabled(false);
    for (generated_state_mirror* m : mirrors_) m->gear_voided(k);
}

void wire_list_store::set_generated(int k) {
    generated_.at(std::size_t(k)) = true;
    gear(k).mnuwire.set_enabled(true);
    for (generated_state_mirror* m : mirrors_) m->gear_generated(k);
}

// Copies the lines even when the list is hidden.
std::vector<std::string> wire_list_store::wire_lines(int k) const {
    const toolkit::list_box& list = gear(k).lstwire;
    std::vector<std::string> lines;
    lines.reserve(std::size_t(list.list_count()));
    for (int i = 0; i < list.list_count(); ++i) lines.push_back(list.list(i));
    return lines;
}

}  // namespace pinaxel::wirelist

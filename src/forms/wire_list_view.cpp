#include "forms/wire_list_view.h"

namespace pinaxel::forms {

wire_list_view::wire_list_view(design::design_model& design, meter_form& meter,
                               std::array<wire_list_controls, gear_count> gears)
    : design_(design), meter_(meter), gears_(gears) {
    design_.set_line_limit(line_limit);
    for (int k = 0; k < gear_count; ++k) {
        gear(k).list.click = [this, k] {
            if (!showing_design_) design_.select_wire_line(k, gear(k).list.list_index());
        };
    }
}

void wire_list_view::show_list(int k, bool shown) {
    const wire_list_controls& g = gear(k);
    g.list.set_visible(shown);
    g.heading.set_visible(shown);
    g.subheading.set_visible(shown);
}

void wire_list_view::gear_generated(int k) { gear(k).wire_list_item.set_enabled(true); }

void wire_list_view::gear_voided(int k) { gear(k).wire_list_item.set_enabled(false); }

void wire_list_view::remove_list(int k, std::string_view caption) {
    meter_.set_caption(meter_caption(caption, k));
    meter_.clear_bar();
    meter_.show_now();
    show_list(k, false);
    gear(k).list.clear();
    meter_.hide_now();
}

void wire_list_view::wire_list_removed(int k, design::list_removal why) {
    using design::list_removal;
    switch (why) {
    case list_removal::relisted: show_list(k, false); return;
    case list_removal::regenerated: remove_list(k, "       Unloading Wire List "); return;
    case list_removal::failed: remove_list(k, "     Unloading Wire List "); return;
    case list_removal::voided:
    case list_removal::replaced: remove_list(k, "      Unloading Wire List "); return;
    }
}

void wire_list_view::select(int k) {
    showing_design_ = true;
    gear(k).list.set_list_index(design_.wire_list(k).selected);
    showing_design_ = false;
}

void wire_list_view::wire_line_selected(int k) { select(k); }

// Emptying all at once leaves the list as removing the lines one by one from the top
// would, without moving the remaining lines up for every line removed. A list memory
// cannot hold is left empty; the design's command says so.
void wire_list_view::wire_list_filled(int k) {
    const wire_list_controls& g = gear(k);
    const bool made = !design_.replacing();
    if (made) {
        meter_.set_caption(meter_caption("        Loading Wire List ", k));
        meter_.clear_bar();
    }
    g.list.clear();
    try {
        for (const std::string& line : design_.wire_list(k).lines) g.list.add_item(line);
    } catch (...) {
        g.list.clear();
        throw;
    }
    select(k);
    show_list(k, true);
    // A list just made takes the focus; one put back by a replaced design does not.
    if (made) g.list.set_focus();
    g.list.set_enabled(true);
}

}  // namespace pinaxel::forms

#pragma once
// The wire lists of the three gears on the gear data form, as the design holds them: each
// gear's list box with its two headings, shown while the gear has a list, and its Wire
// List menu item, enabled while the gear is generated. The box shows the design's lines;
// a selection the user makes goes to the design.
//
// A list the design makes or removes shows the meter while its lines come or go:
// "        Loading Wire List 1", "      Unloading Wire List 1" (its gear voided),
// "       Unloading Wire List 1" (generated again), "     Unloading Wire List 1" (the list
// could not be made). A design replaced (Load Data, undo) puts its lists back without it.

#include <array>
#include <string_view>

#include "design/design_model.h"
#include "forms/meter_form.h"
#include "toolkit/toolkit.h"

namespace pinaxel::forms {

// The controls of one gear that show its wire list and its generated state.
struct wire_list_controls {
    toolkit::list_box& list;
    toolkit::label& heading;     // "  Wire  Wire Cen.to"
    toolkit::label& subheading;  // "  Size   Gear Cen."
    toolkit::menu_item& wire_list_item;
};

class wire_list_view final : public design::design_observer {
public:
    // The most lines a list box holds: a list that would need more is refused as one for
    // which there is not enough memory.
    static constexpr int line_limit = 32767;

    wire_list_view(design::design_model& design, meter_form& meter,
                   std::array<wire_list_controls, gear_count> gears);

    // Shows or hides gear k's list with its two headings; the lines stay as they are.
    void show_list(int k, bool shown);
    // The list is on the form (a hidden list counts as absent even if it holds lines).
    bool shown(int k) const { return gear(k).list.visible(); }

    void gear_generated(int k) override;
    void gear_voided(int k) override;
    void wire_listing_started(int k) override { show_list(k, false); }
    void wire_list_removed(int k, design::list_removal why) override;
    void wire_list_filled(int k) override;
    void wire_line_selected(int k) override;

private:
    const wire_list_controls& gear(int k) const { return gears_.at(std::size_t(k)); }
    // Hides gear k's list and removes its lines, with the meter showing `caption`.
    void remove_list(int k, std::string_view caption);
    // The box selects the design's selected line without telling the design back.
    void select(int k);

    design::design_model& design_;
    meter_form& meter_;
    std::array<wire_list_controls, gear_count> gears_;
    bool showing_design_ = false;  // the box is being set from the design
};

}  // namespace pinaxel::forms

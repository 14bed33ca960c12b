#pragma once
// The wire lists of the three gears and the state that goes with them. A gear's list is
// kept, as wire lines, in its list box on the gear data form: the box is the only store of
// the list, and its visibility is the gear's wire-list flag. The generated flag (the gear
// has a generated tooth form) is kept here and shown in every place that depends on it:
// the gear's Wire List menu item, and the gear choices of the plot dialogs, which register
// as mirrors.
//
//   store.unloadwire(1);            // an edit of Gear 2: its list and generated state go
//   store.set_generated(0);         // Gear 1 was generated
//   store.loadwire(0, table);       // its wire list, columns 1..n of the table

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/gear_record.h"
#include "toolkit/toolkit.h"
#include "wirelist/generated_state.h"
#include "wirelist/meter_form.h"

namespace pinaxel::wirelist {

inline constexpr const char* out_of_memory_message = "Not enough memory for this wirelist";

// The controls of one gear that show its wire list and its generated flag.
struct wire_list_controls {
    toolkit::list_box& lstwire;
    toolkit::label& Lblwl;   // "  Wire  Wire Cen.to"
    toolkit::label& Lblwl2;  // "  Size   Gear Cen."
    toolkit::menu_item& mnuwire;
};

class wire_list_store {
public:
    // The most lines a wire list may hold: a list that would need more is refused as one
    // for which there is not enough memory.
    static constexpr int default_line_limit = 32767;

    wire_list_store(meter_form& meter, std::array<wire_list_controls, gear_count> gears);

    // Fills gear k's list with the wire lines of columns 1..n of `table` (the first wire
    // recorded is never listed), shows it with its headings and gives it the focus. The
    // meter shows "        Loading Wire List " and the gear number. A list longer than the
    // line limit, or one that memory cannot hold, raises run-time error 7 with the list
    // left empty and hidden.
    void loadwire(int k, const wire_table& table);

    // Discards gear k's wire list (with the meter shown, when there is one) and its
    // generated state: the Wire List item is disabled and every mirror told.
    void unloadwire(int k);

    // Shows or hides gear k's list with its two headings; the lines stay as they are.
    void show_list(int k, bool shown);
    // Hides gear k's list and its headings; the lines stay (a hidden list counts as absent).
    void hide_list(int k) { show_list(k, false); }
    // Hides gear k's list and headings and removes its lines, with the meter showing the
    // caption `text` and the gear number; the generated state stays as it is.
    void remove_list(int k, std::string_view text);

    // Gear k has been generated: its Wire List item is enabled and every mirror told.
    void set_generated(int k);
    bool generated(int k) const { return generated_.at(std::size_t(k)); }
    // The wire-list flag: the list box is shown. A hidden list counts as absent even if
    // it still holds lines.
    bool wire_list_present(int k) const { return gear(k).lstwire.visible(); }
    // The lines of gear k's list and the selected one (-1 for none).
    std::vector<std::string> wire_lines(int k) const;
    int selected_line(int k) const { return gear(k).lstwire.list_index(); }
    const toolkit::list_box& list(int k) const { return gear(k).lstwire; }

    // Places outside the gear data form that follow the generated flags; a mirror must
    // outlive the store or be registered for the store's whole life.
    void add_mirror(generated_state_mirror& mirror) { mirrors_.push_back(&mirror); }

    void set_line_limit(int lines) { line_limit_ = lines; }

private:
    const wire_list_controls& gear(int k) const { return gears_.at(std::size_t(k)); }

    meter_form& meter_;
    std::array<wire_list_controls, gear_count> gears_;
    std::array<bool, gear_count> generated_{};
    std::vector<generated_state_mirror*> mirrors_;
    int line_limit_ = default_line_limit;
};

}  // namespace pinaxel::wirelist

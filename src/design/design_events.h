#pragma once
// What the design model tells the views that show it, as it happens: the gear data form
// (its boxes, wire lists, Wire List items and marks), and the plot dialogs whose gear
// choices follow the generated state. Every event comes after the model has changed, so
// a view reads what it shows from the model. The defaults ignore an event.

#include "design/design_state.h"
#include "geometry/field_write.h"

namespace pinaxel::design {

// Why a wire list leaves the screen: an edit voided its gear, the gear is generated
// again, its list is made again (hidden while it is computed), the list could not be made,
// or the whole design was replaced (Load Data, undo).
enum class list_removal { voided, regenerated, relisted, failed, replaced };

class design_observer {
public:
    virtual ~design_observer() = default;
    // The text of gear k's field changed (a command wrote it, or the design was replaced).
    virtual void field_written(int /*k*/, gear_field /*field*/) {}
    // The allowance texts changed.
    virtual void allowances_written() {}
    // Gear k has just become generated.
    virtual void gear_generated(int /*k*/) {}
    // Gear k has lost its generated state (an edit of its values, Mold, a replaced
    // design); any wire shown with it goes too.
    virtual void gear_voided(int /*k*/) {}
    // Gear k's values were accepted for a generation, which now reads the increment.
    virtual void generation_accepted(int /*k*/) {}
    // Gear k's generation is about to compute (its values and the increment were
    // accepted).
    virtual void generation_started(int /*k*/) {}
    // Gear k's wire list is about to be computed; the list it had is no longer shown.
    virtual void wire_listing_started(int /*k*/) {}
    // Gear k's wire list went away; a failed listing is told also when no list had
    // been made yet, so that a view clears what it began to show.
    virtual void wire_list_removed(int /*k*/, list_removal /*why*/) {}
    // Gear k has a new wire list, or its lines changed.
    virtual void wire_list_filled(int /*k*/) {}
    // Only the selected line of gear k's list changed.
    virtual void wire_line_selected(int /*k*/) {}
    // A "from older" mark of some gear came or went.
    virtual void marks_changed() {}
    // A step ended, or undo or redo ran: what can be undone or redone may differ.
    virtual void history_changed() {}
};

}  // namespace pinaxel::design

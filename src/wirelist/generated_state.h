#pragma once
// Whether a gear is generated shows in places outside the gear data form: the gear box of
// the screen plot options (enabled, visible) and the gear button of the file plot options
// (enabled, visible, selected). The wire list store keeps every such place in step with
// the gear's generated flag through this interface; the forms that own those controls
// implement it.

namespace pinaxel {

class generated_state_mirror {
public:
    virtual ~generated_state_mirror() = default;
    // Gear k (0..2) has just become generated: by Generate, or by loading a data file.
    virtual void gear_generated(int k) = 0;
    // Gear k has lost its generated state (an edit of its values, Mold, a data file that
    // holds it ungenerated); any wire shown with it is unticked too.
    virtual void gear_voided(int k) = 0;
};

}  // namespace pinaxel

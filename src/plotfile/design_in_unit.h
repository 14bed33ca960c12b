#pragma once
// A generated gear with its lengths in the unit a plot file is written in. The writers
// work in whatever unit the record and the tooth form they are handed hold, so a file in
// millimetres is the inch file's drawing with every length (diameters, fillet, NCTT, the
// rows, the generation increment) times 25.4 and every angle as it was; the output
// resolution, the tolerance and the feed then read in millimetres as well. Inches hand on
// the design itself, nothing copied, so an inch file keeps its bytes.
//
//   const design_in_unit mm(gear, form, length_unit::millimetre);
//   dxfplot(choices, mm.gear(), mm.form(), out);   // coordinates in millimetres

#include <optional>

#include "geometry/gear_record.h"
#include "geometry/length_unit.h"

namespace pinaxel {

class design_in_unit {
public:
    // `gear` and `form` (inches) outlive this value.
    design_in_unit(const gear_record& gear, const tooth_form& form, length_unit unit);

    const gear_record& gear() const { return scaled_gear_ ? *scaled_gear_ : gear_; }
    const tooth_form& form() const { return scaled_form_ ? *scaled_form_ : form_; }

private:
    const gear_record& gear_;
    const tooth_form& form_;
    std::optional<gear_record> scaled_gear_;
    std::optional<tooth_form> scaled_form_;
};

}  // namespace pinaxel

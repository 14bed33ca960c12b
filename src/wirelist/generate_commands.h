#pragma once
// The Generate Gear and Wire List commands of the program, with the screen around the
// computations of generation/generate_gear.h: the covering button, the meter, the
// hourglass pointer and the generated and wire-list state of the gear.
//
// generate_one(k), in order:
//   0. the texts of the fields generation reads must be numbers
//      ("Gear 1: pressure angle 'x' is not a number", geometry/field_reading.h);
//   1. test the gear's values ("Must generate at least 3 teeth"; any other value that is
//      missing or not above 0 is named with its gear: "Gear 2: pitch diameter 0 must be
//      above 0");
//   2. cover the gear's column (column_covers.h), so that no key or click reaches the
//      gear form's buttons while it runs;
//   3. read the increment setting (refused unless it is a positive number);
//   4. remove the gear's wire list, if it has one (its generated state stays);
//   5. flank and ucut with the meter "      Generating Gear <n> Form" and the hourglass;
//      when both completed, the gear is generated (store.set_generated);
//   6. always: meter hidden, default pointer, and the cover's timer started; 100 ms later
//      the focus is back on the control that had it before.
// make_wire_list(k) computes the wire list at the increment of the gear's last generation and
// fills its list (store.loadwire); a list that cannot be filled shows "Not enough memory
// for this wirelist" and leaves the gear without a list, its Wire List item enabled. The
// focus stays where it was (filling the list does not move it there).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "geometry/field_write.h"
#include "geometry/gear_record.h"
#include "platform/interaction.h"
#include "toolkit/toolkit.h"
#include "wirelist/column_covers.h"
#include "wirelist/meter_form.h"
#include "wirelist/wire_list_store.h"

namespace pinaxel::wirelist {

// The controls of one gear column that a Generate Gear uses.
struct generate_controls {
    toolkit::text_box& outside_diameter_text;  // outside diameter, written after a truncation
    std::function<std::string(gear_field)> field_text;  // the text a field's box shows
};

class generate_commands {
public:
    generate_commands(toolkit::application& app, gear_set& gears, wire_list_store& store,
                      column_covers& covers, meter_form& meter, interaction& io,
                      std::function<std::string()> increment_text,
                      std::array<generate_controls, gear_count> columns);

    // True when the gear was generated.
    bool generate_one(int k);
    // Generate All: gears 1, 2 and 3 in turn, each tested on its own; each message says
    // its gear ("Gear 2: Must generate at least 3 teeth"). A column that holds no values at
    // all (as at start-up) is passed over without a word.
    // The gears generated, in order.
    std::vector<int> generate_all();
    void make_wire_list(int k);

    // The wire table of the last Wire List: given back (two zero entries) once its lines
    // are in the list.
    const wire_table& table() const { return table_; }

private:
    bool generate_one(int k, interaction& io);
    bool generate(int k, interaction& io);
    void fill_wire_list(int k);
    void shrink_table();

    toolkit::application& app_;
    gear_set& gears_;
    wire_list_store& store_;
    column_covers& covers_;
    meter_form& meter_;
    interaction& io_;
    std::function<std::string()> increment_text_;
    std::array<generate_controls, gear_count> columns_;
    generation_context ctx_;
    wire_table table_;
};

}  // namespace pinaxel::wirelist

#pragma once
// The Generate Gear, Generate All and Wire List commands at the screen: the design's
// commands (design/design_commands.h) with the covering button, the meter and the
// hourglass pointer around them.
//
// While gear k generates, once its values were accepted:
//   1. its column is covered (column_covers.h), so that no key or click reaches the gear
//      form's buttons while it runs;
//   2. the meter "      Generating Gear <n> Form" and the hourglass while it computes;
//   3. always at its end: meter hidden, default pointer, and the cover's timer started;
//      100 ms later the focus is back on the control that had it before.
// Wire List shows the meter "      Generating Wire List <n>" and the hourglass while the
// list is computed; the focus stays where it was (filling the list does not move it there).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "design/design_model.h"
#include "forms/column_covers.h"
#include "forms/meter_form.h"
#include "platform/interaction.h"
#include "toolkit/toolkit.h"

namespace pinaxel::forms {

class generate_commands final : public design::design_observer {
public:
    // `gear_form`: the form whose focus a Wire List keeps; `increment_text`: the generation
    // increment setting, read when a gear is generated.
    generate_commands(toolkit::application& app, toolkit::form& gear_form,
                      design::design_model& design, column_covers& covers, meter_form& meter,
                      interaction& io, std::function<std::string()> increment_text);

    // True when the gear was generated.
    bool generate_one(int k);
    // The gears generated, in order.
    std::vector<int> generate_all();
    void make_wire_list(int k);

    void generation_accepted(int k) override;
    void generation_started(int k) override;
    void wire_listing_started(int k) override;

private:
    // The generation of the gear last accepted is over: meter, pointer and cover timer.
    void generation_over();

    toolkit::application& app_;
    toolkit::form& gear_form_;
    design::design_model& design_;
    column_covers& covers_;
    meter_form& meter_;
    interaction& io_;
    std::function<std::string()> increment_text_;
    int generating_ = -1;  // the gear whose generation was accepted, until it is over
};

}  // namespace pinaxel::forms

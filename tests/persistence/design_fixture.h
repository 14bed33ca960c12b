#pragma once
// Designs for the persistence tests: a small one made by hand whose whole file fits on a
// page, and a real one with gears 2 and 3 generated and only gear 3 listed over wires.

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "persistence/data_file.h"
#include "platform/checked_math.h"
#include "design/wire_line.h"

namespace pinaxel::testing {

// Gear 2 generated with a two-row tooth form and listed with one selected line.
inline data_file small_design() {
    data_file d;
    d.settings.plot_colour = {12, 9, 14};
    d.settings.cavity_expansion = 1;
    d.field_texts[field::pressure_angle] = {"20", "20 Stub", ""};
    d.field_texts[field::tooth_count] = {"20", "30", ""};
    d.increment = {1, .001, 1};
    gear_record& r = d.records[1];
    r.pressure_angle = 20;
    r.tooth_count = 30;
    r.pitch_diameter = 3;
    r.outside_diameter = 3.2;
    r.root_diameter = 2.75;
    r.nctt = .15625;
    r.fillet_top_row = 7;
    r.increment_exponent = 3;
    d.records[0].tooth_count = 20;
    d.records[0].pressure_angle = 20;
    for (int k = 0; k < gear_count; ++k) d.records[k].plot_colour = d.settings.plot_colour[k];
    d.generated[1] = true;
    d.forms[1].rows = {{.5, 1.25}, {0, 1e-16}};
    d.wire_listed[1] = true;
    d.wire_lists[1] = {{".0625  1.2346"}, 0};
    return d;
}

// The standard gear (20 teeth, P 10, "20") as gear 2 and a 14.5 degree gear of 30 teeth,
// P 12, as gear 3, both generated at `increment`; gear 3 listed with line 2 selected.
inline data_file generated_design(std::string_view increment = ".001") {
    data_file d;
    d.settings.plot_colour = {12, 9, 14};
    d.settings.cavity_expansion = 1;
    d.settings.increment = std::string(increment);
    d.records[1] = standard_gear();
    d.records[2] = preset_gear(30, 12, "14.5");
    d.field_texts[field::pressure_angle] = {"", "20", "14.5"};
    d.field_texts[field::diametral_pitch] = {"", "10", "12"};
    d.field_texts[field::tooth_count] = {"", "20", "30"};
    scripted_interaction io;
    generation_context ctx;
    for (int k : {1, 2}) {
        gear_record& r = d.records[k];
        d.field_texts[field::pitch_diameter][k] = format_display(r.pitch_diameter);
        d.field_texts[field::outside_diameter][k] = format_display(r.outside_diameter);
        d.field_texts[field::root_diameter][k] = format_display(r.root_diameter);
        d.field_texts[field::fillet_radius][k] = format_display(r.fillet_radius);
        d.field_texts[field::nctt][k] = format_display(r.nctt);
        d.generated[k] = generate_gear(r, d.forms[k], increment, ctx, io).completed;
        d.increment[k] = checked::power_of_ten(-r.increment_exponent);
    }
    wire_table table;
    generate_wire_list(d.records[2], ctx, table, io);
    d.wire_listed[2] = true;
    for (std::size_t j = 1; j < table.diameter.size(); ++j)
        d.wire_lists[2].lines.push_back(wire_line(table.diameter[j], table.centre_distance[j]));
    d.wire_lists[2].selected = 2;
    for (int k = 0; k < gear_count; ++k) d.records[k].plot_colour = d.settings.plot_colour[k];
    return d;
}

}  // namespace pinaxel::testing

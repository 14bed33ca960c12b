/*
 * Turns the keyboard focus into the title of a help topic. The active form is looked up first, and
 * for the gear data form the search goes on to its focused control. Forms and controls are
 * recognised by address, not by name or caption, and both lookups end in a general topic.
 */
#include "forms/help_topics.h"

#include <utility>
#include <vector>

#include "forms/program.h"

namespace pinaxel::forms {

namespace {

using array_topic =
    std::pair<const toolkit::control_array<toolkit::text_box> gear_data_form::*, const char*>;

// The topic of a control of the gear data form; empty for one without its own.
std::string gear_form_topic(const gear_data_form& g, const toolkit::control* c) {
    // Pointers to members let one row serve the boxes of every gear.
    const array_topic fields[] = {
        {&gear_data_form::pitch_text, "Diametral Pitch"},
        {&gear_data_form::teeth_text, "Number of Teeth"},
        {&gear_data_form::pitch_diameter_text, "Pitch Diameter"},
        {&gear_data_form::outside_diameter_text, "Outside Diameter"},
        {&gear_data_form::root_diameter_text, "Root Diameter"},
        {&gear_data_form::fillet_text, "Fillet Radius"},
        {&gear_data_form::nctt_text, "NCTT"},
    };
    // For teeth_text(1), k = 0 matches nothing and k = 1 stops at the second row with "Number of
    // Teeth".
    for (int k = 0; k < gear_count; ++k) {
        for (const auto& [boxes, topic] : fields)
            if (c == &(g.*boxes)(k)) return topic;
        if (c == &g.pressure_angle_boxes(k)) return "Pressure Angle";
        if (c == &g.calculate_buttons(k)) return "Calculate Values";
        if (c == &g.max_fillet_gear_buttons(k)) return "Max. Fillet";
        if (c == &g.wire_lists(k)) return "Measurement Over Wires";
    }
    if (c == &g.expansion_text) return "Cavity Expansion";
    if (c == &g.overburn_text) return "Electrode Overburn";
    if (c == &g.generate_all_button) return "Generate All";
    if (c == &g.mold_button) return "Mold";
    if (c == &g.max_fillet_button) return "Max. Fillet";
    // Also the answer when no control has the focus, as a null pointer matches no address above.
    return "Gear Data Form";
}

}  // namespace

std::string focused_help_topic(const program& p) {
    const toolkit::form* f = p.app.active_form();
    if (f == &p.gear_data) return gear_form_topic(p.gear_data, f->active_control());
    const std::vector<std::pair<const toolkit::form*, const char*>> dialogs = {
        {&p.file_plot, "Plot To File"},
        {&p.screen_plot_options, "Plot To Screen"},
        {&p.plot_colours, "Plot Colors"},
        {&p.line_options, "Plot Line Options"},
        {&p.increment_options, "Generation Increment"},
        {&p.file_names, "File Name Form"},
        {&p.about, "About"},
    };
    for (const auto& [dialog, topic] : dialogs)
        if (f == dialog) return topic;
    // A null active form ends here too.
    return "Contents";
}

}  // namespace pinaxel::forms

/*
 * Turns the selected wire list line into the height of the wire's top and a circle centred on +y.
 */
#include "screenplot/wire_mark.h"
#include "design/wire_line.h"

namespace pinaxel {

// Ignores the ticked and enabled flags, which draw_wire_mark checks.
float wire_top_distance(const plot_choices& choices, int gear) {
    const std::string& line = choices.wire_line[gear];
    return static_cast<float>(wiredist(line) + wiresize(line) / 2);
}

void draw_wire_mark(screen_plot& plot, int gear) {
    const plot_choices& c = plot.choices;
    // Both flags matter: leaving the one-space view disables the box but keeps its tick.
    if (!c.wire_enabled[gear] || !c.wire_ticked[gear] || c.wire_line[gear].empty()) return;
    const std::string& line = c.wire_line[gear];
    plot.screen().circle(0, static_cast<float>(wiredist(line)),
                         static_cast<float>(wiresize(line) / 2), plot.curcolor);
}

}  // namespace pinaxel

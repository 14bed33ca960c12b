// A stand-in for the program's Plot, To Screen in a real terminal, for the end-to-end
// tests: a character screen that says "FORMS READY", and on the key p the screen plot of a
// generated gear (20 teeth, P 10, 20 degrees, at .001) as a whole gear in mode 12 and in
// gear 1's colour 12, drawn by plotscreen2 through the terminal graphics display. The key
// that ends the plot (Ctrl+S saves it first) brings the character screen back as it was;
// q ends the program with status 0.

#include <cstdio>
#include <exception>
#include <string_view>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "platform/interaction.h"
#include "platform/terminal/terminal_graphics_display.h"
#include "platform/terminal/terminal_screen.h"
#include "screenplot/screen_plot.h"

namespace {

using namespace pinaxel;
using namespace std::chrono_literals;

void show_text(terminal::terminal_screen& screen, std::string_view text) {
    toolkit::cell_grid grid(toolkit::screen_rows, toolkit::screen_columns, {' ', 0, 7});
    for (std::size_t i = 0; i < text.size(); ++i) grid.at(2, 2 + int(i)).character = std::uint8_t(text[i]);
    screen.present(grid, {});
}

bool is_key(const std::optional<toolkit::input_event>& event, char c) {
    const auto* k = event ? std::get_if<toolkit::key_event>(&*event) : nullptr;
    return k && k->code == toolkit::key::character && k->character == std::uint8_t(c);
}

}  // namespace

int main() {
    try {
        silent_interaction io;
        gear_set gears;
        gears.records[0] = testing::standard_gear();
        gears.records[0].plot_colour = 12;
        generation_context context;
        if (!generate_gear(gears.records[0], gears.forms[0], ".001", context, io).completed) {
            std::fprintf(stderr, "graphics_display_demo: the gear did not generate\n");
            return 1;
        }
        plot_choices choices;
        choices.type = plot_type::whole_tooth;
        choices.gear[0] = true;

        terminal::terminal_screen screen;
        terminal::terminal_graphics_display display{screen, terminal::standard_terminal(),
                                                    local_files()};
        show_text(screen, "FORMS READY");
        for (;;) {
            const auto event = screen.next_event(60s);
            if (!event || std::holds_alternative<toolkit::hangup_event>(*event) || is_key(event, 'q'))
                break;
            if (!is_key(event, 'p')) continue;
            screen_plot plot{display, io, gears, choices, 12};
            plotscreen2(plot);  // ends in text mode: the character screen comes back
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "graphics_display_demo: %s\n", failure.what());
        return 1;
    }
    return 0;
}

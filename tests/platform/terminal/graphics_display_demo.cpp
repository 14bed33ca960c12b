// A stand-in for a plot in the real terminal, for the end-to-end tests: a character screen
// that says "FORMS READY", and on the key p a screen plot through the terminal graphics
// display: a 20-tooth gear outline in yellow (colour 14) with a red (12) pitch circle in
// mode 12, and the prompt line at the top. Any key ends the plot (Ctrl+S saves it first)
// and the character screen comes back as it was; q ends the program with status 0.

#include <cmath>
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/terminal/terminal_graphics_display.h"
#include "platform/terminal/terminal_screen.h"

namespace {

using namespace pinaxel;
using namespace std::chrono_literals;

void show_text(terminal::terminal_screen& screen, std::string_view text) {
    toolkit::cell_grid grid(toolkit::screen_rows, toolkit::screen_columns, {' ', 0, 7});
    for (std::size_t i = 0; i < text.size(); ++i) grid.at(2, 2 + int(i)).character = std::uint8_t(text[i]);
    screen.present(grid, {});
}

void draw_gear(graphics::framebuffer& fb) {
    fb.set_viewport({32, 24, 608, 456});
    fb.set_window(-2.8f, -2.1f, 2.8f, 2.1f);
    constexpr int teeth = 20;
    constexpr int points = 20000;
    for (int i = 0; i < points; ++i) {
        const float a = float(i) * 6.2831853f / float(points);
        const float r = 1.75f + 0.18f * std::cos(float(teeth) * a);
        fb.pset(r * std::cos(a), r * std::sin(a), 14);
    }
    fb.circle(0.f, 0.f, 1.75f, 12);
    fb.locate(1, 1);
    fb.print("press any key to continue", 15);
}

bool is_key(const std::optional<toolkit::input_event>& event, char c) {
    const auto* k = event ? std::get_if<toolkit::key_event>(&*event) : nullptr;
    return k && k->code == toolkit::key::character && k->character == std::uint8_t(c);
}

}  // namespace

int main() {
    try {
        terminal::terminal_screen screen;
        terminal::terminal_graphics_display display{screen, terminal::standard_terminal(),
                                                    local_files()};
        show_text(screen, "FORMS READY");
        for (;;) {
            const auto event = screen.next_event(60s);
            if (!event || std::holds_alternative<toolkit::hangup_event>(*event) || is_key(event, 'q'))
                break;
            if (!is_key(event, 'p')) continue;
            if (display.enter_mode(12)) {
                draw_gear(display.screen());
                display.wait_for_key(std::nullopt);
            }
            // The character screen comes back as it was, drawn again by the terminal.
            display.text_mode();
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "graphics_display_demo: %s\n", failure.what());
        return 1;
    }
    return 0;
}

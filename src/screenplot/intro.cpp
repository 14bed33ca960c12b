#include "screenplot/intro.h"

#include <cmath>
#include <string>
#include <string_view>

#include "generation/generate_gear.h"
#include "geometry/gear_values.h"
#include "platform/number_text.h"
#include "screenplot/video_modes.h"

namespace pinaxel {

namespace {

std::array<std::int16_t, intro_table_size> generate_intro_table() {
    // 8 teeth at P = 8 / 2000: pitch diameter 2000 drawing units, the "20" preset's
    // full-depth proportions, generated one unit per row.
    gear_set set;
    gear_record& r = set.records[0];
    r.tooth_count = 8;
    r.diametral_pitch = 0.004;
    r.pressure_angle = 20;
    silent_interaction io;  // a fixed, valid gear: nothing to say or ask
    apply_as_displayed(set, calculate_values(r, 0, "20", io));
    generation_context ctx;
    generate_gear(r, set.forms[0], "1", ctx, io);

    // Row k of the form lies at form_base_height + k, just above 635 + k. The first row
    // a step reached (where the fillet meets the root land) and the last (the tip corner)
    // lie on the root and tip arcs, which the drawing draws as arcs.
    std::array<std::int16_t, intro_table_size> table{};
    const auto& rows = set.forms[0].rows;
    int first = 0;
    while (first < static_cast<int>(rows.size()) && !(rows[first].x > 0)) ++first;
    const int last = static_cast<int>(rows.size()) - 1;
    for (int i = first + 1; i < last && i < intro_table_size; ++i)
        if (rows[i].x > 0) table[i] = static_cast<std::int16_t>(std::nearbyint(rows[i].x));
    return table;
}

struct intro_layout {
    int banner_colour;
    int text_colour;  // title and tooth points
    std::uint8_t banner_character;
    int intro_row;
};

// PINAXEL in runs of the banner character ('#' here), five rows from column 11.
constexpr std::string_view banner[5] = {
    "#####   ######  ###  ##   ####   ##  ##  ######  ##",
    "##  ##    ##    #### ##  ##  ##   ####   ##      ##",
    "#####     ##    ## ####  ######    ##    #####   ##",
    "##        ##    ##  ###  ##  ##   ####   ##      ##",
    "##      ######  ##   ##  ##  ##  ##  ##  ######  ######",
};
constexpr int banner_column = 11;
constexpr std::string_view title = "INVOLUTE SPUR GEAR DESIGN";
constexpr int title_column = 27;

// Arcs of the drawing: the tip, and the root circle beside the tooth up to the centre
// lines of the neighbouring spaces (3/8 and 5/8 of pi).
struct intro_arc {
    float radius, start, end;
};
constexpr intro_arc arcs[] = {
    {1250, 1.51717f, 1.62442f}, {687, 1.1781f, 1.21237f}, {687, 1.92922f, 1.9635f}};

// A dark red (red 42 of 63) for the background of the VGA intro.
constexpr graphics::vga_colour vga_background = graphics::vga_value(42, 0, 0);
// Blue, colour 1, as the EGA intro's background.
constexpr graphics::vga_colour ega_background = graphics::vga_value(0, 0, 42);

}  // namespace

const std::array<std::int16_t, intro_table_size>& intro_tooth_table() {
    static const std::array<std::int16_t, intro_table_size> table = generate_intro_table();
    return table;
}

void showintro(graphics::graphics_display& display, graphics::screen_mode vidmode) {
    using graphics::screen_mode;
    // A mode the display cannot show is drawn on the text screen.
    if (!display.enter_mode(vidmode)) display.enter_mode(screen_mode::text);
    graphics::framebuffer& screen = display.screen();
    const int foreground = screen.foreground();
    intro_layout layout{14, 15, 223, 7};
    const auto viewport = plot_viewport(screen.mode());
    switch (screen.mode()) {
    case screen_mode::vga:
        layout.intro_row = 8;
        screen.set_palette(0, vga_background);
        break;
    case screen_mode::vga_bw: layout = {foreground, foreground, 223, 8}; break;
    case screen_mode::ega: screen.set_palette(0, ega_background); break;
    case screen_mode::cga: layout = {foreground, foreground, 4, 7}; break;
    case screen_mode::text: break;
    }
    if (viewport) {
        screen.set_viewport(*viewport);
        screen.set_window(-418, 620, 442, 1265);
    }

    for (int r = 0; r < 5; ++r) {
        std::string line(banner[r]);
        for (char& c : line)
            if (c == '#') c = static_cast<char>(layout.banner_character);
        screen.locate(layout.intro_row + r, banner_column);
        screen.print(line, layout.banner_colour);
    }
    screen.locate(layout.intro_row + 5, title_column);
    screen.print(title, layout.text_colour);

    if (viewport) {
        const auto& table = intro_tooth_table();
        for (int i = 0; i < intro_table_size; ++i) {
            if (table[i] == 0) continue;
            const float y = static_cast<float>(intro_first_height + i);
            screen.pset(table[i], y, layout.text_colour);
            screen.pset(-table[i], y, layout.text_colour);
        }
        for (const intro_arc& a : arcs) screen.arc(0, 0, a.radius, a.start, a.end, 15);
    }

    display.wait_for_key(intro_wait);
    if (screen.mode() == screen_mode::vga) screen.reset_palette();
}

}  // namespace pinaxel

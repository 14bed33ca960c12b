#pragma once
// From the 16-colour text palette (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, 8..15 their bright forms) to what a terminal offers. The palette
// orders its colour bits blue-green-red, the terminal's ANSI colours red-green-blue.
//
// A terminal's own sixteen colours are whatever its palette makes them (xterm's colour 7 is
// (229, 229, 229), next to a white of 255 that the menu's access letters then vanish into).
// A 256-colour terminal also has the fixed entries 16..255: a 6 x 6 x 6 colour cube with the
// levels 0, 95, 135, 175, 215, 255 and a grey ramp 8, 18, .., 238. There every colour is shown
// as the entry nearest to its VGA value, so the screen keeps the contrast it was drawn for.

#include <cstdint>
#include <vector>

#include "graphics/framebuffer.h"

namespace pinaxel::terminal {

// The entry 16..255 of a 256-colour terminal nearest to a VGA value, by distance in eight-bit
// RGB (as graphics::eight_bit_rgb shows it); on a tie the lower entry.
// nearest_256_colour(graphics::default_vga_value(7)) == 248, the grey (168, 168, 168).
short nearest_256_colour(graphics::vga_colour vga);

// The same for a colour in eight-bit RGB (0xRRGGBB), as a picture's palette holds it:
// nearest_256_colour_of_rgb(0xAAAAAA) == 248.
short nearest_256_colour_of_rgb(std::uint32_t rgb);

// How one foreground/background pair is shown.
struct terminal_colours {
    short foreground = 7;  // terminal colour number
    short background = 0;
    bool bold = false;     // bright foreground on an 8-colour terminal
    bool reverse = false;  // light background on a terminal without colours
    friend bool operator==(const terminal_colours&, const terminal_colours&) = default;
};

// `available` is the number of colours the terminal has: 256 or more shows each palette
// colour as the entry nearest its VGA value; 16 or more as the terminal's own colour of that
// number; 8 shows a bright foreground as bold and a bright background as its dark form;
// fewer (a monochrome terminal) shows the default colours, reversed where the background
// is lighter than the foreground.
terminal_colours map_colours(std::uint8_t foreground, std::uint8_t background, int available);

// Colour pairs are made on demand, one per distinct terminal foreground/background
// combination of colours 0..255, numbered from 1 (pair 0 is the terminal's default and
// cannot be changed).
class colour_pairs {
public:
    explicit colour_pairs(int pair_limit);

    struct lookup {
        short pair = 0;
        bool is_new = false;  // the caller defines it on the terminal before use
    };
    // The pair for a combination; pair 0 once the terminal's pairs are used up.
    lookup pair_for(short foreground, short background);
    void clear();

private:
    static constexpr int colour_slots = 256;
    int limit_;
    short next_ = 1;
    std::vector<short> pairs_;  // colour_slots x colour_slots, 0 where not made yet
};

}  // namespace pinaxel::terminal

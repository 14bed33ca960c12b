#pragma once
// From the 16-colour text palette (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, 8..15 their bright forms) to what a terminal offers. The palette
// orders its colour bits blue-green-red, the terminal's ANSI colours red-green-blue.

#include <array>
#include <cstdint>

namespace pinaxel::terminal {

// How one foreground/background pair is shown.
struct terminal_colours {
    short foreground = 7;  // terminal colour number
    short background = 0;
    bool bold = false;     // bright foreground on an 8-colour terminal
    bool reverse = false;  // light background on a terminal without colours
    friend bool operator==(const terminal_colours&, const terminal_colours&) = default;
};

// `available` is the number of colours the terminal has: 16 or more shows every palette
// colour; 8 shows a bright foreground as bold and a bright background as its dark form;
// fewer (a monochrome terminal) shows the default colours, reversed where the background
// is lighter than the foreground.
terminal_colours map_colours(std::uint8_t foreground, std::uint8_t background, int available);

// Colour pairs are made on demand, one per distinct terminal foreground/background
// combination, numbered from 1 (pair 0 is the terminal's default and cannot be changed).
class colour_pairs {
public:
    explicit colour_pairs(int pair_limit) : limit_(pair_limit) {}

    struct lookup {
        short pair = 0;
        bool is_new = false;  // the caller defines it on the terminal before use
    };
    // The pair for a combination; pair 0 once the terminal's pairs are used up.
    lookup pair_for(short foreground, short background);
    void clear();

private:
    static constexpr int colour_slots = 16;
    int limit_;
    short next_ = 1;
    std::array<short, colour_slots * colour_slots> pairs_{};
};

}  // namespace pinaxel::terminal

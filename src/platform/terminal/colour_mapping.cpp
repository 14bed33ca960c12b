#include "platform/terminal/colour_mapping.h"

namespace pinaxel::terminal {
namespace {

// Palette colour (blue bit 1, green 2, red 4, bright 8) to ANSI order (red 1, green 2,
// blue 4, bright 8).
short ansi_of(std::uint8_t palette) {
    short ansi = short(palette & 8);
    if (palette & 1) ansi |= 4;
    if (palette & 2) ansi |= 2;
    if (palette & 4) ansi |= 1;
    return ansi;
}

// Rough brightness for a monochrome terminal: bright colours and light grey count as light.
bool is_light(std::uint8_t palette) { return palette >= 7; }

}  // namespace

terminal_colours map_colours(std::uint8_t foreground, std::uint8_t background, int available) {
    foreground &= 15;
    background &= 15;
    if (available >= 16) return {ansi_of(foreground), ansi_of(background), false, false};
    if (available >= 8) {
        return {short(ansi_of(foreground) & 7), short(ansi_of(background) & 7),
                (foreground & 8) != 0, false};
    }
    return {-1, -1, false, is_light(background) && !is_light(foreground)};
}

colour_pairs::lookup colour_pairs::pair_for(short foreground, short background) {
    // -1, the terminal's default colour, only occurs on a monochrome terminal: pair 0.
    if (foreground < 0 || background < 0 || foreground >= colour_slots ||
        background >= colour_slots)
        return {0, false};
    short& slot = pairs_[std::size_t(foreground) * colour_slots + std::size_t(background)];
    if (slot != 0) return {slot, false};
    if (next_ >= limit_) return {0, false};
    slot = next_++;
    return {slot, true};
}

void colour_pairs::clear() {
    pairs_.fill(0);
    next_ = 1;
}

}  // namespace pinaxel::terminal

#include "terminal/colour_mapping.h"

#include <algorithm>
#include <array>
#include <limits>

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

struct rgb {
    int red, green, blue;  // 0..255
};

// Entries 16..231 of the cube are 16 + 36 r + 6 g + b; 232..255 the greys.
rgb rgb_of_entry(int entry) {
    static constexpr int cube_level[6] = {0, 95, 135, 175, 215, 255};
    if (entry >= 232) {
        const int grey = 8 + 10 * (entry - 232);
        return {grey, grey, grey};
    }
    const int n = entry - 16;
    return {cube_level[n / 36], cube_level[n / 6 % 6], cube_level[n % 6]};
}

int squared_distance(rgb a, rgb b) {
    const int r = a.red - b.red, g = a.green - b.green, bl = a.blue - b.blue;
    return r * r + g * g + bl * bl;
}

// The entry 16..255 nearest to a colour; on a tie the lower entry.
short nearest_entry(rgb wanted) {
    short best = 16;
    int best_distance = std::numeric_limits<int>::max();
    for (int entry = 16; entry < 256; ++entry) {
        const int d = squared_distance(wanted, rgb_of_entry(entry));
        if (d < best_distance) {
            best_distance = d;
            best = short(entry);
        }
    }
    return best;
}

// The sixteen colours' entries, worked out once: every cell drawn looks two of them up.
const std::array<short, 16>& vga_entries() {
    static const std::array<short, 16> entries = [] {
        std::array<short, 16> e{};
        for (int c = 0; c < 16; ++c)
            e[std::size_t(c)] = nearest_256_colour(graphics::default_vga_value(std::uint8_t(c)));
        return e;
    }();
    return entries;
}

}  // namespace

short nearest_256_colour(graphics::vga_colour vga) {
    return nearest_256_colour_of_rgb(graphics::eight_bit_rgb(vga));
}

short nearest_256_colour_of_rgb(std::uint32_t value) {
    return nearest_entry({int(value >> 16 & 255), int(value >> 8 & 255), int(value & 255)});
}

terminal_colours map_colours(std::uint8_t foreground, std::uint8_t background, int available) {
    foreground &= 15;
    background &= 15;
    if (available >= 256) {
        return {vga_entries()[foreground], vga_entries()[background], false, false};
    }
    if (available >= 16) return {ansi_of(foreground), ansi_of(background), false, false};
    if (available >= 8) {
        return {short(ansi_of(foreground) & 7), short(ansi_of(background) & 7),
                (foreground & 8) != 0, false};
    }
    return {-1, -1, false, is_light(background) && !is_light(foreground)};
}

// The screen library numbers pairs with a short: no more than 32767 whatever the terminal
// says (a 256-colour terminfo entry may claim 65536).
colour_pairs::colour_pairs(int pair_limit)
    : limit_(std::min(pair_limit, int(std::numeric_limits<short>::max()))),
      pairs_(std::size_t(colour_slots) * colour_slots, 0) {}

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
    std::fill(pairs_.begin(), pairs_.end(), short(0));
    next_ = 1;
}

}  // namespace pinaxel::terminal

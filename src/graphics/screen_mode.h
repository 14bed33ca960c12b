#pragma once
// The screen modes of the old PC displays a plot can use, best first, and their numbers
// as the configuration file, the design files and the batch tool's --video-mode write
// them. Only those edges see the numbers; everything inside passes the enum.
//
//   graphics::screen_mode_number(graphics::screen_mode::ega)   // 9
//   graphics::screen_mode_from_number(7)                       // std::nullopt

#include <array>
#include <cstdint>
#include <optional>

namespace pinaxel::graphics {

enum class screen_mode : std::int16_t {
    vga = 12,     // 640x480, 16 colours
    vga_bw = 11,  // 640x480, 2 colours
    ega = 9,      // 640x350, 16 colours
    cga = 2,      // 640x200, 2 colours
    text = 0,     // the monochrome character screen, no graphics
};

// The modes that draw graphics, best first (the character screen draws none).
inline constexpr std::array<screen_mode, 4> graphics_modes{screen_mode::vga, screen_mode::vga_bw,
                                                           screen_mode::ega, screen_mode::cga};

constexpr std::int16_t screen_mode_number(screen_mode mode) {
    return static_cast<std::int16_t>(mode);
}

// The mode a number stands for; nothing for a number that is no screen mode.
constexpr std::optional<screen_mode> screen_mode_from_number(std::int16_t number) {
    switch (number) {
    case 12: return screen_mode::vga;
    case 11: return screen_mode::vga_bw;
    case 9: return screen_mode::ega;
    case 2: return screen_mode::cga;
    case 0: return screen_mode::text;
    default: return std::nullopt;
    }
}

}  // namespace pinaxel::graphics

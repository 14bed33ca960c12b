#pragma once
// The program-wide values the forms share for the whole run: the three gears with their
// tooth forms and mould allowances, and the graphics screen mode used for plots.

#include <cstdint>

#include "geometry/gear_record.h"

namespace pinaxel::forms {

// Screen modes of the graphics display, best first; 0 is the monochrome (text) mode.
inline constexpr std::int16_t mode_vga = 12;     // 640x480, 16 colours
inline constexpr std::int16_t mode_vga_bw = 11;  // 640x480, 2 colours
inline constexpr std::int16_t mode_ega = 9;      // 640x350, 16 colours
inline constexpr std::int16_t mode_cga = 2;      // 640x200, 2 colours
inline constexpr std::int16_t mode_monochrome = 0;
// A video request meaning "no mode asked for": above every mode, so the best one is taken.
inline constexpr std::int16_t no_video_request = 15;

struct application_state {
    gear_set gears;
    std::int16_t vidmode = mode_monochrome;   // mode the screen plots use
    std::int16_t bestmode = mode_monochrome;  // best mode the display accepted at start-up
};

}  // namespace pinaxel::forms

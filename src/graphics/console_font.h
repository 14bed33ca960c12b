#pragma once
// The bitmap fonts of the graphics screen's text: the VGA console fonts in the three cell
// heights of the screen modes (8 x 16 for 640 x 480, 8 x 14 for 640 x 350, 8 x 8 for
// 640 x 200), one glyph per code page 437 byte. The tables are converted from the
// system's console fonts when the program is built (psf_to_cpp.py).
//
//   auto rows = glyph(16, 'A');   // 16 bytes, top row first, bit 7 the leftmost pixel

#include <cstdint>
#include <span>

namespace pinaxel::graphics {

extern const std::uint8_t console_font_8x16[256 * 16];
extern const std::uint8_t console_font_8x14[256 * 14];
extern const std::uint8_t console_font_8x8[256 * 8];

// The pixel rows of a character in the font of a cell height (16, 14 or 8; any other
// height gets the 8 x 16 font).
inline std::span<const std::uint8_t> glyph(int cell_height, std::uint8_t code) {
    switch (cell_height) {
    case 14: return {console_font_8x14 + code * 14, 14};
    case 8: return {console_font_8x8 + code * 8, 8};
    default: return {console_font_8x16 + code * 16, 16};
    }
}

}  // namespace pinaxel::graphics

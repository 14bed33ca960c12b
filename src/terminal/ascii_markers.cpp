#include "terminal/ascii_markers.h"

#include "platform/cp437.h"

namespace pinaxel::terminal {

char32_t shown_character(std::uint8_t cp437, bool unicode) {
    if (!unicode) {
        switch (cp437) {
        case 0x10:               // ► focus, right of a menu item with a submenu
        case 0x1A: return U'>';  // →
        case 0x11:               // ◄
        case 0x1B: return U'<';  // ←
        case 0x07: return U'*';  // • a chosen radio button
        case 0x18:               // ↑
        case 0x1E: return U'^';  // ▲
        case 0x19:               // ↓
        case 0x1F: return U'v';  // ▼
        case 0xFE:               // ■ the thumb of a scroll bar
        case 0xDB: return U'#';  // █
        case 0xB0:               // ░ the track of a scroll bar
        case 0xB1:               // ▒
        case 0xB2: return U':';  // ▓
        case 0xFB: return U'x';  // √ a ticked menu item
        case 0xB3:               // │
        case 0xBA: return U'|';  // ║
        case 0xC4:               // ─
        case 0xCD: return U'-';  // ═
        default: break;
        }
        // The other lines of boxes (0xB4 to 0xDA) are corners, tees and crossings.
        if (cp437 >= 0xB4 && cp437 <= 0xDA) return U'+';
    }
    return cp437_to_unicode(cp437);
}

}  // namespace pinaxel::terminal

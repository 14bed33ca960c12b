#include "terminal/ascii_markers.h"

#include <gtest/gtest.h>

namespace pinaxel::terminal {
namespace {

// What a terminal without UTF-8 is sent for the screen's markers and frames, and that a
// UTF-8 terminal gets each of them as its own character.
TEST(AsciiMarkers, MarkersAndFramesInAsciiOnlyWithoutUnicode) {
    struct marker {
        std::uint8_t cp437;
        char32_t unicode;
        char32_t ascii;
    };
    for (const marker& m :
         {marker{0x10, U'►', U'>'}, marker{0x11, U'◄', U'<'}, marker{0x07, U'•', U'*'},
          marker{0x18, U'↑', U'^'}, marker{0x19, U'↓', U'v'}, marker{0xFE, U'■', U'#'},
          marker{0xB0, U'░', U':'}, marker{0xFB, U'√', U'x'}, marker{0xDA, U'┌', U'+'},
          marker{0xC4, U'─', U'-'}, marker{0xB3, U'│', U'|'}, marker{0xD9, U'┘', U'+'}}) {
        EXPECT_EQ(shown_character(m.cp437, true), m.unicode) << int(m.cp437);
        EXPECT_EQ(shown_character(m.cp437, false), m.ascii) << int(m.cp437);
    }
    // Letters of the upper half stay as they are; they come only from what was typed.
    EXPECT_EQ(shown_character(0x81, false), U'ü');
    EXPECT_EQ(shown_character('A', false), U'A');
}

}  // namespace
}  // namespace pinaxel::terminal

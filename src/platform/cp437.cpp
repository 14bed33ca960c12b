/*
 * Maps code page 437 bytes to Unicode characters and back, and converts whole texts between CP437
 * and UTF-8. The constant glyph tables serve both directions: a byte indexes them directly, while
 * a character is found by searching the upper table. Text going out is encoded one byte at a time;
 * text coming in is decoded one character at a time and each result is looked up. No state is kept
 * between calls, so they can come in any order.
 */
#include "platform/cp437.h"

#include <array>

namespace pinaxel {
namespace {

// Bytes 0..31: the glyphs of the control range (0 shown blank).
constexpr std::array<char32_t, 32> low_glyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

// Bytes 128..255 (255, the no-break space, shown as a plain blank).
constexpr std::array<char32_t, 128> high_glyphs = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U' ',
};

}  // namespace

char32_t cp437_to_unicode(std::uint8_t byte) {
    if (byte < 32) return low_glyphs[byte];
    // Must come before the ASCII test below, which would return 127 as the control character DEL
    // instead of its glyph.
    if (byte == 127) return U'\u2302';
    if (byte < 128) return char32_t(byte);
    return high_glyphs[byte - 128];
}

// The glyphs of bytes 1..31 and 127 are not searched, so U+263A gives nothing although byte 1
// shows it. U+00FC sits at index 1 of the upper table and gives 129 (0x81).
std::optional<std::uint8_t> unicode_to_cp437(char32_t character) {
    if (character >= 32 && character < 127) return std::uint8_t(character);
    // 255 stays out: it shows as a blank, and a typed blank is byte 32.
    for (std::size_t i = 0; i + 1 < high_glyphs.size(); ++i)
        if (high_glyphs[i] == character) return std::uint8_t(128 + i);
    return std::nullopt;
}

std::string cp437_text_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, 0xF8 would be negative and pass the ASCII test below, hence the
        // unsigned value.
        const auto byte = static_cast<std::uint8_t>(ch);
        if (byte < 128) {
            out += ch;
        } else {
            // The table holds a plain blank for 255, so the no-break space is put in here.
            out += utf8(byte == 255 ? U'\u00A0' : high_glyphs[byte - 128]);
        }
    }
    return out;
}

// The lead byte's high bits tell the sequence length, and each following byte carries six bits:
// U+00B0 gives 0xC0 | 2 and 0x80 | 0x30, the bytes C2 B0.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

namespace {

// The next character of a UTF-8 text, nothing for a malformed or overlong sequence.
std::optional<char32_t> next_character(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return std::uint8_t(text[i]); };
    // Needs at < text.size(), which the loop in utf8_to_cp437 ensures.
    const std::uint8_t lead = byte(at);
    int length = lead < 0x80             ? 1
                 : (lead & 0xE0) == 0xC0 ? 2
                 : (lead & 0xF0) == 0xE0 ? 3
                 : (lead & 0xF8) == 0xF0 ? 4
                                         : 0;
    // Refuses a stray continuation byte (length 0) and a sequence cut off by the end of the text,
    // before any byte past it is read.
    if (length == 0 || at + std::size_t(length) > text.size()) return std::nullopt;
    // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2 to 4. A single
    // byte is taken whole, since 0x3F would turn 'A' (0x41) into 1.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + std::size_t(i)) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(at + std::size_t(i)) & 0x3F);
    }
    // Indexed by length: C1 81 decodes to 0x41, below the 0x80 that two bytes must reach, so it is
    // refused as overlong.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length]) return std::nullopt;
    at += std::size_t(length);
    return c;
}

}  // namespace

// All or nothing: the first character that fails discards the text built so far, while an empty
// text gives an empty string. Surrogates, which the decoder lets through, are refused by the table
// lookup.
std::optional<std::string> utf8_to_cp437(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = next_character(text, at);
        if (!c) return std::nullopt;
        const std::optional<std::uint8_t> byte = unicode_to_cp437(*c);
        if (!byte) return std::nullopt;
        out += char(*byte);
    }
    return out;
}

}  // namespace pinaxel

#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace pinaxel {
namespace {

TEST(Cp437, ShowsTheCharactersTheFormsUse) {
    struct row {
        int byte;
        char32_t shown;
    };
    const row table[] = {
        {0, U' '},        {255, U' '},      {32, U' '},       {'A', U'A'},      {'~', U'~'},
        {219, U'\u2588'}, {176, U'\u2591'}, {17, U'\u25C4'},  {16, U'\u25BA'},  {1, U'\u263A'},
        {127, U'\u2302'}, {128, U'\u00C7'}, {130, U'\u00E9'}, {179, U'\u2502'}, {196, U'\u2500'},
        {201, U'\u2554'}, {227, U'\u03C0'}, {248, U'\u00B0'}, {254, U'\u25A0'}, {158, U'\u20A7'},
    };
    for (const auto& r : table)
        EXPECT_EQ(cp437_to_unicode(std::uint8_t(r.byte)), r.shown) << "byte " << r.byte;
}

TEST(Cp437, EveryByteShowsOneDistinctPrintableCharacter) {
    std::set<char32_t> seen;
    for (int b = 1; b < 255; ++b) {
        const char32_t c = cp437_to_unicode(std::uint8_t(b));
        EXPECT_TRUE(c >= 32 && c != 127 && !(c >= 0x80 && c < 0xA0)) << "byte " << b;
        EXPECT_TRUE(seen.insert(c).second) << "byte " << b << " repeats a character";
    }
}

TEST(Cp437, TypedCharactersComeBackAsTheirBytes) {
    for (int b = 32; b < 255; ++b) {
        if (b == 127) continue;
        const auto back = unicode_to_cp437(cp437_to_unicode(std::uint8_t(b)));
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, b);
    }
    EXPECT_FALSE(unicode_to_cp437(U'\t'));
    EXPECT_FALSE(unicode_to_cp437(U'\u263A'));  // a control-range glyph is not typed text
    EXPECT_FALSE(unicode_to_cp437(U'\u20AC'));  // the euro sign is not in the code page
}

TEST(Cp437, EncodesUtf8) {
    EXPECT_EQ(utf8(U'A'), "A");
    EXPECT_EQ(utf8(U'\u00E9'), "\xC3\xA9");
    EXPECT_EQ(utf8(U'\u2588'), "\xE2\x96\x88");
    EXPECT_EQ(utf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

// Stored texts as UTF-8: the degree sign of a pressure-angle text, a no-break space, control
// characters kept as text.
TEST(Cp437, TextsBecomeValidUtf8) {
    EXPECT_EQ(cp437_text_to_utf8("20\xF8 Stub"), "20\u00B0 Stub");
    EXPECT_EQ(cp437_text_to_utf8("a\xFF"
                                 "b"),
              "a\u00A0"
              "b");
    EXPECT_EQ(cp437_text_to_utf8(std::string("\t\0\x7F", 3)), std::string("\t\0\x7F", 3));
    EXPECT_EQ(cp437_text_to_utf8("\x80\xE3"), "\u00C7\u03C0");
}

// File names typed into the forms reach the file system in UTF-8, and names from it (the
// target of a link) come back only when every character can be typed.
TEST(Cp437, TextsGoToUtf8AndBack) {
    const std::pair<std::string, std::string> names[] = {
        {"d1.dat", "d1.dat"},
        {"zahnrad-\x81.dat", "zahnrad-\xC3\xBC.dat"},
        {"\x81n\x8B.dat", "\xC3\xBCn\xC3\xAF.dat"},
        {"\xE3r\xDB", "\xCF\x80r\xE2\x96\x88"},
    };
    for (const auto& [cp437, utf8_text] : names) {
        EXPECT_EQ(cp437_text_to_utf8(cp437), utf8_text);
        EXPECT_EQ(utf8_to_cp437(utf8_text), cp437);
    }
    for (const char* refused : {"\xE2\x82\xAC.dat", "\xC3", "\xC0\xAF",
                                "a\xBC"
                                "b",
                                "\t"})
        EXPECT_FALSE(utf8_to_cp437(refused)) << refused;
}

}  // namespace
}  // namespace pinaxel

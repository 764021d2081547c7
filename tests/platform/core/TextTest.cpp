/*
 * Feeds short literals to the string helpers and compares exact results; non-ASCII characters
 * among them show that edits aimed at ASCII leave multi-byte text whole.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(Text, SplitKeepsEmptyPartsSoThatJoinUndoesIt) {
    EXPECT_EQ(Split(";a;;b;", ';'), (std::vector<std::string>{"", "a", "", "b", ""}));
    EXPECT_EQ(Split("", ';').size(), 1u);
    EXPECT_EQ(Join(Split(";a;;b;", ';'), ";"), ";a;;b;");
}

TEST(Text, EditsLeaveOtherScriptsAlone) {
    EXPECT_EQ(Trim(" \tپ a\r\n"), "پ a");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(RemoveCharacters("a#پ;b", "#;"), "aپb");
    // '@' and '[' stand just outside A to Z, as '`' and '{' do around a to z, so a range one too
    // wide would show.
    EXPECT_EQ(ToLower("@AZ[É"), "@az[É");
    EXPECT_EQ(ToUpper("`az{é"), "`AZ{é");
}

TEST(Text, Utf8CountsCodePoints) {
    // The characters take one, two, three and four bytes, so ten bytes count as a length of 4.
    const std::string text = "aپ€😀";
    EXPECT_EQ(DecodeUtf8(text), U"aپ€😀");
    EXPECT_EQ(EncodeUtf8(U"aپ€😀"), text);
    EXPECT_EQ(Utf8Length(text), 4);
    EXPECT_EQ(Utf8Prefix(text, 2), "aپ");
    EXPECT_EQ(Utf8Prefix(text, 9), text);
}

TEST(Text, MalformedUtf8IsReplacedAndNeverSwallowsItsNeighbour) {
    // In order: a stray continuation byte, an overlong form, a cut-off sequence, a surrogate, a
    // value past U+10FFFF and a byte that UTF-8 never uses.
    for (const char* text : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(text));
        const std::u32string characters = DecodeUtf8(std::string(text) + "z");
        EXPECT_EQ(characters.front(), kReplacementCharacter);
        EXPECT_EQ(characters.back(), U'z');
    }
    EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
}

} // namespace
} // namespace redoubt

/*
 * Pins down the text helpers on UTF-8 input: counting and cutting by character, repairing broken
 * bytes, splitting, replacing and strict number parsing.
 */
#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

namespace tandix::text {
namespace {

TEST(Text, WorksInCharactersNotBytes) {
    EXPECT_EQ(Length("aé😀"), 3u);
    EXPECT_EQ(Substring("aé😀z", 1, 2), "é😀");
    EXPECT_EQ(Substring("a", 5), "");
    // Both sides go through ToUpper, so the check holds whichever way ß is upper-cased.
    EXPECT_EQ(ToUpper("éß1"), ToUpper(ToLower("Éß1")));
    EXPECT_EQ(Trim("\u3000 é x\t\n"), "é x");
    EXPECT_EQ(Category(U'😀'), "So");
    EXPECT_EQ(ToUtf16("é😀"), u"é😀");
    EXPECT_EQ(FromUtf16(u"é😀"), "é😀");
}

TEST(Text, BrokenEncodingsReadAsReplacementCharacters) {
    EXPECT_FALSE(IsValidUtf8("a\xF0\x9F"));
    // C0 cannot start a character and gives one mark; the two bytes of the cut-off F0 sequence
    // give one mark each.
    EXPECT_EQ(Decode("\xC0z\xF0\x9F"), U"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(FromUtf16(std::u16string{0xD83D, u'a', 0xD83D}), "\uFFFDa\uFFFD");
}

TEST(Text, SplitKeepsEmptyPieces) {
    EXPECT_EQ(Split(",a,,b", ','), (std::vector<std::string>{"", "a", "", "b"}));
    EXPECT_EQ(ReplaceAll("aXXbXX", "XX", "X"), "aXbX");
    EXPECT_EQ(ReplaceAll("ab", "", "X"), "ab");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // 2147483648 is one past the largest 32-bit int.
    for (const char* text : {"", "+", "+-1", "1x", "1.5", "0x10", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e39", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace tandix::text

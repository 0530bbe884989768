/*
 * Checks Base64 in both directions and the strict conversion of UTF-8 to wider units, including
 * what each decoder skips, cuts off or refuses.
 */
#include "base/base64.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

TEST(Base64, MatchesTheVectorsOfRfc4648)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xFE", "+//+"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(base64Encode(asBytes(plain)), encoded);
        EXPECT_EQ(base64Decode(encoded), toBytes(plain));
    }
}

TEST(Base64, DecodingIsLenient)
{
    // The literal is split because a D right after \xFF would be read as another hex digit.
    // Foreign characters are skipped, what follows a pad after a full group is ignored, and an
    // incomplete last group without pads is dropped.
    for (const char* text : {" QU\r\nJ*\xFF"
                             "D\n",
                             "QUJD=QUJD", "QUJDQUJ"})
        EXPECT_EQ(base64Decode(text), toBytes("ABC")) << text;
    EXPECT_EQ(base64Decode("QUJDQ="), std::nullopt);
}

TEST(Utf8, ConvertsLegalTextsOnly)
{
    EXPECT_EQ(utf8ToUtf16("\xC3\xA9\xF0\x9F\x98\x80"), (std::u16string{0xE9, 0xD83D, 0xDE00}));
    EXPECT_EQ(utf8ToUtf32("\xEF\xBF\xBF\xF0\x9F\x98\x80"), (std::u32string{0xFFFF, 0x1F600}));
    EXPECT_EQ(utf8ToUtf16(""), u"");
    // In order: an overlong slash, a surrogate, a cut sequence, a value above U+10FFFF and a stray
    // continuation byte.
    for (const char* text : {"\xC0\xAF", "\xED\xA0\x80", "a\xE2", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_FALSE(utf8ToUtf16(text));
        EXPECT_FALSE(utf8ToUtf32(text));
    }
}

TEST(Utf8, FindsAndTrimsTrailingUnits)
{
    // U+200B has no width but does not count as a space here, so trimming stops at it.
    std::u16string units = u" a\u200B \t\u00A0\u200A\u3000";
    trimTrailingUnicodeSpace(units);
    EXPECT_EQ(units, u" a\u200B");
    EXPECT_EQ(findLastNotChar(u"xyy", u'y'), 0);
    EXPECT_EQ(findLastNotChar(u"yy", u'y'), -1);
}

} // namespace
} // namespace curtain::test

#include "base/xxtea.h"
#include "files/file_utils.h"
#include "files/script_cipher.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

TEST(XXTEA, MatchesThePublishedVectors)
{
    using Block = std::array<std::uint32_t, 2>;
    const std::tuple<XXTEAKey, Block, Block> vectors[] = {
        {{0, 0, 0, 0}, {0, 0}, {0x053704ab, 0x575d8c80}},
        {{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0}, {0, 0}, {0xe28be7d1, 0x8a7246c7}},
        {{0xb979379e, 0xe973979b, 0x9e3779b9, 0x5651696b}, {0xffffffff, 0xffffffff}, {0xa80eed67, 0xc53f97e8}},
    };
    for (auto [key, block, expected] : vectors) {
        encryptXXTEABlock(block, key);
        EXPECT_EQ(block, expected);
    }
}

TEST(XXTEA, DeciphersEveryLengthAndOnlyWithItsKey)
{
    Bytes plain;
    for (std::uint8_t length = 1; length <= 100; ++length) {
        plain.push_back(length * 37);
        const Bytes ciphertext = encryptXXTEA(plain, asBytes("secret"));
        EXPECT_EQ(ciphertext.size(), (length + 3u) / 4 * 4 + 4);
        EXPECT_EQ(decryptXXTEA(ciphertext, asBytes("secret")), plain);
        EXPECT_EQ(decryptXXTEA(ciphertext, asBytes("Secret")), std::nullopt);
    }
    EXPECT_EQ(encryptXXTEA({}, asBytes("secret")), Bytes(4));
    EXPECT_EQ(decryptXXTEA(Bytes(4), asBytes("secret")), std::nullopt);
    EXPECT_EQ(decryptXXTEA({}, asBytes("secret")), std::nullopt);
}

TEST(XXTEA, AKeyIsFilledOrCutToSixteenBytes)
{
    const auto under = [](std::string_view key) { return encryptXXTEA(asBytes("plain"), asBytes(key)); };
    EXPECT_EQ(under("123456789"), under({"123456789\0\0\0\0\0\0\0", 16}));
    EXPECT_EQ(under("0123456789abcdefXXXX"), under("0123456789abcdef"));
    EXPECT_NE(under("0123456789abcdeX"), under("0123456789abcdef"));
}

TEST(ScriptCipher, OnlyFilesWithTheWholeSignAreDeciphered)
{
    const TestBundle bundle;
    const ScriptCipherInUse cipher;
    const std::pair<std::string, std::optional<Bytes>> cases[] = {
        {enciphered("return 1"), toBytes("return 1")},
        {"vfnpX and more", toBytes("vfnpX and more")},
        {"vfn", toBytes("vfn")},
        {"vfnpm", std::nullopt},
        {enciphered("return 1") + "tail", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [stored, expected] : cases) {
        bundle.write("file", stored);
        EXPECT_EQ(ZAVerizuRuza::getFileData("file"), expected) << stored;
        EXPECT_EQ(CCFileUtils::sharedFileUtils()->getFileData("file"), toBytes(stored));
    }
}

TEST(ScriptCipher, IsOffWithoutAKeyOrASign)
{
    const Bytes stored = toBytes(enciphered("return 1"));
    EXPECT_EQ(decipher(stored), stored);
    const ScriptCipherInUse cipher;
    EXPECT_TRUE(isEnciphered(stored));
    setScriptKeyAndSign("", "vfnpm");
    EXPECT_EQ(decipher(stored), stored);
    setScriptKeyAndSign("key", "");
    EXPECT_EQ(decipher(stored), stored);
}

} // namespace
} // namespace curtain::test

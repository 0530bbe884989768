#include "files/compressed_files.h"
#include "files/sample_data.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"
#include "support/scoped_setting.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using namespace ZipUtils;

Bytes digits(std::size_t count = 3000)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = '0' + i % 10;
    return bytes;
}

TEST(Inflate, ReadsZlibAndGzipWhateverTheHint)
{
    for (const char* name : {"digits.zlib", "digits.gz"}) {
        const Bytes packed = toBytes(sampleData(name));
        EXPECT_EQ(inflateMemory(packed), digits());
        for (const std::size_t hint : {0ul, 2999ul, 3000ul, SIZE_MAX})
            EXPECT_EQ(inflateMemoryWithHint(packed, hint), digits()) << hint;
    }
}

TEST(Inflate, RefusesACutOrDamagedStreamAndOneBeyondTheLimit)
{
    Bytes packed = toBytes(sampleData("digits.zlib"));
    EXPECT_EQ(inflateMemory(packed, 3000), digits());
    EXPECT_EQ(inflateMemory(packed, 2999), std::nullopt);
    EXPECT_EQ(inflateMemory(packed, 0), std::nullopt);
    for (std::size_t length = 0; length < packed.size(); ++length)
        EXPECT_EQ(inflateMemory(ByteView(packed).first(length)), std::nullopt) << length;
    packed.back() ^= 1;
    EXPECT_EQ(inflateMemory(packed), std::nullopt);
}

TEST(Deflate, WritesTheWrapperAskedFor)
{
    EXPECT_EQ(deflateMemory(digits()), toBytes(sampleData("digits.zlib")));
    for (const Bytes& content : {Bytes(), digits(1 << 20)}) {
        const Bytes packed = deflateMemory(content, Wrapper::Gzip);
        EXPECT_TRUE(asText(packed).starts_with("\x1F\x8B"));
        EXPECT_EQ(inflateMemory(packed), content);
    }
}

TEST(GZipFile, IsReadWholeOrNotAtAll)
{
    const TestBundle bundle;
    const Bytes large = deflateMemory(digits(200'000), Wrapper::Gzip);
    EXPECT_EQ(inflateGZipFile(bundle.write("large.gz", large)), digits(200'000));
    EXPECT_EQ(inflateGZipFile(bundle.write("cut.gz", ByteView(large).first(large.size() - 4))), std::nullopt);
    EXPECT_EQ(inflateGZipFile(bundle.path("missing.gz")), std::nullopt);
    EXPECT_EQ(inflateGZipFile(bundle.path()), std::nullopt);
}

TEST(CCZFile, MayBeEncipheredOrScrambledWithTheKeyOfTheSettings)
{
    const TestBundle bundle;
    const ScriptCipherInUse cipher;
    bundle.write("plain.ccz", enciphered(cczOf("pixels")));
    EXPECT_EQ(inflateCCZFile("plain.ccz"), toBytes("pixels"));

    bundle.write("scrambled.ccz", sampleData("digits_scrambled.ccz"));
    EXPECT_EQ(inflateCCZFile("scrambled.ccz"), std::nullopt);
    const ScopedSetting key1("ccz.key1", 1.0), key2("ccz.key2", 2.0), key3("ccz.key3", 3.0),
        key4("ccz.key4", 4294967294.0);
    EXPECT_EQ(inflateCCZFile("scrambled.ccz"), digits());
}

TEST(CCZFile, AWrongHeaderIsRefused)
{
    const std::tuple<const char*, std::size_t, std::uint8_t> faults[] = {
        {"signature", 2, 'X'},     {"compression", 5, 1}, {"version", 7, 3},
        {"huge length", 12, 0xFF}, {"too short", 15, 5},  {"too long", 15, 7},
    };
    const Bytes sound = toBytes(cczOf("pixels"));
    for (const auto& [what, offset, byte] : faults) {
        Bytes container = sound;
        container[offset] = byte;
        EXPECT_EQ(inflateCCZ(container), std::nullopt) << what;
    }
    for (std::size_t length = 0; length < sound.size(); ++length)
        EXPECT_EQ(inflateCCZ(ByteView(sound).first(length)), std::nullopt) << length;
}

TEST(PackedFile, IsReadNoFurtherThanItsBoundAllowsOnceItHasSeenItsStart)
{
    const TestBundle bundle;
    // The check at the end of each stream is broken, which only a reading to the end finds.
    std::string ccz = cczOf(asText(digits(200'000)));
    ccz.back() ^= 1;
    Bytes gz = deflateMemory(digits(200'000), Wrapper::Gzip);
    gz[gz.size() - 8] ^= 1;
    const std::string gzPath = bundle.write("digits.gz", gz);
    const auto readBoth = [&](std::size_t headSize, std::optional<std::size_t> most) {
        std::vector<std::optional<Bytes>> contents;
        const ContentBound bound = [&](ByteView head) {
            EXPECT_EQ(toBytes(head), digits(headSize));
            return most;
        };
        contents.push_back(inflateCCZ(asBytes(ccz), headSize, bound));
        contents.push_back(inflateGZipFile(gzPath, headSize, bound));
        return contents;
    };
    EXPECT_THAT(readBoth(10, 1000), testing::Each(digits(1000)));
    EXPECT_THAT(readBoth(10, 5), testing::Each(digits(5)));
    EXPECT_THAT(readBoth(10, std::nullopt), testing::Each(std::nullopt));
    EXPECT_THAT(readBoth(10, 200'000), testing::Each(std::nullopt));

    // A content shorter than the start is shown whole; one shorter than the ccz header says is damaged.
    const std::string pixelsGz = bundle.write("pixels.gz", deflateMemory(toBytes("pixels"), Wrapper::Gzip));
    const ContentBound anything = [](ByteView head) {
        EXPECT_EQ(asText(head), "pixels");
        return std::optional<std::size_t>(SIZE_MAX);
    };
    EXPECT_EQ(inflateCCZ(asBytes(cczOf("pixels")), 52, anything), toBytes("pixels"));
    EXPECT_EQ(inflateGZipFile(pixelsGz, 52, anything), toBytes("pixels"));
    Bytes claimsMore = toBytes(cczOf("pixels"));
    claimsMore[15] = 7;
    EXPECT_EQ(inflateCCZ(claimsMore, 52, anything), std::nullopt);
    EXPECT_EQ(inflateCCZ(claimsMore, 6, anything), std::nullopt);
}

} // namespace
} // namespace curtain::test

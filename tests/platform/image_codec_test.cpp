/*
 * Decodes small PNG, JPEG, TIFF and WebP samples and checks their corner colours, then turns to
 * input that must be refused: files cut short, sizes too large and JPEGs of too many scans. The
 * coloured samples show the same four quarters, so one helper judges both decoded files and files
 * that the encoders wrote. Where a picture is refused for its size, the tests also read the size
 * it claimed, which decodeImage hands out beside its empty result.
 */
#include "platform/image_codec.h"
#include "support/hex.h"
#include "support/sample_images.h"
#include "support/scoped_setting.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

using platform::Bitmap;

struct Sample {
    const char* name;
    bool hasAlpha;
};

constexpr Sample kSamples[] = {
    {"quarters.png", true},  {"quarters_16bit.png", true},    {"quarters_palette.png", false},
    {"quarters.jpg", false}, {"quarters_cmyk.jpg", false},    {"quarters.tiff", true},
    {"quarters.webp", true}, {"quarters_opaque.tiff", false},
};

// Each pixel takes four bytes: with rows of 64 bytes, pixel (15, 15) starts at 15 * 64 + 15 * 4 =
// 1020. An offset past the pixels throws from at() and fails the test.
ccColor4B pixelAt(const Bitmap& bitmap, int x, int y)
{
    const std::uint8_t* pixel = &bitmap.pixels.at(y * bitmap.bytesPerRow() + x * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Takes the bitmap by value because it premultiplies it before comparing. One corner of each
// quarter is read; with alpha, the last holds 200, 100, 50 at alpha 128, which becomes about 100,
// 50, 25 (200 * 128 / 255 = 100.4).
void expectQuarters(std::optional<Bitmap> bitmap, bool hasAlpha)
{
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, 16);
    ASSERT_EQ(bitmap->height, 16);
    EXPECT_EQ(bitmap->alpha != Bitmap::Alpha::Opaque, hasAlpha);
    bitmap->premultiply();
    EXPECT_TRUE(isNear(pixelAt(*bitmap, 0, 0), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(isNear(pixelAt(*bitmap, 15, 0), ccc4(0, 255, 0, 255)));
    EXPECT_TRUE(isNear(pixelAt(*bitmap, 0, 15), ccc4(0, 0, 255, 255)));
    EXPECT_TRUE(isNear(pixelAt(*bitmap, 15, 15), hasAlpha ? ccc4(100, 50, 25, 128) : ccc4(200, 100, 50, 255)));
}

TEST(ImageCodec, DecodesTheFilesOfAnotherTool)
{
    for (const auto& [name, hasAlpha] : kSamples) {
        SCOPED_TRACE(name);
        expectQuarters(platform::decodeImage(sampleImage(name)), hasAlpha);
    }
    auto grey = platform::decodeImage(sampleImage("grey.tiff")).value();
    grey.premultiply();
    EXPECT_TRUE(isNear(pixelAt(grey, 3, 3), ccc4(100, 100, 100, 128)));
}

TEST(ImageCodec, RefusesFilesCutShortAndSurvivesDamageInSilence)
{
    testing::internal::CaptureStderr();
    for (const auto& [name, hasAlpha] : kSamples) {
        const Bytes file = sampleImage(name);
        // The last bytes of some formats hold no pixels.
        for (std::size_t length = 0; length < file.size() * 2 / 3; ++length)
            EXPECT_FALSE(platform::decodeImage(toBytes(ByteView(file).first(length)))) << name << " cut to " << length;
        for (std::size_t at = 0; at < file.size(); ++at) {
            Bytes damaged = file;
            // Flips the highest and the lowest bit, so the byte is sure to change: 0xff becomes
            // 0x7e. The result is ignored, because a damaged file may still decode; the call just
            // has to return and print nothing.
            damaged[at] ^= 0x81;
            platform::decodeImage(damaged);
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ImageCodec, RefusesASizeThatNoMemoryHoldsBeforeAllocating)
{
    Bytes file = sampleImage("quarters.jpg");
    const std::size_t frameHeader = asText(file).find("\xff\xc0");
    // After the two marker bytes come two of length and one of precision, then two each for height
    // and width, which this sets to 0xf0f0.
    std::fill_n(&file.at(frameHeader + 5), 4, 0xf0); // 61,680 pixels each way
    platform::PictureSize claimed;
    EXPECT_FALSE(platform::decodeImage(file, &claimed));
    EXPECT_EQ(claimed.width, 61680);
    EXPECT_FALSE(Bitmap::blank(65536, 1, Bitmap::Alpha::Opaque));
    EXPECT_TRUE(Bitmap::blank(65535, 1, Bitmap::Alpha::Opaque));
}

TEST(ImageCodec, RefusesAPicturePastTheBoundFromItsHeaderInEveryFormat)
{
    // 80 bytes that claim 16,384 x 16,384 one-bit pixels: 1 GiB once decoded, though the data is cut short.
    const Bytes claimsAGigabyte = fromHex("89504e470d0a1a0a0000000d49484452 0000400000004000010000000081b32d"
                                          "290000001749444154789c63601805a3 60148c8251300a46c188030008010001"
                                          "4cec890a0000000049454e44ae426082");
    platform::PictureSize claimed;
    EXPECT_FALSE(platform::decodeImage(claimsAGigabyte, &claimed));
    EXPECT_EQ(claimed.width, 16384);
    EXPECT_EQ(claimed.height, 16384);

    // Each sample is 16 x 16, 1,024 bytes of pixels.
    for (const double bound : {1023.0, 1024.0}) {
        // One byte too few, then exactly enough: a picture that equals the bound is still decoded.
        const ScopedSetting setting("image.maxBitmapBytes", bound);
        for (const auto& [name, hasAlpha] : kSamples) {
            SCOPED_TRACE(name);
            // Cleared each time, since a successful decoding must leave it at zero while a refusal
            // reports 16.
            claimed = {};
            const bool isDecoded = platform::decodeImage(sampleImage(name), &claimed).has_value();
            EXPECT_EQ(isDecoded, bound == 1024);
            EXPECT_EQ(claimed.width, isDecoded ? 0 : 16);
        }
    }
}

/// A progressive grey JPEG of one block of zero coefficients in so many scans: the first of the DC, then for each AC
/// coefficient a first scan at the lowest precision and its refinements, as far as a valid progression goes.
Bytes progressiveJpeg(int scans)
{
    Bytes file = fromHex("ffd8");
    // The length counts its own two bytes and the payload, but not the marker: a payload of 65
    // bytes gives 67. A scan's coded data follows outside that count.
    const auto segment = [&](std::uint8_t marker, const Bytes& payload, const char* data = "") {
        const auto length = static_cast<std::uint16_t>(payload.size() + 2);
        file.insert(file.end(), {0xff, marker, std::uint8_t(length >> 8), std::uint8_t(length)});
        file.insert(file.end(), payload.begin(), payload.end());
        const Bytes bits = fromHex(data);
        file.insert(file.end(), bits.begin(), bits.end());
    };
    Bytes table(65, 1);
    table[0] = 0;
    segment(0xdb, table);
    segment(0xc2, fromHex("08 0008 0008 01 011100"));
    segment(0xc4, fromHex("00 01000000000000000000000000000000 00")); // DC: one code, 0
    segment(0xc4, fromHex("10 0000000f000000000000000000000000 00102030405060708090a0b0c0d0e0")); // AC: runs of ends
    segment(0xda, fromHex("01 0100 00 00 00"), "7f");
    for (int coefficient = 1; coefficient < 64; ++coefficient) {
        // A coefficient's first scan has high 0 and low 13; then come 13 to 12, 12 to 11 and so on
        // down to 1 to 0. That is 14 scans for each of 63 coefficients, 882 in all, or 883 with
        // the DC scan. Once the count runs out, the condition stays false for the remaining
        // coefficients.
        for (int high = 0, low = 13; low >= 0 && --scans > 0; high = low--) {
            const auto precision = static_cast<std::uint8_t>(high << 4 | low);
            segment(0xda, {1, 1, 0, std::uint8_t(coefficient), std::uint8_t(coefficient), precision}, "0f");
        }
    }
    file.insert(file.end(), {0xff, 0xd9});
    return file;
}

TEST(ImageCodec, StopsAJpegOfMoreScansThanAFewDecodingsCost)
{
    EXPECT_TRUE(platform::decodeImage(progressiveJpeg(1)));
    EXPECT_TRUE(platform::decodeImage(progressiveJpeg(64)));
    EXPECT_FALSE(platform::decodeImage(progressiveJpeg(65)));
    EXPECT_FALSE(platform::decodeImage(progressiveJpeg(883)));
}

TEST(ImageCodec, WritesWhatItCanReadBack)
{
    Bitmap bitmap = platform::decodeImage(sampleImage("quarters.png")).value();
    expectQuarters(platform::decodeImage(platform::encodeJpeg(bitmap).value()), false);
    expectQuarters(platform::decodeImage(platform::encodePng(bitmap, false).value()), false);
    bitmap.premultiply();
    expectQuarters(platform::decodeImage(platform::encodePng(bitmap).value()), true);

    EXPECT_FALSE(platform::encodePng({}));
    EXPECT_FALSE(platform::encodeJpeg({}));
}

TEST(ImageCodec, WritesAJpegLargerThanItsFirstBuffer)
{
    Bitmap noise = Bitmap::blank(100, 100, Bitmap::Alpha::Opaque).value();
    // The fourth byte of each pixel is its alpha, held at 255; the others take the low byte of i *
    // i / 7, which varies too much to compress well.
    for (std::size_t i = 0; i < noise.pixels.size(); ++i)
        noise.pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * i / 7);
    const Bitmap read = platform::decodeImage(platform::encodeJpeg(noise).value()).value();
    // The last pixel is coded at the end of the file, so it shows that the output stayed whole as
    // it grew; the tolerance of 5 allows for lossy coding.
    EXPECT_TRUE(isNear(pixelAt(read, 99, 99), pixelAt(noise, 99, 99), 5));
}

} // namespace
} // namespace curtain::test

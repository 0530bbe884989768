#include "platform/image_codec.h"
#include "support/sample_images.h"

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

ccColor4B pixelAt(const Bitmap& bitmap, int x, int y)
{
    const std::uint8_t* pixel = &bitmap.pixels.at(y * bitmap.bytesPerRow() + x * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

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
    std::fill_n(&file.at(frameHeader + 5), 4, 0xf0); // 61,680 pixels each way
    EXPECT_FALSE(platform::decodeImage(file));
    EXPECT_FALSE(Bitmap::blank(65536, 1, Bitmap::Alpha::Opaque));
    EXPECT_TRUE(Bitmap::blank(65535, 1, Bitmap::Alpha::Opaque));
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
    for (std::size_t i = 0; i < noise.pixels.size(); ++i)
        noise.pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * i / 7);
    const Bitmap read = platform::decodeImage(platform::encodeJpeg(noise).value()).value();
    EXPECT_TRUE(isNear(pixelAt(read, 99, 99), pixelAt(noise, 99, 99), 5));
}

} // namespace
} // namespace curtain::test

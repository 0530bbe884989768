/*
 * Covers pictures from their sources to their pixels: decoding files, taking raw bytes, saving,
 * drawing text with stroke and shadow, and reading TGA data. Colours are sampled through
 * getColor4B, which counts columns and rows from 1; the text tests wrap it in colorAt and ink,
 * which count from 0. Where a stroke or shadow is compared with plain text, the plain render comes
 * first and its measurements are kept, as the next render replaces the picture.
 */
#include "gfx/font_definition.h"
#include "gfx/image.h"
#include "gfx/tga.h"
#include "platform/linux/text/text_outline.h"
#include "platform/text_rasterizer.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"
#include "support/hex.h"
#include "support/repeated_text.h"
#include "support/sample_images.h"

namespace curtain::test {
namespace {

TEST(Image, IsPremultipliedWhenItsFileHasAlphaExceptAsWebP)
{
    // The PNG is passed as JPEG and the JPEG as PNG, and both must load, so the format argument
    // does not bind there; claiming WebP does, as the last check shows. Premultiplying takes 200,
    // 100, 50 at alpha 128 to 100, 50, 25, since 200 * 128 / 255 is about 100.
    const struct {
        const char* file;
        CCImage::Format format;
        bool premultiplied;
        ccColor4B lastQuarter;
    } cases[] = {
        {"quarters.png", CCImage::kFmtJpg, true, {100, 50, 25, 128}},
        {"quarters.tiff", CCImage::kFmtUnKnown, true, {100, 50, 25, 128}},
        {"quarters.jpg", CCImage::kFmtPng, false, {200, 100, 50, 255}},
        {"quarters.webp", CCImage::kFmtWebp, false, {200, 100, 50, 128}},
    };
    for (const auto& [file, format, premultiplied, lastQuarter] : cases) {
        CCImage image;
        ASSERT_TRUE(image.initWithImageFile(sampleImagePath(file), format)) << file;
        EXPECT_TRUE(image.hasAlpha());
        EXPECT_EQ(image.isPremultipliedAlpha(), premultiplied) << file;
        EXPECT_TRUE(isNear(image.getColor4B(16, 16), lastQuarter, 4)) << file;
        EXPECT_TRUE(isNear(image.getColor4B(16, 1), {0, 255, 0, 255}, 4)) << file;
    }
    EXPECT_FALSE(CCImage().initWithImageFile(sampleImagePath("quarters.png"), CCImage::kFmtWebp));
}

TEST(Image, TakesRawPixelsOnlyWhenAllAreThere)
{
    const Bytes pixels = fromHex("01020304 05060708");
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(pixels, CCImage::kFmtRawData, 1, 2));
    // 1 x 3 would need 12 bytes, -1 x -2 has a product of 2 that would match the data, and 65535
    // squared does not fit an int. A refusal must leave the picture alone, as the checks below
    // read the pixels taken above.
    for (const auto& [width, height] : {std::pair(0, 1), {1, 3}, {-1, -2}, {65537, 1}, {65535, 65535}})
        EXPECT_FALSE(image.initWithImageData(pixels, CCImage::kFmtRawData, width, height)) << width << " x " << height;

    EXPECT_FALSE(image.isPremultipliedAlpha());
    EXPECT_EQ(image.getColor4B(1.9f, 2), ccc4(5, 6, 7, 8));
    // Counting starts at 1, so 0 is outside. NAN and 1e30 have no int value and must be caught
    // before any conversion.
    for (const CCPoint outside : {ccp(0, 1), ccp(2, 1), ccp(1, 3), ccp(NAN, 1), ccp(1, 1e30f)})
        EXPECT_EQ(image.getColor4B(outside.x, outside.y), ccColor4B()) << outside;
}

TEST(Image, SavesByTheFilesNameAndReportsFailure)
{
    const ScratchFolder folder;
    // Writing this file also creates a folder with .png in its name. The last case saves into it
    // to show that only the file's own name counts, so shot becomes a JPEG, while shot.png.tmp is
    // a PNG though .png is not at its end.
    folder.write("x.png.d/keep", "");
    CCImage image;
    EXPECT_FALSE(image.saveToFile(folder.path("empty.png")));
    ASSERT_TRUE(image.initWithImageData(sampleImage("quarters.png")));
    EXPECT_FALSE(image.saveToFile(folder.path("missing/shot.png")));

    const struct {
        const char* name;
        bool toRGB;
        const char* signature;
        std::uint8_t alpha;
    } cases[] = {
        {"shot.png.tmp", false, "\x89PNG", 128},
        {"shot.png", true, "\x89PNG", 255},
        {"x.png.d/shot", false, "\xff\xd8", 255},
    };
    for (const auto& [name, toRGB, signature, alpha] : cases) {
        ASSERT_TRUE(image.saveToFile(folder.path(name), toRGB)) << name;
        EXPECT_TRUE(folder.read(name).starts_with(signature)) << name;
        CCImage saved;
        ASSERT_TRUE(saved.initWithImageFile(folder.path(name)));
        // Saving with alpha has to undo the premultiplying: 100 must be written as 200 for the
        // loader to get 100 again, or it would read 50. Without alpha, the 100 is kept as it is.
        EXPECT_TRUE(isNear(saved.getColor4B(14, 14), {100, 50, 25, alpha}, 4)) << name;
    }
}

class TextImage : public testing::Test {
protected:
    TextImage()
    {
        font.m_fontName = "Courier";
        font.m_fontSize = 40;
    }

    CCSize render(const char* text)
    {
        EXPECT_TRUE(image.initWithString(text, font));
        return CCSize(image.getWidth(), image.getHeight());
    }

    /// The pixels that are not clear, counted from the top left corner.
    CCRect ink() const
    {
        std::optional<CCRect> bounds;
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                if (image.getColor4B(x + 1, y + 1).a > 0)
                    (bounds ? *bounds : bounds.emplace(x, y, 1, 1)).unionWithRect(CCRect(x, y, 1, 1));
            }
        }
        return bounds.value_or(CCRectZero);
    }

    ccColor4B colorAt(const CCPoint& point) const { return image.getColor4B(point.x + 1, point.y + 1); }

    static CCPoint centreOf(const CCRect& rect) { return {rect.getMidX(), rect.getMidY()}; }

    static constexpr const char* kSquare = "■";
    ccFontDefinition font;
    CCImage image;
};

TEST_F(TextImage, IsPaddedToEvenSidesAndAlignedInItsBox)
{
    // Courier advances by 24 pixels at this size, and its lines are 46 high.
    ASSERT_TRUE(isNear(platform::measureText(kSquare, {"Courier", 40}), {24, 46}, 1));
    // Each side is the next even number above its whole part: 24 gives 26, 46 gives 48, 0 gives 2,
    // and further down 101.9 gives 102 and 86 gives 88.
    EXPECT_EQ(render(kSquare), CCSize(26, 48));
    EXPECT_EQ(render(""), CCSize(2, 48));

    font.m_dimensions = {101.9f, 86};
    font.m_alignment = kCCTextAlignmentLeft;
    EXPECT_EQ(render(kSquare), CCSize(102, 88));
    const CCPoint topLeft = ink().origin;

    font.m_alignment = kCCTextAlignmentCenter;
    font.m_vertAlignment = kCCVerticalTextAlignmentCenter;
    render(kSquare);
    // Centring shifts by half the free room, right and bottom by all of it: 102 - 24 is 78, and 86
    // - 46 is 40, taken from the height asked for and not from the padded 88.
    EXPECT_EQ(ink().origin - topLeft, ccp(39, 20));

    font.m_alignment = kCCTextAlignmentRight;
    font.m_vertAlignment = kCCVerticalTextAlignmentBottom;
    render(kSquare);
    EXPECT_EQ(ink().origin - topLeft, ccp(78, 40));
}

TEST_F(TextImage, AStrokeOutlinesInsteadOfFilling)
{
    font.m_fontFillColor = {255, 128, 0};
    const CCSize plain = render(kSquare);
    const CCRect square = ink();
    EXPECT_EQ(colorAt(centreOf(square)), ccc4(255, 128, 0, 255));
    EXPECT_TRUE(image.isPremultipliedAlpha());

    font.m_stroke = {true, {0, 64, 255}, 2.5f};
    // The stroke's 2.5 is rounded up and added to the padded size, so sides may become odd: 26 x
    // 48 grows to 29 x 51.
    EXPECT_EQ(render(kSquare), plain + CCSize(3, 3));
    EXPECT_EQ(colorAt(centreOf(square)).a, 0);
    EXPECT_EQ(colorAt({square.getMinX(), square.getMidY()}), ccc4(0, 64, 255, 255));
}

/// A text stroked at a size in a box.
struct StrokedText {
    std::string text;
    int size;
    float stroke;
    CCSize box;
};

TEST_F(TextImage, AStrokeOfAnyWidthOnAnyTextIsDrawnFromItsCoverage)
{
    // Cairo's stroker took 2.7 s to over 200 s for these on the optimised build; from the glyphs' coverage, a stroke
    // takes time linear in its picture.
    const StrokedText cases[] = {
        {repeated("x", 1000), 1, 1000, {}},
        {repeated("x", 30000), 1, 1000, {1000, 0}},
        {repeated("x", 16000), 12, 20, {1400, 1400}},
        {"x" + repeated("\u0301", 3000), 1000, 1000, {}},
    };
    for (const auto& [text, size, stroke, box] : cases) {
        font.m_fontName = "Helvetica";
        font.m_fontSize = size;
        font.m_dimensions = box;
        font.m_stroke = {true, {255, 0, 0}, stroke};
        // The counter runs on across renders, so only the difference tells that this one picture
        // went through the outlining of a coverage once.
        const std::size_t outlined = platform::outlinedCoverages();
        ASSERT_TRUE(image.initWithString(text, font)) << size;
        EXPECT_EQ(platform::outlinedCoverages() - outlined, 1u) << size;
        // The band reaches half the stroke's width from the letters, which start at the top left, and no further.
        const float half = stroke / 2;
        EXPECT_EQ(colorAt({half / 2, half / 2}), ccc4(255, 0, 0, 255)) << size;
        EXPECT_EQ(colorAt({image.getWidth() - 1.f, image.getHeight() - 1.f}).a, 0) << size;
    }
}

TEST_F(TextImage, AStrokeOfLettersCrowdedOnALineIsDrawnFromItsCoverage)
{
    // Cairo's sweep of a line takes time quadratic in its outline's segments where they crowd its few rows, as tiny
    // letters with a stroke wider than them do, or marks drawn one over another: 0.8 to 3 s for each of these. Of the
    // marks, no more are kept than a run may hold, and Cairo strokes those few within its bound.
    const struct {
        StrokedText text;
        std::size_t outlined;
    } cases[] = {
        {{repeated("\u05d0", 4600), 1, 3, {4000, 0}}, 1},
        {{repeated("\u05d0", 9200), 1, 3, {}}, 1},
        {{repeated("x", 4000), 2, 3, {}}, 1},
        {{"\u0628" + repeated("\u0651", 1000), 20, 10, {}}, 0},
    };
    for (const auto& [stroked, outlined] : cases) {
        const auto& [text, size, stroke, box] = stroked;
        font.m_fontName = "Helvetica";
        font.m_fontSize = size;
        font.m_dimensions = box;
        font.m_stroke = {true, {255, 0, 0}, stroke};
        const std::size_t before = platform::outlinedCoverages();
        ASSERT_TRUE(image.initWithString(text, font)) << size;
        EXPECT_EQ(platform::outlinedCoverages() - before, outlined) << size;
        EXPECT_GT(ink().size.width, 0) << size;
    }
}

TEST_F(TextImage, AShadowGetsRoomOnTheSideWhereItFalls)
{
    const CCSize plain = render(kSquare);
    const CCRect square = ink();

    // The shadow falls 4 to the left and 6 up, so the letter moves right and down by as much and
    // the shadow takes its old place. That is why the ink keeps its origin and grows by (4, 6),
    // and why the point (2, 2) inside it shows shadow alone, at a third of full opacity: 85 of
    // 255.
    font.m_shadow = {.enabled = true, .offset = {-4, 6}};
    EXPECT_EQ(render(kSquare), plain + CCSize(4, 6));
    EXPECT_EQ(ink(), CCRect(square.origin, square.size + CCSize(4, 6)));
    EXPECT_EQ(colorAt(square.origin + ccp(2, 2)), ccc4(0, 0, 0, 85));
    EXPECT_EQ(colorAt(centreOf(square) + ccp(4, 6)), ccc4(255, 255, 255, 255));

    font.m_shadow.blur = 4;
    render(kSquare);
    EXPECT_LT(ink().getMinY(), square.getMinY());
}

TEST_F(TextImage, RefusesWhatCannotBeDrawn)
{
    const std::function<void(ccFontDefinition&)> faults[] = {
        [](auto& font) { font.m_vertAlignment = CCVerticalTextAlignment(3); },
        [](auto& font) { font.m_fontSize = -1; },
        [](auto& font) { font.m_dimensions.width = 1e30f; },
        [](auto& font) {
            font.m_stroke = {true, {}, 1e30f};
        },
        [](auto& font) {
            font.m_shadow = {.enabled = true, .offset = {0, INFINITY}};
        },
    };
    for (const auto& fault : faults) {
        ccFontDefinition faulty = font;
        fault(faulty);
        EXPECT_FALSE(image.initWithString("a", faulty)) << &fault - faults;
    }
}

/// The header's last six bytes are the width, the height, the depth and the descriptor.
Bytes tgaFile(const std::string& firstThree, const std::string& lastSix, const std::string& body)
{
    // Three bytes, nine zeros and six more make the 18-byte TGA header. Its numbers have their low
    // byte first, so 0100 0200 is 1 wide and 2 high.
    return fromHex(firstThree + "000000000000000000" + lastSix + body);
}

TEST(Tga, GivesRgbPixelsFromTheBottomRowUp)
{
    // File pixels are blue first, so 010203 comes out as 030201. Descriptor 20 puts the top row
    // first in the file, which reverses the rows. The second file starts with a 2-byte identifier
    // that is skipped. In packed data, 81 repeats one pixel twice and 01 announces two plain ones;
    // ff asks for 128 but stops at the 2 the picture holds.
    const std::pair<Bytes, const char*> cases[] = {
        {tgaFile("000002", "0100 0200 18 00", "010203 040506"), "030201 060504"},
        {tgaFile("020002", "0100 0200 20 20", "ffff 01020304 05060708"), "07060508 03020104"},
        {tgaFile("000003", "0100 0300 08 20", "01 02 03"), "03 02 01"},
        {tgaFile("00000a", "0200 0200 18 00", "81 010203 01 040506 070809"), "030201 030201 060504 090807"},
        {tgaFile("00000a", "0200 0100 18 00", "ff 010203"), "030201 030201"},
    };
    const TestBundle bundle;
    const ScriptCipherInUse cipher;
    for (const auto& [file, pixels] : cases) {
        bundle.write("map.tga", enciphered(asText(file)));
        const TGAImageRecord image = loadTGAImage("map.tga").value();
        EXPECT_EQ(image.status, 0) << pixels;
        EXPECT_EQ(image.pixels, fromHex(pixels));
    }
    EXPECT_FALSE(loadTGAImage("missing.tga"));
}

TEST(Tga, TellsWhyAFileIsRefused)
{
    // Code 2 means the data ends early: 5 bytes for 6, one run of 128 for a row of 32767, an
    // identifier of 9 with 3 bytes left. Code 3 is a colour-mapped picture, 4 a header that is cut
    // short or has a size or depth that is not accepted (28 is 40 bits), and 5 the packed grey
    // type 0b.
    const std::pair<Bytes, int> cases[] = {
        {tgaFile("000002", "0100 0200 18 00", "010203 0405"), 2},
        {tgaFile("00000a", "ff7f 0100 20 00", "ff 01020304"), 2},
        {tgaFile("090002", "0100 0100 18 00", "010203"), 2},
        {tgaFile("000001", "0100 0100 08 00", "01"), 3},
        {tgaFile("000002", "0100 0100 18", ""), 4},
        {tgaFile("000002", "ffff ffff 18 00", "010203"), 4},
        {tgaFile("00000a", "ff7f ff7f 20 00", "ff 01020304"), 4}, // 4 GiB, past the bound on pictures
        {tgaFile("00000a", "0100 0100 28 00", "00 0102030405"), 4},
        {tgaFile("00000a", "0100 0100 00 00", "00"), 4},
        {tgaFile("00000b", "0100 0100 08 00", "00 01"), 5},
    };
    for (const auto& entry : cases) {
        const TGAImageRecord image = readTGAImage(entry.first);
        EXPECT_EQ(image.status, entry.second) << &entry - cases;
        EXPECT_TRUE(image.pixels.empty());
    }
}

} // namespace
} // namespace curtain::test

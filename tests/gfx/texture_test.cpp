/*
 * Makes textures from pictures, PVR files, texts and images in memory, and checks their pixels,
 * the refusals and the lines logged. The functions at the top build PVR files from header words
 * and a body; the Textures fixture draws a texture unblended at a fixed place and reads one pixel
 * back. BackgroundLoads adds a scheduler that the test steps itself, so a load finishes only while
 * frames are run. The content scale, default pixel format and premultiplied flag are global, and a
 * test sets them before the load or the check they bear on.
 */
#include "base/autorelease_pool.h"
#include "base/byte_reader.h"
#include "base/compression.h"
#include "base/scheduler.h"
#include "base/settings.h"
#include "gfx/configuration.h"
#include "gfx/font_definition.h"
#include "gfx/gl_state.h"
#include "gfx/image.h"
#include "gfx/purge_hooks.h"
#include "gfx/render_stats.h"
#include "gfx/text_bitmap.h"
#include "gfx/texture_cache.h"
#include "gfx/texture_pvr.h"
#include "gfx/tga.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"
#include "support/geometry_checks.h"
#include "support/gfx/gl_context.h"
#include "support/hex.h"
#include "support/layout_work.h"
#include "support/log_capture.h"
#include "support/repeated_text.h"
#include "support/sample_images.h"
#include "support/scoped_setting.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using testing::ElementsAre;

std::string fileOf(std::initializer_list<std::size_t> header, ByteView body)
{
    Bytes file;
    // Keeps the low 32 bits of a word, so a 64-bit value has to be passed as two words, the low
    // half first, as pvr3 does with its format.
    for (const std::size_t word : header)
        appendNumber(file, static_cast<std::uint32_t>(word));
    return std::string(asText(file)) + std::string(asText(body));
}

std::string pvr2(unsigned type, unsigned width, unsigned height, const Bytes& body)
{
    // Thirteen words, the 52 bytes that the first one states, with the height before the width.
    // The level count stays 0: how many mipmaps there are follows from the length of the data. The
    // tag that marks the file is the twelfth word, at byte 44.
    return fileOf({52, height, width, 0, type, body.size(), 0, 0, 0, 0, 0, 0x21525650, 1}, body);
}

std::string pvr3(std::uint64_t format, unsigned width, unsigned height, unsigned levels, const Bytes& body,
                 unsigned metadata = 0)
{
    // Also 52 bytes. The last word is the length of the metadata, which has to stand at the start
    // of the body, ahead of the pixels. Unlike the older header, this one states the number of
    // levels.
    return fileOf({0x03525650, 0, format, format >> 32, 0, 0, height, width, 1, 1, 1, levels, metadata}, body);
}

constexpr std::uint64_t kPvr3Rgb888 = 0x0008080800626772;

/// Whether a picture of a text is the one expected, or both were refused.
testing::AssertionResult isSamePicture(const std::optional<platform::Bitmap>& drawn,
                                       const std::optional<platform::Bitmap>& expected)
{
    if (drawn.has_value() != expected.has_value())
        return testing::AssertionFailure() << (drawn ? "drawn, where the other was refused" : "refused");
    // Past the first check either both pictures exist or neither does, so testing one of them is
    // enough.
    if (drawn && (drawn->width != expected->width || drawn->height != expected->height))
        return testing::AssertionFailure()
            << drawn->width << " x " << drawn->height << ", not " << expected->width << " x " << expected->height;
    if (drawn && drawn->pixels != expected->pixels)
        return testing::AssertionFailure() << "other pixels";
    return testing::AssertionSuccess();
}

class Textures : public testing::Test {
protected:
    // The body runs before the members go, so textures left in the pool are deleted while their
    // context is there.
    ~Textures() override { CCAutoreleasePoolManager::sharedManager()->pop(); }

    static CCTextureCache& cache() { return *CCTextureCache::sharedTextureCache(); }

    /// Draws the texture as it is stored, and reads the pixel at a column and a row from the top.
    ccColor4B texel(CCTexture2D& texture, int column, int row)
    {
        context.clear({0, 0, 0, 0});
        // With blending off, the alpha that is read back is the one stored, and not a mixture with
        // the background.
        glStateBlendFunc(kCCBlendFuncDisable);
        texture.drawAtPoint({5, 7});
        // Rows are counted from the top but pixels from the bottom. Row 1 of a texture 16 pixels
        // high is read at 7 + 16 - 1 - 1 = 21.
        return pixelWithAlphaAt(5 + column, 7 + texture.getPixelsHigh() - 1 - row);
    }

    /// Of the test's own, for the texts that it draws.
    platform::TextLayer textLayer{true};
    GlContext context;
    TestBundle bundle;
    LogCapture log;
};

TEST_F(Textures, EveryPictureFormatDrawsItsPixelsAndACutFileGivesNothing)
{
    const ScriptCipherInUse cipher;
    for (const std::string name : {"quarters.png", "quarters.jpg", "quarters.tiff", "quarters.webp"}) {
        const Bytes file = sampleImage(name);
        // The folder's name contains ".pvr", which must not make the pictures in it pass for PVR
        // files.
        bundle.write("x.pvr.d/" + name, enciphered(asText(file)));
        CCTexture2D* texture = cache().addImage("x.pvr.d/" + name);
        ASSERT_TRUE(texture) << name;
        // The tolerance leaves room for formats that do not keep colours exactly, such as JPEG.
        EXPECT_TRUE(isNear(texel(*texture, 1, 1), {255, 0, 0, 255}, 4)) << name;
        EXPECT_TRUE(isNear(texel(*texture, 14, 1), {0, 255, 0, 255}, 4)) << name;
        EXPECT_TRUE(isNear(texel(*texture, 1, 14), {0, 0, 255, 255}, 4)) << name;
        EXPECT_EQ(texture->hasPremultipliedAlpha(), name.ends_with("png") || name.ends_with("tiff")) << name;

        bundle.write(name, ByteView(file).first(file.size() / 2));
        EXPECT_FALSE(cache().addImage(name)) << name;
    }
    // One texture for each whole file; the four cut ones left no entry.
    EXPECT_EQ(cache().snapshotTextures()->count(), 4u);
}

TEST_F(Textures, AnImageIsConvertedToTheDefaultFormat)
{
    // The second row is three pixels in, so a wrong row alignment misses it.
    CCImage image;
    image.initWithImageData(fromHex("00000000 00000000 00000000 ff8010c0 00000000 00000000"), CCImage::kFmtRawData, 3,
                            2);
    // The position in the list is the format's number. Colours lose bits and are widened again: in
    // RGBA4444 the 128 becomes 8 of 15, which is 136, and in RGB5A1 it becomes 16 of 31, which is
    // 132. I8 and AI88 hold the gray 0.299 * 255 + 0.587 * 128 + 0.114 * 16 = 153. Numbers 8 to 10
    // all end up as RGBA8888.
    const std::pair<const char*, ccColor4B> byFormat[] = {
        {"RGBA8888", {255, 128, 16, 192}}, {"RGB888", {255, 128, 16, 255}},
        {"RGB565", {255, 130, 16, 255}},   {"A8", {0, 0, 0, 192}},
        {"I8", {153, 153, 153, 255}},      {"AI88", {153, 153, 153, 192}},
        {"RGBA4444", {255, 136, 17, 204}}, {"RGB5A1", {255, 132, 16, 255}},
        {"RGBA8888", {255, 128, 16, 192}}, {"RGBA8888", {255, 128, 16, 192}},
        {"RGBA8888", {255, 128, 16, 192}},
    };
    for (int format = 0; const auto& [name, color] : byFormat) {
        CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat(format++));
        CCTexture2D texture;
        ASSERT_TRUE(texture.initWithImage(&image));
        EXPECT_STREQ(texture.stringForFormat(), name);
        EXPECT_TRUE(isNear(texel(texture, 0, 1), color, 1)) << name;
    }
}

TEST_F(Textures, ATextBecomesAPremultipliedTexture)
{
    ccFontDefinition font;
    font.m_fontSize = 30;
    font.m_fontFillColor = {255, 128, 0};
    CCTexture2D texture;
    ASSERT_TRUE(texture.initWithString("十", font));
    EXPECT_TRUE(texture.hasPremultipliedAlpha());

    // Only the real glyph, and not the box for a missing one, has a bar down its middle and nothing in its corners.
    const int middle = texture.getPixelsHigh() / 2;
    // Where the glyph covers a pixel fully its alpha is 255, so premultiplying leaves the fill
    // colour as it was.
    EXPECT_TRUE(isNear(texel(texture, 15, middle - 7), {255, 128, 0, 255}, 80));
    EXPECT_EQ(texel(texture, 6, middle - 7).a, 0);
}

TEST_F(Textures, ATextIsRefusedBeforeItIsDrawnWhenItsTextureWouldBeTooLarge)
{
    const int limit = glInteger(GL_MAX_TEXTURE_SIZE);
    const double defaultBytes = Settings::shared().number("text.maxBitmapBytes");
    // Courier advances by 12 pixels at 20 points. A box is padded to an even side and one pixel more.
    ccFontDefinition font;
    font.m_fontName = "Courier";
    font.m_fontSize = 20;
    const auto within = [&](float width, float height) {
        ccFontDefinition boxed = font;
        boxed.m_dimensions = {width, height};
        return boxed;
    };
    // The box alone would fit, as the first case shows. The stroke needs room around it and takes
    // the picture over the limit.
    ccFontDefinition stroked = within(limit - 1, 0);
    stroked.m_stroke = {true, ccBLACK, 2};
    const struct {
        std::string text;
        ccFontDefinition font;
        double bytes;
        // With a limit of 16,384, the text of 1,364 letters is 16,368 pixels wide and fits, while
        // 1,366 letters need 16,392. A box of 98 becomes 100 pixels a side and fills the 40,000
        // bytes exactly; one of 100 becomes 102 and would need 40,800.
        bool isDrawn;
    } cases[] = {
        {"x", within(limit - 1, 0), defaultBytes, true},
        {"x", within(limit, 0), defaultBytes, false},
        {"x", stroked, defaultBytes, false},
        {std::string(limit / 12 - 1, 'x'), font, defaultBytes, true},
        {std::string(limit / 12 + 1, 'x'), font, defaultBytes, false},
        {std::string(65535, 'x'), font, defaultBytes, false},
        {std::string(30000, '\n'), font, defaultBytes, false},
        {"x", within(98, 98), 100 * 100 * 4, true},
        {"x", within(100, 98), 100 * 100 * 4, false},
    };
    for (const auto& [text, definition, bytes, isDrawn] : cases) {
        // Lasts for one case, after which the former bound is back.
        const ScopedSetting bound("text.maxBitmapBytes", bytes);
        log.clear();
        CCTexture2D texture;
        const platform::LayoutWork work = layoutWorkOf([&] {
            EXPECT_EQ(texture.initWithString(text, definition), isDrawn)
                << text.size() << " in " << definition.m_dimensions;
        });
        // A refused text leaves the texture without a GL name, so nothing was uploaded.
        EXPECT_EQ(texture.getName() != 0, isDrawn);
        EXPECT_EQ(log.count("A text cannot be drawn in"), isDrawn ? 0 : 1) << text.size();
        // Laid out no further than it takes to know, and a text of a line no more than twice over.
        EXPECT_LE(work.bytes, std::min<std::size_t>(2 * text.size(), 4096))
            << work << " for " << text.size() << " in " << definition.m_dimensions;
    }
}

TEST_F(Textures, ATextDrawnAgainInAnotherStyleOrBoxDrawsAsAFreshOne)
{
    // Each style changes the one before, as a script's calls do one after another.
    using Change = void (*)(ccFontDefinition&);
    const Change changes[] = {
        [](ccFontDefinition&) {},
        [](ccFontDefinition& font) {
            font.m_stroke = {true, {255, 0, 0}, 3};
        },
        [](ccFontDefinition& font) {
            font.m_shadow = {true, {3, -2}, 1, 0.5f};
        },
        [](ccFontDefinition& font) {
            font.m_fontFillColor = {0, 255, 0};
        },
        [](ccFontDefinition& font) {
            font.m_shadow = {true, {-9, 7}, 2, 1};
        },
        [](ccFontDefinition& font) {
            font.m_stroke = {true, {0, 0, 255}, 0.5f};
        },
        [](ccFontDefinition& font) { font.m_stroke = {}; },
        [](ccFontDefinition& font) { font.m_alignment = kCCTextAlignmentRight; },
        [](ccFontDefinition& font) {
            font.m_stroke = {true, {255, 0, 0}, 12};
        },
        [](ccFontDefinition& font) { font.m_shadow = {}; },
        [](ccFontDefinition& font) { font.m_dimensions.width += 40; },
        [](ccFontDefinition& font) { font.m_fontSize = 17; },
    };
    const auto styles = [&](const ccFontDefinition& first) {
        std::vector<ccFontDefinition> all{first};
        for (const Change change : changes) {
            // Each style starts as a copy of the one before, so the strokes, shadows and sizes
            // build up along the list.
            all.push_back(all.back());
            change(all.back());
        }
        return all;
    };
    const auto boxed = [](std::string font, float width) {
        ccFontDefinition definition;
        definition.m_fontName = std::move(font);
        definition.m_fontSize = 20;
        definition.m_alignment = kCCTextAlignmentLeft;
        definition.m_dimensions = {width, 0};
        return definition;
    };
    // Of words, of a long pointed text that is laid out in pieces, and of lines without a box or in one wider than
    // any picture, whose lines the largest picture bounds.
    const struct {
        std::string text;
        ccFontDefinition font;
    } texts[] = {
        {"Curtain call, 开幕 שלום", boxed("Helvetica", 200)},
        {repeated("\u05d0\u05b4\u05b8\u05bc ", 250), boxed("Helvetica", 200)},
        {repeated("\u0628\u0651", 300), boxed("Helvetica", 150)},
        {std::string(60, 'x') + "\n" + std::string(30, 'x'), boxed("Courier", 0)},
        {std::string(60, 'x'), boxed("Courier", 2000)},
    };
    // The picture and what is logged of it.
    const auto draw = [&](const std::string& text, const ccFontDefinition& style, int side) {
        // Cleared first, so the lines returned belong to this drawing alone.
        log.clear();
        std::optional<platform::Bitmap> drawn = renderText(text, style, side);
        return std::pair(std::move(drawn), log.lines());
    };
    for (const auto& [text, first] : texts) {
        const std::optional<platform::Bitmap> plain = renderText(text, first);
        ASSERT_TRUE(plain);
        // Pictures too small for the text, just large enough for it, for which a stroke or a shadow makes it too
        // large, and far larger.
        for (const int side : {plain->height / 2, std::max(plain->width, plain->height), platform::Bitmap::kMaxSide}) {
            std::vector<std::pair<std::optional<platform::Bitmap>, std::vector<std::string>>> fresh;
            for (const ccFontDefinition& style : styles(first)) {
                // A different text drawn in between takes the place of whatever was kept of the
                // last one, so the picture below is made from nothing. The second loop leaves this
                // out, which gives successive styles the chance to build on each other.
                EXPECT_TRUE(renderText("-", boxed("Helvetica", 0)).has_value());
                fresh.push_back(draw(text, style, side));
            }
            std::size_t at = 0;
            for (const ccFontDefinition& style : styles(first)) {
                const auto [drawn, logged] = draw(text, style, side);
                const auto& [expected, expectedLog] = fresh[at++];
                const std::string where =
                    std::to_string(text.size()) + " bytes at " + std::to_string(side) + ", " + std::to_string(at);
                EXPECT_EQ(logged, expectedLog) << where;
                EXPECT_TRUE(isSamePicture(drawn, expected)) << where;
            }
        }
    }
}

TEST_F(Textures, ATextMeasuredRightBeforeItIsDrawnDrawsAsAFreshOne)
{
    // As a rich text measures the start of a line that fits and the start a character longer, and draws the first.
    const auto definition = [](std::string font, int size, float width, float stroke) {
        ccFontDefinition definition;
        definition.m_fontName = std::move(font);
        definition.m_fontSize = size;
        definition.m_alignment = kCCTextAlignmentLeft;
        definition.m_dimensions = {width, 0};
        definition.m_stroke = {stroke > 0, {255, 0, 0}, stroke};
        return definition;
    };
    // Letters of both directions alternate here, which breaks the text into very many short runs.
    const std::string busy = repeated("x\u05d0y\u05d1\u05b4", 1200);
    const std::string words = repeated("Curtain call, \u5f00\u5e55 \u0645\u0631\u062d\u0628\u0627 ", 20);
    const std::string wide = std::string(2000, 'x');
    const struct {
        const std::string& text;
        ccFontDefinition font;
        int side;
    } cases[] = {
        {busy, definition("Helvetica", 1, 0, 0), 16384},   {busy, definition("Helvetica", 1, 0, 2), 16384},
        {busy, definition("Helvetica", 1, 0, 0), 1024},    {busy, definition("Helvetica", 1, 300, 0), 16384},
        {words, definition("Helvetica", 12, 0, 0), 16384}, {wide, definition("Courier", 20, 0, 0), 16384},
        {wide, definition("Courier", 20, 0, 0), 30000},
    };
    // Each text measured for the first time, in a font of another size too.
    char first = 'A';
    for (const auto& [text, font, side] : cases) {
        // The changing first letter makes every text a new one, even where two cases share the
        // rest of it, so no measurement from an earlier case can serve.
        const std::string shown = first++ + text;
        const std::string where = shown.substr(0, 8) + " at " + std::to_string(side);
        log.clear();
        EXPECT_TRUE(renderText("-", definition("Helvetica", 12, 0, 0)).has_value());
        const std::optional<platform::Bitmap> fresh = renderText(shown, font, side);
        const std::vector<std::string> freshLog = log.lines();
        // Puts the drawing above out of the way, so that the measuring below starts afresh and the
        // second drawing cannot simply repeat the first.
        EXPECT_TRUE(renderText("-", definition("Helvetica", 12, 0, 0)).has_value());
        // The size to be drawn comes last, and within it the longer text. What was measured right
        // before the drawing therefore has one letter too many, and none of it may show in the
        // picture.
        for (const int size : {font.m_fontSize + 1, font.m_fontSize}) {
            EXPECT_GT(plainTextSize(shown, font.m_fontName, size).width, 0) << where;
            EXPECT_GT(plainTextSize(shown + "z", font.m_fontName, size).width, 0) << where;
        }
        log.clear();
        const std::optional<platform::Bitmap> drawn = renderText(shown, font, side);
        EXPECT_EQ(log.lines(), freshLog) << where;
        EXPECT_TRUE(isSamePicture(drawn, fresh)) << where;
    }
}

TEST_F(Textures, SizesAreInPixelsAndLimitedByTheGpu)
{
    const unsigned limit = glInteger(GL_MAX_TEXTURE_SIZE);
    const auto format = kCCTexture2DPixelFormat_A8;
    CCTexture2D texture;
    // Drawing a texture that was never filled has to be harmless.
    texture.drawAtPoint({});
    EXPECT_FALSE(texture.initWithData({}, format, limit + 1, 1, {}));
    // Three by two pixels of one byte need 6 bytes. Empty data, unlike data of a wrong length, is
    // accepted below and gives a texture of the size asked for.
    EXPECT_FALSE(texture.initWithData(Bytes(5), format, 3, 2, {}));
    EXPECT_FALSE(texture.initWithImage(makeRef<CCImage>()));
    EXPECT_EQ(texture.getName(), 0u);

    // With the shared configuration gone, the GPU's limit has to be found out again, and a texture
    // of exactly that width must still be accepted.
    CCConfiguration::purgeSharedConfiguration();
    EXPECT_TRUE(texture.initWithData({}, format, limit, 1, {}));

    renderStats.contentScale = 2;
    // The texture is 128 x 64 pixels, of which the content takes 96 x 16. At two pixels to a point
    // that is 48 x 8 points, and the content ends at 96 / 128 = 0.75 and 16 / 64 = 0.25 of the
    // texture.
    ASSERT_TRUE(texture.initWithData({}, format, 128, 64, {96, 16}));
    EXPECT_EQ(texture.getContentSize(), CCSize(48, 8));
    EXPECT_EQ(ccp(texture.getMaxS(), texture.getMaxT()), ccp(0.75f, 0.25f));
}

TEST_F(Textures, FiltersDecideHowItIsScaled)
{
    // Black and white columns.
    CCTexture2D texture;
    texture.initWithData(fromHex("00ff00ff"), kCCTexture2DPixelFormat_I8, 4, 1, {4, 1});
    const auto shade = [&](float width, int x) {
        texture.drawInRect({0, 0, width, 1});
        return pixelAt(x, 0).r;
    };
    // Drawn twice as wide, pixel 1 has its centre at 0.75 texels, a quarter of the way from the
    // black centre at 0.5 to the white one at 1.5, which gives 255 / 4 = 64. The nearest texel is
    // the black one.
    EXPECT_NEAR(shade(8, 1), 64, 2);
    texture.setAliasTexParameters();
    EXPECT_EQ(shade(8, 1), 0);

    // Drawn one pixel wide, the smallest level shows the average of all four columns, 128. Without
    // mipmaps the nearest column would give pure black or white.
    texture.generateMipmap();
    texture.setAliasTexParameters();
    EXPECT_NEAR(shade(1, 0), 128, 2);

    texture.setAntiAliasTexParameters();
    // Pixel 0 lies at 0.25 texels, left of the first centre. Clamped, it has only black to mix
    // with; when the texture repeats, a quarter comes from the white column at the other end,
    // hence the 64 below.
    EXPECT_EQ(shade(8, 0), 0);
    texture.setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_CLAMP_TO_EDGE});
    EXPECT_NEAR(shade(8, 0), 64, 2);
}

TEST_F(Textures, EveryUncompressedPvrLayoutDrawsInBothVersions)
{
    // The first row is zero and the second is checked. At one pixel wide a row takes 1 to 4 bytes,
    // so reading rows with padding would miss it. The 16-bit values have their low byte first:
    // 1ff8 is 0xf81f, whose digits f, 8, 1, f widen to 255, 136, 17, 255.
    const struct {
        unsigned version2;
        std::uint64_t version3;
        const char* pixels;
        ccColor4B second;
    } layouts[] = {
        {0x1A, 0x0808080861726762, "00000000 10203040", {0x30, 0x20, 0x10, 0x40}},
        {0x12, 0x0808080861626772, "00000000 10203040", {0x10, 0x20, 0x30, 0x40}},
        {0x10, 0x0404040461626772, "0000 1ff8", {255, 136, 17, 255}},
        {0x11, 0x0105050561626772, "0000 05fc", {255, 132, 16, 255}},
        {0x13, 0x0005060500626772, "0000 02fc", {255, 130, 16, 255}},
        {0x15, kPvr3Rgb888, "000000 102030", {0x10, 0x20, 0x30, 255}},
        {0x1B, 0x0000000800000061, "00 40", {0, 0, 0, 0x40}},
        {0x16, 0x000000080000006c, "00 40", {0x40, 0x40, 0x40, 255}},
        {0x17, 0x000008080000616c, "0000 4080", {0x40, 0x40, 0x40, 0x80}},
    };
    for (const auto& [version2, version3, pixels, second] : layouts) {
        for (const std::string& file : {pvr2(version2, 1, 2, fromHex(pixels)),
                                        pvr3(version3, 1, 2, 1, fromHex(std::string("ffffff") + pixels), 3)}) {
            CCTexture2D texture;
            ASSERT_TRUE(texture.initWithPVRFile(bundle.write("a.pvr", file))) << pixels;
            EXPECT_TRUE(isNear(texel(texture, 0, 1), second, 1)) << pixels;
        }
    }
}

TEST_F(Textures, APicturePastTheBoundIsRefusedBeforeDecodingWithOneLineNamingIt)
{
    // Every file is 16 x 16 pixels, which take 1,024 bytes as a bitmap and 768 in the PVR and TGA files.
    const Bytes rgbPixels(16 * 16 * 3, 0x80);
    bundle.write("huge.pvr", pvr3(kPvr3Rgb888, 16, 16, 1, rgbPixels));
    Bytes tga = fromHex("000002 000000000000000000 1000 1000 18 00");
    tga.insert(tga.end(), rgbPixels.begin(), rgbPixels.end());
    bundle.write("huge.tga", tga);
    const std::string pictures[] = {"quarters.png", "quarters.jpg", "quarters.tiff", "quarters.webp"};
    for (const std::string& name : pictures)
        bundle.write(name, sampleImage(name));

    // The first bound just holds the 1,024 bytes of a bitmap. The second is one byte short of the
    // 768 that the PVR and TGA files need, so all six pictures are refused.
    for (const double bound : {1024.0, 767.0}) {
        const ScopedSetting setting("image.maxBitmapBytes", bound);
        log.clear();
        for (const std::string& name : pictures) {
            CCTexture2D* texture = cache().addImage(name);
            EXPECT_EQ(texture != nullptr, bound == 1024) << name;
            // Otherwise the second round would be answered from the cache and never meet the lower
            // bound.
            cache().removeTexture(texture);
        }
        CCTexture2D pvr;
        EXPECT_EQ(pvr.initWithPVRFile(bundle.path("huge.pvr")), bound == 1024);
        EXPECT_EQ(loadTGAImage(bundle.path("huge.tga"))->status, bound == 1024 ? 0 : 4);

        const int refused = bound == 1024 ? 0 : 1;
        for (const std::string name :
             {"quarters.png", "quarters.jpg", "quarters.tiff", "quarters.webp", "huge.pvr", "huge.tga"}) {
            EXPECT_EQ(log.count(name + " is not decoded: its 16 x 16 pixels would take more than image.maxBitmapBytes"),
                      refused)
                << name;
        }
        // Nothing else may be logged: six lines when all are refused and none when all load.
        EXPECT_EQ(log.lines().size(), 6u * refused);
    }

    // The default holds a 4096 x 4096 texture, and no more: 80 bytes that claim 16,384 pixels each way are refused.
    CCImage image;
    EXPECT_FALSE(image.initWithImageData(fromHex("89504e470d0a1a0a0000000d49484452 0000400000004000010000000081b32d"
                                                 "290000001749444154789c63601805a3 60148c8251300a46c188030008010001"
                                                 "4cec890a0000000049454e44ae426082")));
    EXPECT_TRUE(log.contains("A picture in memory is not decoded: its 16384 x 16384 pixels"));
    // This is the default again, as the setting of the loop above ended with each round.
    EXPECT_EQ(platform::largestPictureBytes(), 4096 * 4096 * 4);
}

TEST_F(Textures, APvrFileMayBePackedAndBringsItsMipmaps)
{
    // Red at 2 x 2, and green at 1 x 1.
    const std::string file = pvr3(kPvr3Rgb888, 2, 2, 2, fromHex("ff0000 ff0000 ff0000 ff0000 00ff00"));
    const ScriptCipherInUse cipher;
    bundle.write("a.PVR.CCZ", cczOf(file));
    // One file in three wrappings. The capitals of the first name must not keep it from being
    // recognised.
    bundle.write("a.pvr.gz", ZipUtils::deflateMemory(asBytes(file), ZipUtils::Wrapper::Gzip));
    bundle.write("a.pvr", enciphered(file));
    // Has to come before the loading, as the textures take over the flag that their files do not
    // settle.
    CCTexture2D::PVRImagesHavePremultipliedAlpha(true);
    for (const char* name : {"a.PVR.CCZ", "a.pvr.gz", "a.pvr"}) {
        CCTexture2D* texture = cache().addImage(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_TRUE(texture->hasMipmaps() && texture->hasPremultipliedAlpha());
        EXPECT_EQ(texel(*texture, 0, 0), ccc4(255, 0, 0, 255));
        // Two by two texels drawn into one pixel call for the smaller level, so the green shows
        // that the file's own mipmap was used and not one made from the red.
        texture->drawInRect({0, 0, 1, 1});
        EXPECT_EQ(pixelAt(0, 0), ccc3(0, 255, 0));
    }

    CCTexture2D* underItsOwnPath = cache().addPVRImage("a.pvr");
    // The texture is kept under the name as it was passed, and the second call finds it there.
    EXPECT_STREQ(cache().keyForTexture(underItsOwnPath), "a.pvr");
    EXPECT_EQ(cache().addPVRImage("a.pvr"), underItsOwnPath);
}

/// Both packed forms of a file, with the check at the end of each stream broken.
std::vector<std::pair<std::string, std::string>> packedWithABrokenCheck(const std::string& name, std::string_view file)
{
    std::string ccz = cczOf(file);
    // A zlib stream ends with its checksum, so changing the last byte spoils the check and leaves
    // the data intact.
    ccz.back() ^= 1;
    std::string gz(asText(ZipUtils::deflateMemory(asBytes(file), ZipUtils::Wrapper::Gzip)));
    // The last eight bytes of a gzip stream are the checksum and then the length, so this is the
    // checksum's first byte.
    gz[gz.size() - 8] ^= 1;
    return {{name + ".ccz", ccz}, {name + ".gz", gz}};
}

TEST_F(Textures, APackedPvrFileIsInflatedNoFurtherThanItsHeaderAllows)
{
    // A megabyte follows what the header says the file holds, and the stream's check is broken after it, so a file
    // loads only when the reading stops where the header says the file ends.
    const std::string past(1 << 20, '\0');
    const Bytes redAndGreen = fromHex("ff0000 ff0000 ff0000 ff0000 00ff00");
    Bytes withMetadata = fromHex("abcdef");
    withMetadata.insert(withMetadata.end(), redAndGreen.begin(), redAndGreen.end());
    const std::pair<const char*, std::string> loaded[] = {
        {"two.pvr", pvr2(0x15, 2, 2, redAndGreen) + past},
        {"three.pvr", pvr3(kPvr3Rgb888, 2, 2, 2, withMetadata, 3) + past},
    };
    for (const auto& [name, file] : loaded) {
        for (const auto& [packedName, packed] : packedWithABrokenCheck(name, file)) {
            bundle.write(packedName, packed);
            CCTexture2D* texture = cache().addImage(packedName);
            ASSERT_TRUE(texture) << packedName;
            EXPECT_TRUE(texture->hasMipmaps()) << packedName;
            EXPECT_EQ(texel(*texture, 0, 0), ccc4(255, 0, 0, 255)) << packedName;
        }
    }

    // A picture past the bound is refused on its header alone, with the line of any picture past it.
    log.clear();
    const std::pair<const char*, std::string> tooLarge[] = {
        {"huge2.pvr", pvr2(0x12, 16384, 16384, {}) + past},
        {"huge3.pvr", pvr3(0x0808080861626772, 16384, 16384, 1, {}) + past},
    };
    for (const auto& [name, file] : tooLarge) {
        for (const auto& [packedName, packed] : packedWithABrokenCheck(name, file)) {
            EXPECT_FALSE(cache().addImage(bundle.write(packedName, packed))) << packedName;
            EXPECT_EQ(log.count(packedName
                                + " is not decoded: its 16384 x 16384 pixels would take more than "
                                  "image.maxBitmapBytes"),
                      1)
                << packedName;
        }
    }
    // Two files in two packings give one line each. A line about the broken check would mean that
    // a stream had been read to its end.
    EXPECT_EQ(log.lines().size(), 4u);

    // Nor does metadata take more than a picture may, as nothing reads it.
    const ScopedSetting bound("image.maxBitmapBytes", 1024.0);
    for (const std::size_t metadata : {1024, 1025}) {
        Bytes body(metadata);
        body.insert(body.end(), redAndGreen.begin(), redAndGreen.end());
        const std::string packed = cczOf(pvr3(kPvr3Rgb888, 2, 2, 2, body, metadata));
        EXPECT_EQ(cache().addImage(bundle.write("metadata.pvr.ccz", packed)) != nullptr, metadata == 1024) << metadata;
        // Both rounds use the same path, so a texture left in the cache would make the second one
        // seem to load.
        cache().removeTextureForKey(bundle.path("metadata.pvr.ccz"));
    }
}

// Only reads the file's structure and uploads nothing, so it needs no fixture with a GL context.
TEST(PvrFile, PvrtcLevelsHaveAtLeastTwoByTwoBlocks)
{
    const auto levelSizes = [](const std::string& file, bool pvrtc) {
        CCTexturePVR pvr;
        pvr.initWithData(toBytes(file), {.pvrtc = pvrtc});
        std::vector<std::size_t> sizes;
        for (const CCTexturePVR::Level& level : pvr.getLevels())
            sizes.push_back(level.size);
        return sizes;
    };
    // A block takes 8 bytes, so no level is below 4 * 8 = 32. At 4 bits a pixel, 16 x 16 takes 128
    // bytes and 8 x 8 takes 32; the levels of 4, 2 and 1 pixels are raised to 32 each, which makes
    // the 256.
    EXPECT_THAT(levelSizes(pvr2(0x19, 16, 16, Bytes(256)), true), ElementsAre(128, 32, 32, 32, 32));
    // At 2 bits a pixel, 8 x 8 would take 16 bytes and is raised to 32: 256 + 64 + 32 = 352.
    EXPECT_THAT(levelSizes(pvr3(0, 32, 32, 3, Bytes(352)), true), ElementsAre(256, 64, 32));
    // Without support for the format no levels are given, although the file is well formed.
    EXPECT_THAT(levelSizes(pvr2(0x19, 16, 16, Bytes(256)), false), ElementsAre());
}

TEST_F(Textures, ADamagedPvrFileIsRefused)
{
    const std::string sound = pvr2(0x15, 2, 2, Bytes(12));
    // The second group claims more than a file can hold. A 1 x 1 picture has one level, not 17;
    // two levels of 2 x 2 need 15 bytes, not 12; and a side of 2^31 at four bytes a pixel comes to
    // 2^64 bytes, which wraps around to 0 in 64 bits.
    const std::string files[] = {
        sound.substr(0, 51),
        sound.substr(0, sound.size() - 1),
        std::string(sound).replace(44, 1, "X"),
        pvr2(0x15, 2, 2, Bytes(11)),
        pvr2(0x15, 2, 2, {}),
        pvr2(0x15, 0, 2, Bytes(12)),
        pvr2(0x14, 2, 2, Bytes(12)),
        pvr2(0x16, 1, 1, Bytes(17)),
        pvr2(0x16, 65535, 1, Bytes(65535)),
        pvr3(kPvr3Rgb888, 2, 2, 0, Bytes(12)),
        pvr3(kPvr3Rgb888, 2, 2, 2, Bytes(12)),
        pvr3(kPvr3Rgb888, 2, 2, 1, Bytes(12), ~0u),
        pvr3(kPvr3Rgb888, 1, 1, 17, Bytes(51)),
        pvr3(0x0808080861626772, 1u << 31, 1u << 31, 1, Bytes(12)),
    };
    for (const std::string& file : files)
        EXPECT_FALSE(cache().addImage(bundle.write("bad.pvr", file))) << &file - files;
    // The same name loads once the file is sound, so none of the refusals was remembered.
    EXPECT_TRUE(cache().addImage(bundle.write("bad.pvr", sound)));
}

TEST_F(Textures, AnImageInMemoryIsCachedOnlyUnderAKeyAndOnlyWhenItUploads)
{
    CCImage image;
    // The image holds no pixels yet. Had this failure been cached, the key would be taken when the
    // filled image is added below.
    EXPECT_FALSE(cache().addUIImage(&image, "key"));
    EXPECT_FALSE(cache().addUIImage(&image, nullptr));
    image.initWithImageData(sampleImage("quarters.png"));

    // Without a key the cache keeps nothing, and the caller receives the only reference. Adopting
    // takes it over without adding another; a plain Ref would leave the count at 2.
    const auto own = Ref<CCTexture2D>::adopt(cache().addUIImage(&image, nullptr));
    EXPECT_EQ(own->retainCount(), 1u);
    CCTexture2D* cached = cache().addUIImage(&image, "key");
    ASSERT_TRUE(cached);
    // A known key is answered before the image is looked at, so null will do here.
    EXPECT_EQ(cache().addUIImage(nullptr, "key"), cached);
}

TEST_F(Textures, PurgingCachedDataFreesWhatOnlyTheCacheHolds)
{
    const Ref<CCTexture2D> used = cache().addImage(sampleImagePath("quarters.png"));
    // Takes only the GL name, as the texture object itself is gone after the purge.
    const GLuint unused = cache().addImage(sampleImagePath("quarters.jpg"))->getName();
    runPurgeHooks(Purge::CachedData);
    EXPECT_EQ(cache().textureForKey(sampleImagePath("quarters.png")), used);
    EXPECT_FALSE(glIsTexture(unused));
}

class BackgroundLoads : public Textures {
protected:
    // The scheduler's initializer has run by now, as members are made before the constructor's
    // body. The cache has to know it before the first request, or the frames run here would finish
    // nothing.
    BackgroundLoads() { CCTextureCache::setScheduler(scheduler); }

    void request(const std::string& name, const Bytes& file = sampleImage("quarters.png"))
    {
        bundle.write(name, file);
        // The callback holds a reference to target, so once target has a single reference again
        // every callback has been let go, whether it was called or dropped.
        cache().addImageAsync(name, [this, name, held = target](CCTexture2D* texture) {
            EXPECT_EQ(texture, cache().textureForKey(name));
            loaded.push_back(name);
        });
    }

    // Each pass is one frame and may finish one load at most. A pending load keeps a reference to
    // the cache, so a single reference means that nothing is left to wait for. The cache is
    // fetched anew in each pass because a callback may have replaced it.
    bool runFramesUntilIdle()
    {
        return waitUntil([&] {
            const std::size_t before = loaded.size();
            scheduler->update(0);
            EXPECT_LE(loaded.size(), before + 1);
            return cache().isSingleReference();
        });
    }

    Ref<CCScheduler> scheduler = makeRef<CCScheduler>();
    Ref<CCObject> target = makeRef<CCObject>();
    std::vector<std::string> loaded;
};

TEST_F(BackgroundLoads, FinishInOrderOneToAFrameAndFailuresAreDropped)
{
    CCImage tooWide;
    // A picture that can be decoded but is meant to be too wide for a texture, so that it fails at
    // the upload and not before.
    tooWide.initWithImageData(Bytes(4 * 65535), CCImage::kFmtRawData, 65535, 1);
    ASSERT_TRUE(tooWide.saveToFile(bundle.path("wide.png")));

    request("a.png");
    request("damaged.png", Bytes(9));
    // Written with the default PNG data, which does not match its name. It is left out of the
    // loaded ones, like the damaged, the too wide and the empty file.
    request("Photo.JPG");
    request("b.PNG");
    request("wide.png", toBytes(bundle.read("wide.png")));
    request("c.webp", sampleImage("quarters.webp"));
    request("empty.png", {});
    // However quickly the files are read, no callback runs before a frame does.
    EXPECT_THAT(loaded, ElementsAre());

    ASSERT_TRUE(runFramesUntilIdle());
    EXPECT_THAT(loaded, ElementsAre("a.png", "b.PNG", "c.webp"));
    EXPECT_EQ(cache().snapshotTextures()->count(), 3u);
    EXPECT_TRUE(target->isSingleReference());

    // Already cached, so the callback runs within the call itself and nothing stays pending.
    request("a.png");
    EXPECT_EQ(loaded.size(), 4u);
    EXPECT_TRUE(cache().isSingleReference());
}

TEST_F(BackgroundLoads, PurgingDropsThePendingOnesEvenFromACallback)
{
    const Weak<CCTextureCache> first = &cache();
    cache().addImageAsync(sampleImagePath("quarters.png"), [&](CCTexture2D*) {
        // The purge happens while the old cache is still delivering this texture. The request
        // after it goes to a new cache, and the three made below belong to the old one, so their
        // callbacks must never run.
        CCTextureCache::purgeSharedTextureCache();
        request("after.png");
    });
    for (const char* name : {"a.png", "b.png", "c.png"})
        request(name);

    ASSERT_TRUE(runFramesUntilIdle());
    EXPECT_THAT(loaded, ElementsAre("after.png"));
    // Finishing the callback was the last thing the old cache was needed for, and nothing may keep
    // it alive beyond that.
    EXPECT_FALSE(first);
    EXPECT_TRUE(target->isSingleReference());
}

TEST_F(BackgroundLoads, GoOnAfterTheSchedulerIsEmptiedOrReplaced)
{
    request("a.png");
    // Also takes away the cache's own entry, so a.png waits with nothing to finish it. The next
    // request has to schedule the cache again, and that delivers both.
    scheduler->unscheduleAll();
    request("b.png");
    ASSERT_TRUE(runFramesUntilIdle());

    request("c.png");
    // Keeps the old scheduler alive but no longer updates it. The load of c.png was requested
    // under it, so it finishes only if setScheduler moves the waiting work over to the new one.
    const Ref<CCScheduler> former = std::exchange(scheduler, makeRef<CCScheduler>());
    CCTextureCache::setScheduler(scheduler);
    ASSERT_TRUE(runFramesUntilIdle());
    EXPECT_THAT(loaded, ElementsAre("a.png", "b.png", "c.png"));
}

} // namespace
} // namespace curtain::test

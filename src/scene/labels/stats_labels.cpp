/*
 * Draws a small glyph picture in code and shows three lines of frame statistics with it.
 * Installing only registers a factory; the picture is drawn and handed to the texture cache when
 * the factory runs, and one texture serves all three labels. Each label maps the bytes of its text
 * to cells counted from ".", so the formatted numbers must stay within that range or use the
 * space.
 */
#include "scene/labels/stats_labels.h"

#include "gfx/image.h"
#include "gfx/texture_cache.h"
#include "scene/labels/label_atlas.h"
#include "stage/director.h"
#include "stage/stats_overlay.h"

#include <fmt/core.h>

#include <algorithm>

namespace curtain {

namespace {

constexpr const char* kTextureKey = "cc_fps_images";
// Twelve characters run from "." to "9", and twelve cells of 12 pixels take 144 of these 256.
constexpr int kImageWidth = 256;
constexpr int kCellWidth = 12;
constexpr int kCellHeight = 32;
constexpr float kLineSpacing = 17;

/// The glyphs from "." to "9", six dots to a cell.
constexpr std::string_view kGlyphRows[] = {
    "          #  ###    #    ###  #####    #  #####   ##  #####  ###   ### ",
    "          # #   #  ##   #   #    #    ##  #      #        # #   # #   #",
    "         #  #   #   #       #   #    # #  ####  #        #  #   # #   #",
    "        #   #   #   #      #     #  #  #      # ####    #    ###   ####",
    "       #    #   #   #     #       # #####     # #   #  #    #   #     #",
    " ##   #     #   #   #    #    #   #    #  #   # #   #  #    #   #    # ",
    " ##   #      ###   ###  #####  ###     #   ###   ###   #     ###   ##  ",
};
constexpr int kDotSize = 2;

/// The glyphs stand low in their cells, since the lines overlap. The bottom row stays clear: a space falls below
/// the image, and so repeats that row.
constexpr int kGlyphTop = 16;

Ref<CCImage> drawGlyphs()
{
    Bytes pixels(kImageWidth * kCellHeight * 4);
    for (int y = 0; y < std::ssize(kGlyphRows) * kDotSize; ++y) {
        const std::string_view dots = kGlyphRows[y / kDotSize];
        for (int x = 0; x < std::ssize(dots) * kDotSize; ++x) {
            // A dot fills two by two pixels, shifted right by one. The dot in row 0, column 10
            // covers columns 21 and 22 of image rows 16 and 17, inside the cell of "/".
            if (dots[x / kDotSize] == '#')
                std::fill_n(pixels.begin() + ((kGlyphTop + y) * kImageWidth + x + 1) * 4, 4, 0xFF);
        }
    }
    auto image = makeRef<CCImage>();
    image->initWithImageData(pixels, CCImage::kFmtRawData, kImageWidth, kCellHeight, 8);
    return image;
}

CCTexture2D* glyphTexture()
{
    const CCTexture2DPixelFormat format = CCTexture2D::defaultAlphaPixelFormat();
    // The default format is a shared setting, so it is changed for this one texture and put back
    // straight after.
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addUIImage(drawGlyphs(), kTextureKey);
    CCTexture2D::setDefaultAlphaPixelFormat(format);
    return texture;
}

class StatsLabels : public StatsOverlay {
public:
    explicit StatsLabels(CCTexture2D* glyphs)
        : m_drawCalls(addLine(glyphs, "000", 2))
        , m_framesPerSecond(addLine(glyphs, "00.0", 0))
        , m_secondsPerFrame(addLine(glyphs, "0.000", 1))
    {
    }

    void show(const FrameStats& stats) override
    {
        // Padding to four places keeps the digits at the right: 7 becomes three spaces and a 7.
        m_drawCalls->setString(fmt::format("{:4}", stats.drawCalls));
        m_framesPerSecond->setString(fmt::format("{:.1f}", stats.framesPerSecond));
        m_secondsPerFrame->setString(fmt::format("{:.3f}", stats.secondsPerFrame));
    }

private:
    Ref<CCLabelAtlas> addLine(CCTexture2D* glyphs, const std::string& text, float line)
    {
        auto label = makeRef<CCLabelAtlas>();
        label->setIgnoreContentScaleFactor(true);
        label->initWithString(text, glyphs, kCellWidth, kCellHeight, '.');
        label->setPositionY(line * kLineSpacing);
        addChild(label);
        return label;
    }

    Ref<CCLabelAtlas> m_drawCalls;
    Ref<CCLabelAtlas> m_framesPerSecond;
    Ref<CCLabelAtlas> m_secondsPerFrame;
};

} // namespace

void installStatsLabels()
{
    CCDirector::setStatsOverlayFactory([]() -> Ref<StatsOverlay> {
        CCTexture2D* glyphs = glyphTexture();
        // Without a texture the factory answers null instead of an overlay.
        return glyphs ? makeRef<StatsLabels>(glyphs) : nullptr;
    });
}

} // namespace curtain

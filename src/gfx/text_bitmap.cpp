#include "gfx/text_bitmap.h"

#include "base/log.h"
#include "base/settings.h"
#include "platform/text_limits.h"
#include "platform/text_rasterizer.h"

#include <algorithm>

namespace curtain {

namespace {

using platform::TextStyle;

TextStyle styleOf(const ccFontDefinition& definition)
{
    TextStyle style;
    if (definition.m_alignment == kCCTextAlignmentCenter)
        style.alignment = TextStyle::Alignment::Center;
    else if (definition.m_alignment == kCCTextAlignmentRight)
        style.alignment = TextStyle::Alignment::Right;
    style.color = definition.m_fontFillColor;
    if (definition.m_stroke.enabled)
        style.stroke = {definition.m_stroke.color, definition.m_stroke.size};
    if (definition.m_shadow.enabled)
        style.shadow = {definition.m_shadow.offset, definition.m_shadow.blur};
    return style;
}

float wholePixels(float length)
{
    return static_cast<float>(saturate(length));
}

/// Even, and at least one pixel more. Scripts place their labels by these sizes.
float paddedSide(float side)
{
    return 2 * std::trunc(side / 2) + 2;
}

float startOfText(CCVerticalTextAlignment alignment, float spareHeight)
{
    if (spareHeight <= 0 || alignment == kCCVerticalTextAlignmentTop)
        return 0;
    return alignment == kCCVerticalTextAlignmentCenter ? std::trunc(spareHeight / 2) : spareHeight;
}

/// Says so once for each text, as a texture that is refused does.
bool isRefused(const CCSize& size, const TextPictureBound& largest)
{
    if (largest.holds(size))
        return false;
    CCEngineLog("A text cannot be drawn in {} x {} pixels or more", size.width, size.height);
    return true;
}

} // namespace

// What a texture takes, and no more bytes than the setting allows, since a text may come from anyone and a picture of
// it is held two or three times over while it becomes a texture.
TextPictureBound largestTextPicture(int largestSide)
{
    return {double(std::min(largestSide, platform::Bitmap::kMaxSide)),
            std::min(Settings::shared().number("text.maxBitmapBytes"), platform::text_limits::kMostPictureBytes)};
}

bool isTextPictureAllowed(const CCSize& size, int largestSide)
{
    return !isRefused(size, largestTextPicture(largestSide));
}

std::optional<platform::Bitmap> renderText(std::string_view text, const ccFontDefinition& definition, int largestSide)
{
    const CCVerticalTextAlignment vertical = definition.m_vertAlignment;
    if (vertical < kCCVerticalTextAlignmentTop || vertical > kCCVerticalTextAlignmentBottom)
        return std::nullopt;

    const TextStyle style = styleOf(definition);
    const CCSize shadow = style.shadow ? style.shadow->offset : CCSizeZero;
    const float stroke = style.stroke ? wholePixels(std::ceil(style.stroke->width)) : 0;
    const CCSize margin(std::max(stroke, std::abs(wholePixels(shadow.width))),
                        std::max(stroke, std::abs(wholePixels(shadow.height))));

    // A box too large is refused before any layout, and a text too large as soon as the layout shows it.
    const TextPictureBound largest = largestTextPicture(largestSide);
    const CCSize wanted(wholePixels(definition.m_dimensions.width), wholePixels(definition.m_dimensions.height));
    const auto sizeFor = [&](const CCSize& needed) {
        return CCSize(paddedSide(std::max(wanted.width, needed.width)),
                      paddedSide(std::max(wanted.height, needed.height)))
            + margin;
    };
    if (isRefused(sizeFor(CCSizeZero), largest))
        return std::nullopt;
    const auto block =
        platform::TextBlock::laidOut(text, {definition.m_fontName, static_cast<float>(definition.m_fontSize)}, wanted,
                                     CCSize(largest.side, largest.side) - margin);
    if (!block->isValid())
        return std::nullopt;
    const CCSize needed = block->size();
    const CCSize size = sizeFor(needed);
    if (isRefused(size, largest))
        return std::nullopt;

    // The margin is on the side where the shadow falls, and otherwise on the right and at the bottom.
    const CCPoint origin(shadow.width < 0 ? margin.width : 0,
                         startOfText(vertical, wanted.height - needed.height)
                             + (shadow.height > 0 ? margin.height : 0));
    const CCSize box = size - margin;
    auto bitmap =
        platform::Bitmap::blank(saturate(size.width), saturate(size.height), platform::Bitmap::Alpha::Premultiplied);
    if (!bitmap || !block->draw(*bitmap, {origin, box}, style))
        return std::nullopt;
    return bitmap;
}

CCSize plainTextSize(std::string_view text, const std::string& fontName, int fontSize,
                     const platform::ExactStartWidths* exact)
{
    const std::optional<CCSize> size = platform::unboundedSize(text, {fontName, static_cast<float>(fontSize)}, exact);
    return size ? CCSize(paddedSide(size->width), paddedSide(size->height)) : CCSizeZero;
}

} // namespace curtain

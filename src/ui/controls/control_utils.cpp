/*
 * Gives the controls their colour conversions and small helpers for geometry and for placing
 * sprites. Both conversions divide the hue circle into six sectors of 60 degrees, and treat
 * colours without saturation apart, as these have no usable hue.
 */
#include "ui/controls/control_utils.h"

#include "scene/sprites/sprite.h"

#include <algorithm>

namespace curtain {

CCSprite* CCControlUtils::addSpriteToTarget(const std::string& frameName, CCNode* target, const CCPoint& position,
                                            const CCPoint& anchor)
{
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frameName);
    // A frame that is not in the cache gives a null sprite, which canAddChild turns down before it
    // is used.
    if (!target || !target->canAddChild(sprite))
        return nullptr;
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    target->addChild(sprite);
    return sprite;
}

HSV CCControlUtils::HSVfromRGB(const RGBA& color)
{
    const auto [r, g, b, alpha] = color;
    const double max = std::max({r, g, b});
    const double delta = max - std::min({r, g, b});
    // Black has no delta either, so it must be caught before the greys, and before the division by
    // max.
    if (max <= 0)
        return {-1, 0, max};
    if (delta == 0)
        return {std::numeric_limits<double>::quiet_NaN(), 0, max};

    // Red 1, green 0 and blue 0.5 give -0.5 sixths, which is -30 degrees and becomes 330.
    const double sixths = r >= max ? (g - b) / delta : g >= max ? 2 + (b - r) / delta : 4 + (r - g) / delta;
    return {sixths * 60 + (sixths < 0 ? 360 : 0), delta / max, max};
}

RGBA CCControlUtils::RGBfromHSV(const HSV& color)
{
    const auto [h, s, v] = color;
    // Returns before the hue is read, which for a grey is not a number.
    if (s <= 0)
        return {v, v, v, 1};

    const double sixths = h >= 360 ? 0 : h / 60;
    const int sector = saturate(sixths);
    const double fraction = sixths - sector;
    const double low = v * (1 - s);
    const double falling = v * (1 - s * fraction);
    const double rising = v * (1 - s * (1 - fraction));
    // A hue of 90 is sector 1 with fraction 0.5; at full saturation and brightness that gives 0.5,
    // 1, 0.
    const RGBA bySector[] = {
        {v, rising, low, 1},  {falling, v, low, 1}, {low, v, rising, 1},
        {low, falling, v, 1}, {rising, low, v, 1},  {v, low, falling, 1},
    };
    // Sectors outside the table take the last entry too, so the index stays in range.
    return bySector[sector >= 0 && sector < 5 ? sector : 5];
}

CCRect CCControlUtils::CCRectUnion(const CCRect& a, const CCRect& b)
{
    CCRect both = a;
    both.unionWithRect(b);
    return both;
}

ccColor3B ccc3FromHSV(const HSV& color)
{
    const RGBA rgb = CCControlUtils::RGBfromHSV(color);
    const auto byte = [](double component) { return saturate<std::uint8_t>(component * 255); };
    return {byte(rgb.r), byte(rgb.g), byte(rgb.b)};
}

CCPoint contentCenter(const CCNode& node)
{
    return CCPoint(node.getContentSize()) / 2;
}

} // namespace curtain

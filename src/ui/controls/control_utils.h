#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "base/ref.h"

#include <string>
#include <type_traits>

namespace curtain {

class CCNode;
class CCSprite;

/// Puts a part of a control in place. A null part changes nothing, since the control would go on without it.
template <class T>
void replacePart(Ref<T>& part, std::type_identity_t<T>* replacement)
{
    if (replacement)
        part = replacement;
}

/// Each component is 0 to 1.
struct RGBA {
    double r = 0, g = 0, b = 0, a = 0;
};

/// The hue is in degrees, and undefined without saturation: -1 for black, and not a number for a grey.
struct HSV {
    double h = 0, s = 0, v = 0;
};

/// The colour and geometry helpers of the controls.
struct CCControlUtils {
    /// Null, with nothing added, when the cache has no such frame or the target does not take the sprite.
    static CCSprite* addSpriteToTarget(const std::string& frameName, CCNode* target, const CCPoint& position,
                                       const CCPoint& anchor);

    static HSV HSVfromRGB(const RGBA& color);
    static RGBA RGBfromHSV(const HSV& color);

    /// The smallest rectangle that holds both. An empty one counts like any other.
    static CCRect CCRectUnion(const CCRect& a, const CCRect& b);
};

ccColor3B ccc3FromHSV(const HSV& color);

// How the moving part of a control shows its state.

constexpr ccColor3B partColor(bool held)
{
    return held ? ccc3(166, 166, 166) : ccWHITE;
}

constexpr std::uint8_t partOpacity(bool enabled)
{
    return enabled ? 255 : 128;
}

/// The middle of the node's content, in its own space.
CCPoint contentCenter(const CCNode& node);

} // namespace curtain

#pragma once

// Small things that the text nodes share.

#include "base/geometry.h"

#include <string>
#include <string_view>

namespace curtain {

class CCSprite;

namespace platform {
class ExactStartWidths;
}

/// The size, in points, that a system-font label with this text would have. `exact` may tell it, where the text is a
/// start of the one that it was made of.
CCSize measureLabel(std::string_view text, const std::string& fontName, float fontSize,
                    const platform::ExactStartWidths* exact = nullptr);

/// A hidden white bar, for a caret or an underline.
CCSprite* createBar(const CCSize& size = CCSizeZero);

/// Twice a second, starting from fully lit, until the sprite's actions are stopped.
void startBlinking(CCSprite& caret);

} // namespace curtain

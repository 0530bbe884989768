#pragma once

// Small things that the text nodes share.

#include "base/geometry.h"

#include <string>

namespace curtain {

class CCSprite;

/// The size, in points, that a system-font label with this text would have.
CCSize measureLabel(std::string_view text, const std::string& fontName, float fontSize);

/// A hidden white bar, for a caret or an underline.
CCSprite* createBar(const CCSize& size = CCSizeZero);

/// Twice a second, starting from fully lit, until the sprite's actions are stopped.
void startBlinking(CCSprite& caret);

} // namespace curtain

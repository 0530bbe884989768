#pragma once

// How a text is to look in a system font. Scripts can store any number as an alignment.

#include "base/color.h"
#include "base/geometry.h"

#include <string>

namespace curtain {

enum CCTextAlignment : int { kCCTextAlignmentLeft, kCCTextAlignmentCenter, kCCTextAlignmentRight };

enum CCVerticalTextAlignment : int {
    kCCVerticalTextAlignmentTop,
    kCCVerticalTextAlignmentCenter,
    kCCVerticalTextAlignmentBottom,
};

struct ccFontShadow {
    bool enabled = false;
    CCSize offset;
    float blur = 0;
    /// Kept for the scripts that set it. Every shadow is drawn equally dark.
    float opacity = 0;

    bool operator==(const ccFontShadow&) const = default;
};

/// A text with a stroke is outlined, and not filled.
struct ccFontStroke {
    bool enabled = false;
    ccColor3B color;
    float size = 0;

    bool operator==(const ccFontStroke&) const = default;
};

struct ccFontDefinition {
    std::string m_fontName;
    int m_fontSize = 0;
    CCTextAlignment m_alignment = kCCTextAlignmentCenter;
    CCVerticalTextAlignment m_vertAlignment = kCCVerticalTextAlignmentTop;
    /// The box that the text is laid out in. A side of zero fits the text.
    CCSize m_dimensions;
    ccColor3B m_fontFillColor = ccWHITE;
    ccFontShadow m_shadow;
    ccFontStroke m_stroke;
};

} // namespace curtain

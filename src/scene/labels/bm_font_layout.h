#pragma once

// Where the letters of a text go in a bitmap font. Lengths are in points.

#include "base/geometry.h"
#include "gfx/font_definition.h"

#include <optional>
#include <string>
#include <vector>

namespace curtain {

class CCBMFontConfiguration;

struct PlacedLetter {
    /// In the font's picture.
    CCRect rect;
    CCPoint center;

    float left() const { return center.x - rect.size.width / 2; }
    float right() const { return center.x + rect.size.width / 2; }
};

struct LetterLayout {
    std::u16string text;
    /// One for each unit of the text; nothing for a line break, or for a letter that the font lacks.
    std::vector<std::optional<PlacedLetter>> letters;
    CCSize size;
};

struct WrapRule {
    float width = 0;
    /// The letters are measured at this scale, and the width is not.
    float scale = 1;
    /// Off, lines break only at white space, and a word that is too long sticks out.
    bool breakAnywhere = false;
};

/// Left-aligned, with lines broken only where the text says so.
LetterLayout layOutLetters(std::u16string text, const CCBMFontConfiguration& font, float contentScale);

/// The layout's text, with the line breaks that the rule calls for.
std::u16string wrapText(const LetterLayout& layout, const WrapRule& rule);

void alignLines(LetterLayout& layout, CCTextAlignment alignment);

} // namespace curtain

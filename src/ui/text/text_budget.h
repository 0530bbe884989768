#pragma once

#include "base/geometry.h"
#include "gfx/text_bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace curtain {

/// Rich text may come from another player, and a few letters of a huge size, or a letter on each of thousands of
/// lines, would take all memory and seconds. So the labels of one rich text together take no more bytes than the
/// picture of one text may (the setting "text.maxBitmapBytes"), each label counted with what it takes besides its
/// picture, its copy of the font's name among it, and reach no further from the text's top left corner than a
/// texture's side. Each change of script or direction in a label, and each run of emoji among letters, starts a run
/// that its layout takes time for, whatever its size, so the labels together start no more runs than a text of words of
/// any language does in all the bytes that a text may hold. The label that would pass that is not made, nor any after
/// it, and one line is logged.
class TextBudget {
public:
    bool isSpent() const { return m_spent; }

    /// Whether a label of this size and text may be made, whose far corner would lie so far right of and below the
    /// text's top left corner, in a font of that name; if it may, it is counted. In points.
    bool spend(const CCSize& label, const CCPoint& farCorner, const std::string& fontName, std::string_view text);

    /// In pixels, how far right of or below the text's top left corner a label may reach.
    double largestSide();

private:
    const TextPictureBound& largest();

    /// Read at the first label, as a label reads it when it is drawn.
    std::optional<TextPictureBound> m_largest;
    double m_bytes = 0;
    CCPoint m_reach;
    std::size_t m_runs = 0;
    bool m_spent = false;
};

} // namespace curtain

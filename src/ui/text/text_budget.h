#pragma once

#include "base/geometry.h"
#include "gfx/text_bitmap.h"

#include <optional>
#include <string>

namespace curtain {

/// Rich text may come from another player, and a few letters of a huge size, or a letter on each of thousands of
/// lines, would take all memory and seconds. So the labels of one rich text together take no more bytes than the
/// picture of one text may (the setting "text.maxBitmapBytes"), each label counted with what it takes besides its
/// picture, its copy of the font's name among it, and reach no further from the text's top left corner than a
/// texture's side. The label that would pass that is not made, nor any after it, and one line is logged.
class TextBudget {
public:
    bool isSpent() const { return m_spent; }

    /// Whether a label of this size may be made, whose far corner would lie so far right of and below the text's top
    /// left corner, in a font of that name; if it may, it is counted. In points.
    bool spend(const CCSize& label, const CCPoint& farCorner, const std::string& fontName);

private:
    /// Read at the first label, as a label reads it when it is drawn.
    std::optional<TextPictureBound> m_largest;
    double m_bytes = 0;
    CCPoint m_reach;
    bool m_spent = false;
};

} // namespace curtain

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

    /// Whether `spend` would count such a label, without counting it.
    bool takes(const CCSize& label, const CCPoint& farCorner, const std::string& fontName, std::string_view text);

    /// Counts no label from now on, as where one was refused, for a text that shows only a part of the label that
    /// passed the bounds.
    void stop();

    /// In pixels, how far right of or below the text's top left corner a label may reach.
    double largestSide();

private:
    struct Spent {
        double bytes = 0;
        CCPoint reach;
        std::size_t runs = 0;
    };

    const TextPictureBound& largest();
    /// What the labels would take with this one, where that is within the bounds.
    std::optional<Spent> with(const CCSize& label, const CCPoint& farCorner, const std::string& fontName,
                              std::string_view text);

    /// Read at the first label, as a label reads it when it is drawn.
    std::optional<TextPictureBound> m_largest;
    Spent m_counted;
    bool m_spent = false;
};

} // namespace curtain

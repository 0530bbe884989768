#pragma once

// The blocks of the last texts laid out, so that a text that a rich text measures and then shows in a label, or a
// label drawn again with another stroke, shadow or colour, is laid out once. When a block is kept and when it is let
// go is decided here alone.

#include "platform/text_rasterizer.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace curtain::platform {

class KeptBlocks {
public:
    /// A block as TextBlock::laidOut gives it: the one last laid out for a picture, or one of the two last measured,
    /// where it is of this text, font and limit and has the lines that one laid out within `largest` has; else a new
    /// one, kept for the next picture. The blocks kept before go first, so that none is held while the next is laid
    /// out.
    std::shared_ptr<const TextBlock> forPicture(std::string_view text, const Font& font, const CCSize& limit,
                                                const CCSize& largest);

    /// The size of a block of the text without a limit, or none where that is not valid. The block is kept as the
    /// latest of the two measured where a line may hold it: a rich text looks for the longest start of a text that
    /// fits a line, measures last that start and the one a character longer, in either order, and then shows the
    /// start in a label of its own. One of a text too wide or too busy for a line leaves the two as they were.
    std::optional<CCSize> measure(std::string_view text, const Font& font);

private:
    /// One block and what it was laid out of, so that what is kept stays bounded.
    class Kept {
    public:
        std::shared_ptr<const TextBlock> find(std::string_view text, const Font& font, const CCSize& limit,
                                              const CCSize& largest) const;
        void keep(std::string_view text, const Font& font, const CCSize& limit, std::shared_ptr<const TextBlock> block);

    private:
        std::string m_text;
        Font m_font;
        CCSize m_limit;
        std::shared_ptr<const TextBlock> m_block;
    };

    /// The older first.
    std::array<Kept, 2> m_measured;
    /// A label that a script makes and then gives a stroke and a shadow draws it three times in a row.
    Kept m_drawn;
};

} // namespace curtain::platform

#pragma once

// The blocks of the last texts laid out, so that a text that a rich text measures and then shows in a label, or a
// label drawn again with another stroke, shadow or colour, is laid out once.

#include "platform/text_rasterizer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace curtain::platform {

/// One block and what it was laid out of, so that what is kept stays bounded.
class KeptBlock {
public:
    /// The block, where it is of this text, font and limit and has the lines that one laid out within `largest` has.
    std::shared_ptr<const TextBlock> find(std::string_view text, const Font& font, const CCSize& limit,
                                          const CCSize& largest) const;

    void keep(std::string_view text, const Font& font, const CCSize& limit, std::shared_ptr<const TextBlock> block);

    void clear() { *this = {}; }

private:
    std::uint64_t m_generation = 0;
    std::string m_text;
    Font m_font;
    CCSize m_limit;
    std::shared_ptr<const TextBlock> m_block;
};

/// The blocks of the two texts last measured without a box, of those that a line may hold. A rich text looks for the
/// longest start of a text that fits a line, and measures last that start and the one a character longer, in either
/// order, and then shows the start in a label of its own.
std::array<KeptBlock, 2>& measuredBlocks();

/// The block last laid out for a picture: a label that a script makes and then gives a stroke and a shadow draws it
/// three times in a row.
KeptBlock& drawnBlock();

} // namespace curtain::platform

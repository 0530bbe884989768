/*
 * Reuses laid-out text blocks between measuring and drawing. Measuring shifts a pair of slots and
 * fills the newer; drawing tries its own slot, then the pair, and lays out a block only when none
 * matches. A drawing that misses its own slot empties the pair.
 */
#include "platform/linux/text/kept_blocks.h"

#include <utility>

namespace curtain::platform {

std::shared_ptr<const TextBlock> KeptBlocks::Kept::find(std::string_view text, const Font& font, const CCSize& limit,
                                                        const CCSize& largest) const
{
    // The pointer is tested first because an empty slot's blank text equals an empty text asked
    // for.
    const bool isKept =
        m_block && m_text == text && m_font.name == font.name && m_font.size == font.size && m_limit == limit;
    return isKept && m_block->keepsLinesWithin(largest) ? m_block : nullptr;
}

void KeptBlocks::Kept::keep(std::string_view text, const Font& font, const CCSize& limit,
                            std::shared_ptr<const TextBlock> block)
{
    *this = {};
    // An invalid block leaves the slot empty, so asking again lays it out anew.
    if (!block->isValid())
        return;
    m_text = text;
    m_font = font;
    m_limit = limit;
    m_block = std::move(block);
}

std::shared_ptr<const TextBlock> KeptBlocks::forPicture(std::string_view text, const Font& font, const CCSize& limit,
                                                        const CCSize& largest)
{
    if (auto block = m_drawn.find(text, font, limit, largest))
        return block;
    // A rich text measures the text of each of its labels among the last before it makes the label.
    std::shared_ptr<const TextBlock> block = m_measured[1].find(text, font, limit, largest);
    if (!block)
        block = m_measured[0].find(text, font, limit, largest);
    // A match is already co-owned by `block`, so emptying the slots cannot free it.
    m_measured = {};
    m_drawn = {};
    if (!block)
        block = std::make_shared<const TextBlock>(text, font, limit, largest);
    m_drawn.keep(text, font, limit, block);
    return block;
}

std::optional<CCSize> KeptBlocks::measure(std::string_view text, const Font& font)
{
    // Measuring "ab" and then "abc", both valid and narrow enough, leaves "ab" in slot 0 and "abc"
    // in slot 1.
    m_measured[0] = std::exchange(m_measured[1], {});
    auto block = std::make_shared<const TextBlock>(text, font);
    if (block->isWithinLargestWidth())
        m_measured[1].keep(text, font, {}, block);
    else
        m_measured[1] = std::exchange(m_measured[0], {});
    return block->isValid() ? std::optional(block->size()) : std::nullopt;
}

} // namespace curtain::platform

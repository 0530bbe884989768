#include "platform/linux/text/kept_blocks.h"

#include "platform/linux/text/font_catalog.h"

#include <utility>

namespace curtain::platform {

std::shared_ptr<const TextBlock> KeptBlock::find(std::string_view text, const Font& font, const CCSize& limit,
                                                 const CCSize& largest) const
{
    const bool isKept = m_block && m_generation == FontCatalog::shared().generation() && m_text == text
        && m_font.name == font.name && m_font.size == font.size && m_limit == limit;
    return isKept && m_block->keepsLinesWithin(largest) ? m_block : nullptr;
}

void KeptBlock::keep(std::string_view text, const Font& font, const CCSize& limit,
                     std::shared_ptr<const TextBlock> block)
{
    clear();
    if (!block->isValid())
        return;
    m_generation = FontCatalog::shared().generation();
    m_text = text;
    m_font = font;
    m_limit = limit;
    m_block = std::move(block);
}

std::array<KeptBlock, 2>& measuredBlocks()
{
    static std::array<KeptBlock, 2> kept;
    return kept;
}

KeptBlock& drawnBlock()
{
    static KeptBlock kept;
    return kept;
}

} // namespace curtain::platform
